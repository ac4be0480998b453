#pragma once
// The bytes of a playlist file, apart from any file or window, so that the
// writer and the reader can be tested and fuzzed on any input.
//
// A playlist file holds three lines per entry and nothing else (no header,
// no count, no end marker):
//
//   title        column 1 of the song row
//   file name    column 2 (empty for entries from the iTunes library)
//   location     column 3: a file reference or a file URL
//
// Every line is UTF-8 and ends with "\n". Writing keeps each field on its
// line: a line feed becomes one blank and a carriage return two, so a CR LF
// pair becomes three. Bytes that are not UTF-8 are replaced by U+FFFD in the
// title and the file name (they are only shown and sorted) and written as
// "%XX" in the location, which names the same file afterwards (both forms of
// the location string decode "%XX").
//
// Reading splits lines at LF, CR LF or a lone CR and takes them three at a
// time. What it cannot take as written it repairs as the writer would and
// reports, keeping every entry it could read:
//   - a last entry with fewer than three lines is completed with empty lines;
//   - text that is not UTF-8 is made UTF-8 as above;
//   - a file beyond kMaxBytes or kMaxEntries is read only that far, and a
//     line beyond kMaxLineBytes is cut there;
//   - a file with no line at all gives no entry.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace playlistformat {

struct Entry {
  std::string title;
  std::string fileName;
  std::string location;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// Far beyond any playlist a person builds (a 50,000-entry file is about
// 10 MB), and small enough that a damaged or hostile file cannot exhaust the
// memory.
inline constexpr size_t kMaxBytes = size_t{64} << 20;
inline constexpr size_t kMaxEntries = 250000;
// Longer than any title or path (a path is at most 4096 bytes).
inline constexpr size_t kMaxLineBytes = 64 * 1024;

// The three lines of one entry as the file holds them, line ends included.
std::string EncodeEntry(const Entry& entry);
// A whole file.
std::string EncodePlaylist(const std::vector<Entry>& entries);

// The line that stands for a title or a file name, and for a location
// (without its line end).
std::string TextLine(std::string_view text);
std::string LocationLine(std::string_view location);

struct Parsed {
  std::vector<Entry> entries;
  // The last entry had fewer than three lines.
  bool incomplete = false;
  // Some text was not UTF-8.
  bool notUtf8 = false;
  // The file, or one of its lines, went beyond the limits above.
  bool tooLarge = false;

  bool Damaged() const { return incomplete || notUtf8 || tooLarge || entries.empty(); }
};

// Reads the entries of a file's bytes. `cut` says that the bytes are only
// the beginning of a larger file: the entry they end in is then left out.
// `turn`, when given, is called after every thousand entries, so that a
// long read can let the event loop run.
Parsed ParsePlaylist(std::string_view bytes, bool cut = false, const std::function<void()>& turn = {});

// Whether `name` may be a playlist's name, which is also its file name in
// the playlist folder: not empty or only blanks, no "/" or NUL (which would
// name another folder or no file), not starting with "." (".", ".." and
// hidden files, which the picker would not list).
bool AcceptableName(std::string_view name);

}  // namespace playlistformat
