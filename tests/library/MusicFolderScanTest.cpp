// The music folder scan: which files it takes, in what order, how it treats
// hidden items, links and unreadable folders; the start-up scan of the music
// folder and the LIST ALL key.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "LibraryTestSupport.h"
#include "OrdinaryUser.h"
#include "WindowFixture.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "library/Scanners.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/core/Exceptions.h"

namespace {

using namespace library_test;
using platform::RGB;

// Each test starts from a cleared home with only Music/VORN, the scan root, present; TearDown
// clears the home again before the base class tears down.
class MusicFolderScan : public MainWindowTest {
 protected:
  void SetUp() override {
    ClearHome();
    root_ = MusicPath() / "VORN";
    fs::create_directories(root_);
  }
  void TearDown() override {
    ClearHome();
    MainWindowTest::TearDown();
  }
  // Every file gets the same one-byte content, so only a file's name and place decide whether the
  // scan takes it.
  void Touch(const fs::path& relative) { WriteBytes(root_ / relative, "x"); }
  std::vector<std::string> ScanTitles() {
    // A fresh list with no parent; the scan appends its rows to it and only column 1 is read back.
    platform::Listbox list(nullptr);
    GLOBE::ScanMusicFolder(platform::FolderItem(root_), list);
    return Titles(list);
  }

  fs::path root_;
};

// One file name and whether the scan should list it.
struct NameCase {
  const char* name;
  bool taken;
};

class SkippedEndings : public MusicFolderScan, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SkippedEndings, DisplayNameDecides) {
  Touch(GetParam().name);
  EXPECT_EQ(ScanTitles().size(), GetParam().taken ? 1u : 0u) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, SkippedEndings,
    ::testing::Values(NameCase{"a.mp3", true}, NameCase{"a.mov", true}, NameCase{"a.m4a", true},
                      NameCase{"noextension", true}, NameCase{"a.m4v", false}, NameCase{"book.epub", false},
                      NameCase{"BOOK.EPUB", false}, NameCase{"app.ipa", false}, NameCase{"Lib.xml", false},
                      NameCase{"x.itdb", false}, NameCase{"x.itl", false}, NameCase{"x.itc", false},
                      NameCase{"notes.TXT", false}, NameCase{"doc.rtf", false},
                      // No dot is needed, and a name that is just an ending is one.
                      NameCase{"guitxt", false}, NameCase{"txt", false}, NameCase{"epub", false},
                      NameCase{"xt", true}, NameCase{"a.txt.mp3", true}, NameCase{".hidden.mp3", false}),
    [](const auto& info) {
      std::string label;
      // Test names may hold only letters, digits and underscores, so ".hidden.mp3" becomes
      // "_hidden_mp3".
      for (char c : std::string(info.param.name)) label += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return label;
    });

TEST_F(MusicFolderScan, DepthFirstInNameOrderWithHiddenFoldersEntered) {
  // ".h" is a hidden folder, yet its file is listed first, while the hidden file "A/.x.mp3" is
  // left out.
  for (const char* file : {"b.mp3", "A/1.mp3", "A/B/2.mp3", "A/3.mp3", "a.mp3", ".h/4.mp3", "Z.mp3", "A/.x.mp3"})
    Touch(file);
  // An empty folder adds no row.
  fs::create_directories(root_ / "Empty");
  // Byte order of names (".h" < "1.mp3" < "3.mp3" < "A" < "B" < "Z" < "a");
  // a folder's files come where the folder stands.
  EXPECT_EQ(ScanTitles(), (std::vector<std::string>{"4.mp3", "1.mp3", "3.mp3", "2.mp3", "Z.mp3", "a.mp3", "b.mp3"}));
}

TEST_F(MusicFolderScan, RowsHoldNameAndAReferenceThatSurvivesAPlaylistLine) {
  Touch("Song.mp3");
  // Line breaks and a percent escape in the name check that the location in column 3 stays on one
  // line and still leads back to the file.
  Touch("odd\nname\r%25.mp3");
  Touch("file.mp3");
  platform::Listbox list(nullptr);
  // The row added before the scan stays at index 0, so the scanned rows are 1 to 3; the odd name
  // is last in byte order ("S" < "f" < "o"), so it is row 3.
  list.AddRow(std::string("before"));
  GLOBE::ScanMusicFolder(platform::FolderItem(root_), list);
  ASSERT_EQ(list.ListCount(), 4);
  // Column 3 is compared with itself here; its form is checked in the loop below.
  EXPECT_EQ(Rows(list)[3], (Row{"odd\nname\r%25.mp3", "odd\nname\r%25.mp3", list.Cell(3, 3)}));
  for (int row = 1; row < 4; ++row) {
    const std::string location = list.Cell(row, 3);
    EXPECT_EQ(location.front(), '/') << location;
    EXPECT_EQ(location.find_first_of("\r\n"), std::string::npos) << location;
    // Rebuilding a FolderItem from the stored location must give back the name in column 2 and a
    // file that exists.
    const platform::FolderItem item = platform::FolderItem::FromLocation(location);
    EXPECT_EQ(item.Name(), list.Cell(row, 2));
    EXPECT_TRUE(item.Exists());
    EXPECT_FALSE(list.CellCheck(row, 0));
  }
}

TEST_F(MusicFolderScan, LinksToFoldersAreNotFollowedAndUnreadableFoldersSkipped) {
  if (testing_support::RanAsOrdinaryUser()) return;  // root reads any folder
  Touch("Sub/a.mp3");
  fs::create_directory_symlink(root_, root_ / "Sub" / "loop");
  fs::create_directory_symlink(root_ / "Sub", root_ / "Elsewhere");
  fs::create_symlink(root_ / "Sub" / "a.mp3", root_ / "linked.mp3");
  // The link target does not exist, so this link leads nowhere.
  fs::create_symlink(root_ / "gone.mp3", root_ / "dangling.mp3");
  Touch("Locked/b.mp3");
  ::chmod((root_ / "Locked").c_str(), 0);
  const std::vector<std::string> titles = ScanTitles();
  ::chmod((root_ / "Locked").c_str(), 0755);
  // "Elsewhere" and "loop" lead to folders, "dangling.mp3" nowhere.
  EXPECT_EQ(titles, (std::vector<std::string>{"a.mp3", "linked.mp3"}));
}

TEST_F(MusicFolderScan, EmptyFolderAddsNothingAndNoFolderIsANilObject) {
  EXPECT_TRUE(ScanTitles().empty());
  platform::Listbox list(nullptr);
  // A FolderItem built with no path is a nil object, and the scan throws instead of adding rows.
  EXPECT_THROW(GLOBE::ScanMusicFolder(platform::FolderItem(), list), platform::NilObjectException);
}

TEST_F(MusicFolderScan, StartUpCreatesAMissingMusicFolderSilently) {
  // This ClearHome also removes ~/Music itself, so start-up has to create the whole path.
  ClearHome();  // not even ~/Music
  Window1& w = Window1::Instance();
  EXPECT_TRUE(fs::is_directory(MusicPath() / "VORN"));
  EXPECT_EQ(w.ListBox2()->ListCount(), 0);
  // The missing iTunes library is the only thing said.
  EXPECT_TRUE(services.Texts("alert").empty());
  EXPECT_EQ(services.Texts("message").size(), 1u);
}

TEST_F(MusicFolderScan, StartUpScansAndSorts) {
  Touch("b/z.mp3");
  Touch("a.mp3");
  Window1& w = Window1::Instance();
  EXPECT_EQ(Titles(*w.ListBox2()), (std::vector<std::string>{"a.mp3", "z.mp3"}));
  // The count label is padded to six digits: two titles give "000002".
  EXPECT_EQ(w.TotalMedia()->Text(), "000002");
}

class ListAllKey : public MusicFolderScan {
 protected:
  void Press(Window1& w) {
    // The press must be accepted for the release to run; while the key is held it is white.
    ASSERT_TRUE(w.ListALL()->Press(2, 2));
    EXPECT_EQ(w.ListALL()->FillColor(), RGB(255, 255, 255));
    w.ListALL()->Release(2, 2);
  }
};

TEST_F(ListAllKey, RebuildsTheListFromTheScansAndSortsIt) {
  Window1& w = Window1::Instance();
  // A minimal iTunes library with one track, Name T and Artist A, which the list shows as "A - T".
  WriteBytes(MusicPath() / "iTunes" / "iTunes Music Library.xml",
             "<dict><dict><dict><key>Name</key><string>T</string><key>Artist</key><string>A</string>"
             "<key>Location</key><string>file:///t.mp3</string><key>Playlists</key><dict>");
  Touch("b.mp3");
  Touch("a.mp3");
  // A hand-opened row that is in neither scan, so the rebuild drops it.
  w.ListBox2()->AddRow(std::vector<std::string>{"", "opened by hand", "", "/x"});
  // CurrentSong is expected to keep 7 after the list is rebuilt.
  w.CurrentSong = 7;
  // Clearing the recorded services lets the last check show that the key press itself raises no
  // events.
  services.Clear();
  Press(w);
  EXPECT_EQ(Titles(*w.ListBox2()), (std::vector<std::string>{"A - T", "a.mp3", "b.mp3"}));
  EXPECT_EQ(w.TotalMedia()->Text(), "000003");  // no selection changed, yet the count follows
  EXPECT_EQ(w.ListALL()->FillColor(), RGB(153, 153, 153));
  EXPECT_EQ(w.CurrentSong, 7);
  EXPECT_TRUE(services.events.empty());
}

TEST_F(ListAllKey, BothScansOffLeavesTheListEmpty) {
  Window1& w = Window1::Instance();
  Touch("a.mp3");
  // With both scan flags off the rebuild adds nothing, even though a music file exists.
  GLOBE::ScaniTunes = false;
  GLOBE::ScanVORN = false;
  Press(w);
  EXPECT_EQ(w.ListBox2()->ListCount(), 0);
  EXPECT_EQ(w.ListALL()->FillColor(), RGB(153, 153, 153));
}

TEST_F(ListAllKey, MissingMusicFolderIsSpokenAndShownAndLeavesTheKeyLit) {
  Window1& w = Window1::Instance();
  WriteBytes(MusicPath() / "iTunes" / "iTunes Music Library.xml",
             "<dict><dict><dict><key>Name</key><string>Z</string><key>Playlists</key><dict>");
  // Only the VORN folder is removed; the iTunes library under Music stays and still supplies its
  // track.
  fs::remove_all(root_);
  services.Clear();
  Press(w);
  EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"I'm unable to locate my music folder."});
  EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{"Unable to locate VORN music folder."});
  EXPECT_EQ(w.ListALL()->FillColor(), RGB(255, 255, 255));
  EXPECT_FALSE(fs::exists(root_));  // not created here
  // A track with no artist shows as " - Z".
  EXPECT_EQ(Titles(*w.ListBox2()), (std::vector<std::string>{" - Z"}));
}

TEST_F(ListAllKey, ScanKeyChangesNothingButItsColour) {
  Window1& w = Window1::Instance();
  Touch("a.mp3");
  // The SCAN key lights while pressed and turns grey on release, but nothing is rescanned.
  ASSERT_TRUE(w.Scanbtn()->Press(1, 1));
  EXPECT_EQ(w.Scanbtn()->FillColor(), RGB(255, 255, 255));
  w.Scanbtn()->Release(1, 1);
  EXPECT_EQ(w.Scanbtn()->FillColor(), RGB(179, 179, 179));
  EXPECT_EQ(w.ListBox2()->ListCount(), 0);
}

}  // namespace
