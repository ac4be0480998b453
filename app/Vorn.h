#pragma once
// The talking computer's voice.

#include <string>

namespace VORN {

// The voice the player speaks with: a female English voice of espeak-ng.
inline constexpr const char* kVoice = "en-us+f3";

// Starts speaking `text` and returns at once; the sentence is spoken to its
// end in its own process. Callers test GLOBE.VoiceOn first. A missing speech
// program is silent.
void Say(const std::string& text);

}  // namespace VORN
