#pragma once
// Media files that the tests write for themselves.

#include <string>

namespace testing_support {

// The bytes of a short silent WAV file (half a second, 8 kHz, 16-bit mono)
// that the media engine can play.
std::string SilentWav();

}  // namespace testing_support
