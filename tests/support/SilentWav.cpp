/*
 * Builds a silent WAV file in memory: header fields, then zeroed samples.
 */
#include "SilentWav.h"

#include <cstdint>

namespace testing_support {

std::string SilentWav() {
  // Emits the low bytes of v, least significant first.
  auto le = [](uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
    return s;
  };
  // 4000 two-byte samples make 8000 data bytes.
  const uint32_t samples = 4000, data = samples * 2;
  return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
         le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

}  // namespace testing_support
