// The property-stream decoder on any bytes: it either rejects them with its
// own error or gives entries that encode back to exactly the same bytes.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/windows/PropertyStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<platform::PropertyEntry> entries;
  try {
    entries = platform::DecodeStream(bytes);
  } catch (const platform::PropertyStreamError&) {
    return 0;
  }
  if (platform::EncodeStream(entries) != bytes) std::abort();
  return 0;
}
