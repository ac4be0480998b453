// The settings reader on any file: it keeps what it could read, and a file
// that ends early is reported as such.

#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "library/DataFileFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (bool reserved : {false, true}) {
    auto stream = fuzz::StreamOf(data, size);
    datafiles::StoredSettings settings;
    const bool complete = datafiles::ReadSettings(*stream, settings, reserved);
    // Complete needs the five fields (and the two reserved bytes): 6 bytes
    // and the colour text at least.
    const size_t needed = (reserved ? 7 : 5) + (size > 2 ? data[2] : 0);
    if (complete != (size >= needed)) std::abort();
    if (stream->Position() > stream->Length()) std::abort();
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto color = datafiles::ColorFromText(text)) {
    if (datafiles::ColorFromText(datafiles::ColorText(*color)) != color) std::abort();
  }
  return 0;
}
