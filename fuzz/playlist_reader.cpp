// The playlist reader on any file: it keeps within its limits, every entry
// it gives is what the writer could have written (one line per field, UTF-8),
// and writing those entries and reading them again gives them back whole.

#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/PlaylistFormat.h"

namespace {

bool OneLine(const std::string& field) {
  return field.find_first_of("\r\n") == std::string::npos && field.size() <= playlistformat::kMaxLineBytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const playlistfiles::ReadResult read = playlistfiles::ReadPlaylist(fuzz::FileOf(data, size));
  if (!read.readable) std::abort();
  const std::vector<playlistformat::Entry>& entries = read.parsed.entries;
  if (entries.size() > playlistformat::kMaxEntries) std::abort();
  if (read.missingMedia < 0 || static_cast<size_t>(read.missingMedia) > entries.size()) std::abort();
  if (!read.parsed.Damaged() && entries.size() * 2 > size) std::abort();
  for (const playlistformat::Entry& entry : entries) {
    if (!OneLine(entry.title) || !OneLine(entry.fileName) || !OneLine(entry.location)) std::abort();
    if (playlistformat::TextLine(entry.title) != entry.title) std::abort();
    if (playlistformat::TextLine(entry.fileName) != entry.fileName) std::abort();
    if (playlistformat::LocationLine(entry.location) != entry.location) std::abort();
  }
  const std::string written = playlistformat::EncodePlaylist(entries);
  if (written.size() <= playlistformat::kMaxBytes) {
    const playlistformat::Parsed again = playlistformat::ParsePlaylist(written);
    if (again.entries != entries) std::abort();
    if (!entries.empty() && again.Damaged()) std::abort();
  }
  return 0;
}
