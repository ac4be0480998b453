// The bytes of a playlist file: what the writer makes of entries, what the
// reader makes of any bytes, and which names a playlist may have.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/FolderItem.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/PlaylistFormat.h"

namespace {

using playlistformat::Entry;
using playlistformat::Parsed;

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(PlaylistBytes, ThreeLinesPerEntryInRowOrder) {
  const std::vector<Entry> entries{
      {"Artist - Song", "", "file://localhost/Users/x/Music/a%20b.mp3"},
      {"song.ogg", "song.ogg", "/home/x/Music/VORN/song.ogg"},
      {"song.ogg", "song.ogg", "/home/x/Music/VORN/song.ogg"},
  };
  // Written by hand: nine lines, the iTunes entry's second one empty, the
  // song added twice stored twice.
  const std::string expected =
      "Artist - Song\n"
      "\n"
      "file://localhost/Users/x/Music/a%20b.mp3\n"
      "song.ogg\n"
      "song.ogg\n"
      "/home/x/Music/VORN/song.ogg\n"
      "song.ogg\n"
      "song.ogg\n"
      "/home/x/Music/VORN/song.ogg\n";
  EXPECT_EQ(playlistformat::EncodePlaylist(entries), expected);
}

TEST(PlaylistBytes, LineBreaksInsideAFieldBecomeBlanks) {
  struct Case {
    std::string field, line;
  };
  for (const Case& c : {Case{"a\nb", "a b"}, Case{"a\rb", "a  b"}, Case{"a\r\nb", "a   b"},
                        Case{"\n\r", "   "}}) {
    EXPECT_EQ(playlistformat::EncodeEntry({c.field, c.field, c.field}),
              c.line + "\n" + c.line + "\n" + c.line + "\n");
  }
}

TEST(PlaylistBytes, BytesThatAreNotUtf8AreReplacedInTextAndEscapedInLocations) {
  const std::string path = "/music/caf\xE9 \xC3\xA9t\xC3.ogg";
  EXPECT_EQ(playlistformat::TextLine("caf\xE9 \xC3\xA9t\xC3"), "caf" + kReplacement + " \xC3\xA9t" + kReplacement);
  const std::string line = playlistformat::LocationLine(path);
  EXPECT_EQ(line, "/music/caf%E9 \xC3\xA9t%C3.ogg");
  // The escaped location still names the same file.
  EXPECT_EQ(platform::FolderItem::FromLocation(line).Path(), platform::FolderItem(path).Path());
  EXPECT_EQ(playlistformat::LocationLine("file:///a/\xFF.mp3"), "file:///a/%FF.mp3");
  // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
  for (const std::string bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_EQ(playlistformat::TextLine(bad).find_first_not_of(kReplacement), std::string::npos) << bad;
}

TEST(PlaylistBytes, WhatIsWrittenReadsBackAsItWas) {
  const std::vector<Entry> entries{
      {"Ärger - Überall", "", "file://localhost/Users/x/%C3%84rger.m4a"},
      {"", "", ""},
      {"song", "song.mp3", "/home/x/Music/VORN/100%25 song.mp3"},
      {"song", "song.mp3", "/home/x/Music/VORN/100%25 song.mp3"},
      {"日本語", "日本語.flac", "/home/x/日本語.flac"},
  };
  const Parsed parsed = playlistformat::ParsePlaylist(playlistformat::EncodePlaylist(entries));
  EXPECT_EQ(parsed.entries, entries);
  EXPECT_FALSE(parsed.Damaged());
}

TEST(PlaylistBytes, OtherLineEndsAndNoLastLineEndReadTheSame) {
  const std::vector<Entry> expected{{"a", "b", "c"}, {"d", "", "f"}};
  for (const std::string bytes : {"a\nb\nc\nd\n\nf\n", "a\r\nb\r\nc\r\nd\r\n\r\nf\r\n", "a\rb\rc\rd\r\rf\r",
                                  "a\nb\nc\nd\n\nf"}) {
    const Parsed parsed = playlistformat::ParsePlaylist(bytes);
    EXPECT_EQ(parsed.entries, expected) << bytes;
    EXPECT_FALSE(parsed.Damaged()) << bytes;
  }
}

TEST(PlaylistBytes, DamagedFilesKeepWhatCouldBeRead) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Entry> entries;
    bool incomplete, notUtf8;
  };
  const std::vector<Case> cases{
      {"missing last line", "a\nb\nc\nd\ne\n", {{"a", "b", "c"}, {"d", "e", ""}}, true, false},
      {"two missing lines", "a\nb\nc\nd", {{"a", "b", "c"}, {"d", "", ""}}, true, false},
      {"a blank line too many", "a\nb\nc\n\n", {{"a", "b", "c"}, {"", "", ""}}, true, false},
      {"not UTF-8", "t\xFF\nn\xFE\n/m\xFD\n",
       {{"t" + kReplacement, "n" + kReplacement, "/m%FD"}}, false, true},
      {"empty", "", {}, false, false},
  };
  for (const Case& c : cases) {
    const Parsed parsed = playlistformat::ParsePlaylist(c.bytes);
    EXPECT_EQ(parsed.entries, c.entries) << c.what;
    EXPECT_EQ(parsed.incomplete, c.incomplete) << c.what;
    EXPECT_EQ(parsed.notUtf8, c.notUtf8) << c.what;
    EXPECT_FALSE(parsed.tooLarge) << c.what;
    EXPECT_TRUE(parsed.Damaged()) << c.what;
  }
}

TEST(PlaylistBytes, HugeFilesAreReadOnlyAsFarAsTheLimits) {
  // The beginning of a larger file: the entry that the cut runs into goes.
  Parsed parsed = playlistformat::ParsePlaylist("a\nb\nc\nd\ne\nf", true);
  EXPECT_EQ(parsed.entries, (std::vector<Entry>{{"a", "b", "c"}}));
  EXPECT_TRUE(parsed.tooLarge);
  EXPECT_FALSE(parsed.incomplete);

  // A line beyond the limit is cut there, and the lines after it stay in step.
  const std::string longLine(playlistformat::kMaxLineBytes + 10, 'x');
  parsed = playlistformat::ParsePlaylist("a\n" + longLine + "\nc\nd\ne\nf\n");
  ASSERT_EQ(parsed.entries.size(), 2u);
  EXPECT_EQ(parsed.entries[0].fileName.size(), playlistformat::kMaxLineBytes);
  EXPECT_EQ(parsed.entries[1], (Entry{"d", "e", "f"}));
  EXPECT_TRUE(parsed.tooLarge);

  // A line that grows beyond the limit when made UTF-8 is cut between characters.
  parsed = playlistformat::ParsePlaylist(std::string(playlistformat::kMaxLineBytes, '\xFF') + "\n\n\n");
  ASSERT_EQ(parsed.entries.size(), 1u);
  EXPECT_EQ(parsed.entries[0].title.size() % 3, 0u);
  EXPECT_LE(parsed.entries[0].title.size(), playlistformat::kMaxLineBytes);

  // Empty lines cost no bytes but many entries: their number is bounded too.
  parsed = playlistformat::ParsePlaylist(std::string(3 * playlistformat::kMaxEntries + 3, '\n'));
  EXPECT_EQ(parsed.entries.size(), playlistformat::kMaxEntries);
  EXPECT_TRUE(parsed.tooLarge);
}

// The bytes fed to a reader in pieces of `size`.
Parsed ReadInPieces(const std::string& bytes, size_t size, bool cut = false) {
  playlistformat::Reader reader;
  for (size_t at = 0; at < bytes.size(); at += size)
    if (!reader.Feed(std::string_view(bytes).substr(at, size))) break;
  return reader.Finish(cut);
}

void ExpectSame(const Parsed& got, const Parsed& whole, const std::string& what) {
  EXPECT_EQ(got.entries, whole.entries) << what;
  EXPECT_EQ(got.incomplete, whole.incomplete) << what;
  EXPECT_EQ(got.notUtf8, whole.notUtf8) << what;
  EXPECT_EQ(got.tooLarge, whole.tooLarge) << what;
}

TEST(PlaylistBytes, PiecesOfAnySizeReadAsTheWholeFile) {
  const std::string longLine(playlistformat::kMaxLineBytes + 5, 'y');
  const std::vector<std::string> files{
      "a\nb\nc\nd\n\nf\n",
      "a\r\nb\r\nc\r\nd\r\n\r\nf\r\n",
      "a\rb\rc\rd\r\rf\r",
      "a\r\n\r\nb\n\rc\r\r\nd",   // mixed, a lone CR before an LF
      "t\xC3\xA9\nn\xE6\x97\xA5\n/m\xFF\xC3\n",  // sequences split between pieces, and broken ones
      "a\n" + longLine + "\r\nc\nd\ne\n" + longLine,
      "a\nb\nc\nd\ne",               // cut mid-entry
      std::string(30, '\n'),
  };
  for (const std::string& bytes : files) {
    for (bool cut : {false, true}) {
      const Parsed whole = playlistformat::ParsePlaylist(bytes, cut);
      for (size_t size : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, size_t{64 * 1024}})
        ExpectSame(ReadInPieces(bytes, size, cut), whole,
                   "piece size " + std::to_string(size) + (cut ? ", cut: " : ": ") + bytes.substr(0, 40));
    }
  }
  // A CR LF split between two pieces is one line end, not two.
  EXPECT_EQ(ReadInPieces("a\r\nb\r\nc\r\n", 2).entries, (std::vector<Entry>{{"a", "b", "c"}}));
}

TEST(PlaylistBytes, TheTextKeptIsBoundedToo) {
  // Bytes that are not UTF-8 take three bytes each once repaired: the file
  // is within every limit, but its text would be three times its size.
  const std::string entry = std::string(300, '\xFF') + "\n" + std::string(300, '\xFE') + "\n/\n";
  std::string bytes;
  for (size_t kept = 0; kept < playlistformat::kMaxBytes + 10 * 1800; kept += 1800) bytes += entry;
  ASSERT_LT(bytes.size(), playlistformat::kMaxBytes);
  const Parsed parsed = playlistformat::ParsePlaylist(bytes);
  size_t kept = 0;
  for (const Entry& e : parsed.entries) kept += e.title.size() + e.fileName.size() + e.location.size();
  EXPECT_GE(kept, playlistformat::kMaxBytes);
  EXPECT_LE(kept, playlistformat::kMaxBytes + 3 * playlistformat::kMaxLineBytes);
  EXPECT_LT(parsed.entries.size() * entry.size(), bytes.size());
  EXPECT_TRUE(parsed.tooLarge);
  EXPECT_TRUE(parsed.notUtf8);
  EXPECT_FALSE(parsed.incomplete);
}

TEST(PlaylistFile, ReadsAcrossItsPiecesWithEveryLineEnd) {
  // A file of more than one read, whose line ends fall on every side of
  // the reads' edges: a CR LF pair split between two reads among them.
  QTemporaryDir folder;
  const std::string path = folder.filePath("mixed").toStdString();
  std::vector<Entry> expected;
  std::string bytes;
  const char* ends[] = {"\n", "\r\n", "\r"};
  for (int i = 0; bytes.size() < 300 * 1024; ++i) {
    const Entry entry{"Title " + std::to_string(i) + std::string(i % 97, 't'), std::to_string(i) + ".ogg",
                      "/nowhere/" + std::to_string(i) + ".ogg"};
    const char* end = ends[i % 3];
    bytes += entry.title + end + entry.fileName + end + entry.location + end;
    expected.push_back(entry);
  }
  std::ofstream(path, std::ios::binary) << bytes;
  const playlistfiles::ReadResult read = playlistfiles::ReadPlaylist(platform::FolderItem(path));
  ASSERT_TRUE(read.readable);
  EXPECT_EQ(read.parsed.entries, expected);
  EXPECT_FALSE(read.parsed.Damaged());
  EXPECT_EQ(static_cast<size_t>(read.missingMedia), expected.size());
  // The same file read in pieces of every size near the reads' own.
  for (size_t size : {size_t{4093}, size_t{65535}, size_t{65537}})
    EXPECT_EQ(ReadInPieces(bytes, size).entries, expected) << size;
}

TEST(PlaylistFile, MediaFilesAreMissingExactlyWhenTheyDoNotExist) {
  QTemporaryDir folder;
  const std::filesystem::path root = folder.path().toStdString();
  std::filesystem::create_directories(root / "album" / "disc");
  std::ofstream(root / "album" / "a.ogg") << "a";
  std::filesystem::create_symlink(root / "album" / "a.ogg", root / "album" / "link.ogg");
  std::filesystem::create_symlink(root / "nowhere.ogg", root / "album" / "dangling.ogg");
  std::filesystem::create_directories(root / "locked");
  std::ofstream(root / "locked" / "b.ogg") << "b";
  std::filesystem::permissions(root / "locked", std::filesystem::perms::owner_exec);
  // In an order that leaves folders and comes back to them.
  const std::vector<std::string> names{"album/a.ogg",   "album/link.ogg",   "album/dangling.ogg", "album/missing.ogg",
                                       "album/disc",    "gone/x.ogg",       "gone/deeper/y.ogg",  "album/a.ogg",
                                       "locked/b.ogg",  "locked/c.ogg",     "album/disc/z.ogg",   "gone/x.ogg",
                                       "album",         "/"};
  std::string bytes;
  int missing = 0;
  for (const std::string& name : names) {
    const platform::FolderItem item(name == "/" ? std::filesystem::path("/") : root / name);
    bytes += name + "\n\n" + item.GetSaveInfo() + "\n";
    if (!item.Exists()) ++missing;
  }
  const std::string path = (root / "list").string();
  std::ofstream(path, std::ios::binary) << bytes;
  const playlistfiles::ReadResult read = playlistfiles::ReadPlaylist(platform::FolderItem(path));
  std::filesystem::permissions(root / "locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(read.missingMedia, missing);
  EXPECT_EQ(missing, 7);
}

TEST(PlaylistNames, NamesThatWouldLeaveTheFolderOrHideTheFileAreRefused) {
  for (const std::string name : {"Road trip", "x ", " x", "but...", "a.b", "\xC3\xA9t\xC3\xA9", "a\\b"})
    EXPECT_TRUE(playlistformat::AcceptableName(name)) << name;
  for (const std::string& name : std::vector<std::string>{"", " ", "   ", "\t", ".", "..", ".hidden", "a/b", "/", "../x",
                                 std::string("a\0b", 3)})
    EXPECT_FALSE(playlistformat::AcceptableName(name)) << name;
}

}  // namespace
