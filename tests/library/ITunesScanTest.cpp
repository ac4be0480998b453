// The iTunes library scan: the key rules of the byte-wise scan, the track
// count, the decoding of "&#38;", and the rows it adds from the file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "LibraryTestSupport.h"
#include "WindowFixture.h"
#include "app/Globe.h"
#include "library/ITunesLibrary.h"
#include "library/Scanners.h"
#include "platform/controls/Listbox.h"

namespace {

using namespace library_test;

struct Track {
  std::optional<std::string> name, artist, location;
};

std::string Key(const std::string& key, const std::optional<std::string>& value) {
  return value ? "\t\t\t<key>" + key + "</key><string>" + *value + "</string>\n" : std::string();
}

// A library file as iTunes writes it: the top-level dictionary, the tracks
// dictionary with one dictionary per track, then the playlists.
std::string Library(const std::vector<Track>& tracks, bool withPlaylists = true,
                    bool withPlaylistDict = true) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>Major Version</key><integer>1</integer>\n\t<key>Tracks</key>\n\t<dict>\n";
  int id = 1000;
  for (const Track& t : tracks) {
    ++id;
    text += "\t\t<key>" + std::to_string(id) + "</key>\n\t\t<dict>\n\t\t\t<key>Track ID</key><integer>" +
            std::to_string(id) + "</integer>\n" + Key("Name", t.name) + Key("Artist", t.artist) +
            "\t\t\t<key>Kind</key><string>MPEG audio file</string>\n" + Key("Location", t.location) +
            "\t\t</dict>\n";
  }
  text += "\t</dict>\n";
  if (withPlaylists) {
    text += "\t<key>Playlists</key>\n\t<array>\n";
    if (withPlaylistDict) text += "\t\t<dict>\n\t\t\t<key>Name</key><string>Library</string>\n\t\t</dict>\n";
    text += "\t</array>\n";
  }
  return text + "</dict>\n</plist>\n";
}

std::vector<std::pair<std::string, std::string>> Parse(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const LibraryTrack& t : ParseiTunesLibrary(text)) out.emplace_back(t.title, t.location);
  return out;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct KeyRuleCase {
  const char* label;
  std::vector<Track> tracks;
  Pairs expected;
};

class ITunesKeyRules : public ::testing::TestWithParam<KeyRuleCase> {};

TEST_P(ITunesKeyRules, TitleAndLocationOfEachTrack) {
  EXPECT_EQ(Parse(Library(GetParam().tracks)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, ITunesKeyRules,
    ::testing::Values(
        KeyRuleCase{"complete", {{"Song", "Band", "file://localhost/m/a.mp3"}},
                    {{"Band - Song", "file://localhost/m/a.mp3"}}},
        KeyRuleCase{"no_name", {{std::nullopt, "Band", "file:///a"}}, {{"Band - ", "file:///a"}}},
        KeyRuleCase{"no_artist", {{"Song", std::nullopt, "file:///a"}}, {{" - Song", "file:///a"}}},
        KeyRuleCase{"no_location", {{"Song", "Band", std::nullopt}}, {{"Band - Song", ""}}},
        // A key missing from one track is never taken from the next.
        KeyRuleCase{"next_track_keys_not_taken",
                    {{"One", std::nullopt, std::nullopt}, {"Two", "Band", "file:///2"}},
                    {{" - One", ""}, {"Band - Two", "file:///2"}}},
        KeyRuleCase{"numeric_reference_decoded",
                    {{"Rock &#38; Roll", "A &#38;&#38; B", "file:///R%20&#38;%20R.mp3"}},
                    {{"A && B - Rock & Roll", "file:///R%20&%20R.mp3"}}},
        KeyRuleCase{"other_references_kept",
                    {{"Rock &amp; Roll", "&#39;Til &lt;3", "file:///x&amp;y"}},
                    {{"&#39;Til &lt;3 - Rock &amp; Roll", "file:///x&amp;y"}}},
        KeyRuleCase{"one_pass_only", {{"&#38;#38;", "X", "file:///a"}}, {{"X - &#38;", "file:///a"}}},
        KeyRuleCase{"bytes_not_decoded", {{"Caf\xC3\xA9 \xFF", "Bj\xC3\xB6rk", "file:///%C3%A9"}},
                    {{"Bj\xC3\xB6rk - Caf\xC3\xA9 \xFF", "file:///%C3%A9"}}},
        KeyRuleCase{"three_tracks_in_order",
                    {{"A", "1", "file:///a"}, {"B", "2", "file:///b"}, {"C", "3", "file:///c"}},
                    {{"1 - A", "file:///a"}, {"2 - B", "file:///b"}, {"3 - C", "file:///c"}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ITunesLibrary, TrackCountFollowsTheDictionariesBeforeThePlaylists) {
  const std::vector<Track> two{{"A", "1", "file:///a"}, {"B", "2", "file:///b"}};
  // Without the playlists key nothing is taken.
  EXPECT_TRUE(Parse(Library(two, false)).empty());
  // No track: only the top-level and tracks dictionaries before the key.
  EXPECT_TRUE(Parse(Library({})).empty());
  EXPECT_EQ(Parse(Library({{"A", "1", "file:///a"}})).size(), 1u);
  // No "<dict>" behind the playlists key: the scan ends, and the last track,
  // which no following "<dict>" closes, is not taken.
  EXPECT_EQ(Parse(Library(two, true, false)), (Pairs{{"1 - A", "file:///a"}}));
}

TEST(ITunesLibrary, EndsOnAnyText) {
  for (const std::string& text :
       {std::string(), std::string("<key>Playlists</key>"), std::string("<dict><key>Playlists</key>"),
        std::string("<dict><dict><dict><key>Name</key><string>open<dict><key>Playlists</key>"),
        std::string("<key>Playlists</key><dict><dict><dict><dict>"), std::string(100, '<')}) {
    EXPECT_NO_THROW(ParseiTunesLibrary(text)) << text;
  }
  // A value that no "</string>" closes is empty.
  EXPECT_EQ(Parse("<dict><dict><dict><key>Name</key><string>x<key>Playlists</key><dict>"),
            (Pairs{{" - ", ""}}));
}

// A value whose "</string>" lies in a later track would take in every track
// up to it. It is empty instead, so a crafted file of 20,000 tracks closed
// by one "</string>" at the very end gives rows no bigger than the file
// (bench_itunes_crafted measures the scan's time and memory).
TEST(ITunesLibrary, AValueNeverRunsIntoTheNextTrack) {
  EXPECT_EQ(Parse("<dict><dict><dict><key>Name</key><string>open"
                  "<dict><key>Name</key><string>Two</string><key>Playlists</key><dict>"),
            (Pairs{{" - ", ""}, {" - Two", ""}}));
  std::string crafted = "<dict><dict>";
  for (int i = 0; i < 20000; ++i) crafted += "<dict><key>Name</key><string>song " + std::to_string(i);
  crafted += "</string><key>Playlists</key><dict>";
  const std::vector<LibraryTrack> tracks = ParseiTunesLibrary(crafted);
  ASSERT_EQ(tracks.size(), 20000u);
  size_t bytes = 0;
  for (const LibraryTrack& track : tracks) bytes += track.title.size() + track.location.size();
  EXPECT_LE(bytes, crafted.size());
  EXPECT_EQ(tracks[0].title, " - ");
  EXPECT_EQ(tracks.back().title, " - song 19999");
}

TEST(ITunesLibrary, ADamagedFileCannotHaveMoreTracksThanTheLimit) {
  std::string text;
  for (long i = 0; i < kMaxLibraryTracks + 10; ++i) text += "<dict>";
  text += "<key>Playlists</key><dict>";
  EXPECT_EQ(ParseiTunesLibrary(text).size(), static_cast<size_t>(kMaxLibraryTracks));
}

class ITunesScan : public MainWindowTest {
 protected:
  void SetUp() override {
    ClearHome();
    GLOBE::VoiceOn = true;
  }
  void TearDown() override {
    ClearHome();
    MainWindowTest::TearDown();
  }
  fs::path LibraryPath() const { return MusicPath() / "iTunes" / "iTunes Music Library.xml"; }
};

TEST_F(ITunesScan, MissingLibraryIsSpokenAndShownAndAddsNothing) {
  const std::string text = "Unable to find iTunes XML. Music from iTunes will not be loaded";
  for (bool voice : {true, false}) {
    services.Clear();
    GLOBE::VoiceOn = voice;
    platform::Listbox list(nullptr);
    GLOBE::ScaniTunesFolder(list);
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(services.Texts("message"), std::vector<std::string>{text});
    EXPECT_EQ(services.Texts("speech"), voice ? std::vector<std::string>{text} : std::vector<std::string>{});
  }
}

TEST_F(ITunesScan, RowsKeepTheFileURLWhichResolvesToTheFile) {
  WriteBytes(LibraryPath(), Library({{"Song", "Band", "file://localhost/Users/x/My%20Music/a%25b.mp3"},
                                     {"Other", "Them", "file:///srv/m%C3%BCsic/b.m4a"}}));
  platform::Listbox list(nullptr);
  list.AddRow(std::string("already there"));
  GLOBE::ScaniTunesFolder(list);
  ASSERT_EQ(list.ListCount(), 3);
  EXPECT_EQ(Rows(list)[1], (Row{"Band - Song", "", "file://localhost/Users/x/My%20Music/a%25b.mp3"}));
  EXPECT_EQ(Rows(list)[2], (Row{"Them - Other", "", "file:///srv/m%C3%BCsic/b.m4a"}));
  EXPECT_FALSE(list.CellCheck(1, 0));
  EXPECT_EQ(platform::FolderItem::FromLocation(list.Cell(1, 3)).NativePath(), "/Users/x/My Music/a%b.mp3");
  EXPECT_EQ(platform::FolderItem::FromLocation(list.Cell(2, 3)).NativePath(), "/srv/m\xC3\xBCsic/b.m4a");
  EXPECT_TRUE(services.events.empty());
}

TEST_F(ITunesScan, UnreadableLibraryIsPassedOverSilently) {
  // A folder, then a pipe (which no one writes to) where the file should be.
  fs::create_directories(LibraryPath());
  for (int kind = 0; kind < 2; ++kind) {
    if (kind == 1) {
      fs::remove(LibraryPath());
      ASSERT_EQ(::mkfifo(LibraryPath().c_str(), 0600), 0);
    }
    platform::Listbox list(nullptr);
    GLOBE::ScaniTunesFolder(list);
    EXPECT_EQ(list.ListCount(), 0);
  }
  EXPECT_TRUE(services.events.empty());
}

}  // namespace
