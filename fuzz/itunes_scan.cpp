// The iTunes library scan on any bytes: it ends, and every track it finds
// has the "Artist - Name" form and a "<dict>" of its own.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "library/ITunesLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  size_t dicts = 0;
  for (size_t at = text.find("<dict>"); at != std::string_view::npos; at = text.find("<dict>", at + 1)) ++dicts;
  int turns = 0;
  const auto tracks = ParseiTunesLibrary(text, [&turns] { ++turns; });
  if (!tracks.empty() && tracks.size() + 3 > dicts) std::abort();
  for (const LibraryTrack& track : tracks) {
    if (track.title.find(" - ") == std::string::npos) std::abort();
    // Name and Artist values may overlap in a malformed file.
    if (track.title.size() > 2 * size + 3 || track.location.size() > size) std::abort();
  }
  if (DecodeAmpersands(text).size() > size) std::abort();
  return 0;
}
