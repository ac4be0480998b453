// The bytes of a playlist file: what the writer makes of entries, what the
// reader makes of any bytes, and which names a playlist may have.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FolderItem.h"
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

TEST(PlaylistNames, NamesThatWouldLeaveTheFolderOrHideTheFileAreRefused) {
  for (const std::string name : {"Road trip", "x ", " x", "but...", "a.b", "\xC3\xA9t\xC3\xA9", "a\\b"})
    EXPECT_TRUE(playlistformat::AcceptableName(name)) << name;
  for (const std::string& name : std::vector<std::string>{"", " ", "   ", "\t", ".", "..", ".hidden", "a/b", "/", "../x",
                                 std::string("a\0b", 3)})
    EXPECT_FALSE(playlistformat::AcceptableName(name)) << name;
}

}  // namespace
