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
// time, in one pass over the bytes as they come from the file: it holds the
// entries and the line being read, never the file. What it cannot take as
// written it repairs as the writer would and reports, keeping every entry it
// could read:
//   - a last entry with fewer than three lines is completed with empty lines;
//   - text that is not UTF-8 is made UTF-8 as above;
//   - a file beyond kMaxBytes or kMaxEntries is read only that far, and a
//     line beyond kMaxLineBytes is cut there; reading stops as well once
//     the text kept reaches kMaxBytes (made UTF-8, a byte may take three);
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

// Reads the entries of a file from its bytes, given in pieces of any size
// (a line or a CR LF pair may be split between two pieces).
class Reader {
 public:
  // `turn`, when given, is called after every thousand entries, so that a
  // long read can let the event loop run.
  explicit Reader(std::function<void()> turn = {});

  // Makes room at once for the entries of a file of `bytes` bytes, as many
  // as it could hold (an entry takes at least three line ends), so that the
  // entries are never moved while they are read. Room that no entry uses is
  // never touched, so it takes address space but no memory.
  void Expect(size_t bytes);
  // Takes the next bytes of the file. False once the reader takes no more
  // (it has reached kMaxBytes or kMaxEntries): the rest need not be read.
  bool Feed(std::string_view bytes);
  // The entries, once the bytes have ended. `cut` says that they were only
  // the beginning of a larger file: the entry they end in is then left out.
  Parsed Finish(bool cut = false);

 private:
  // One whole line, without its line end; `tooLong` when it was cut.
  void TakeLine(std::string_view raw, bool tooLong);

  std::function<void()> turn_;
  Parsed result_;
  // The fields of the entry being read; `have_` of them are read.
  std::string fields_[3];
  int have_ = 0;
  // The start of a line whose end has not come yet (at most kMaxLineBytes
  // of it), and whether it went on beyond that.
  std::string line_;
  bool inLine_ = false;
  bool lineTooLong_ = false;
  // The last piece ended in a CR, whose LF may start the next one.
  bool afterCR_ = false;
  size_t taken_ = 0;
  // Bytes of text in the fields read so far.
  size_t kept_ = 0;
  bool beyondBytes_ = false;
  bool full_ = false;
};

// Reads the entries of a whole file's bytes (one Reader fed once).
Parsed ParsePlaylist(std::string_view bytes, bool cut = false, const std::function<void()>& turn = {});

// Whether `name` may be a playlist's name, which is also its file name in
// the playlist folder: not empty or only blanks, no "/" or NUL (which would
// name another folder or no file), not starting with "." (".", ".." and
// hidden files, which the picker would not list).
bool AcceptableName(std::string_view name);

}  // namespace playlistformat
