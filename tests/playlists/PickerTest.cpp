// The playlist picker: opened by LOAD, it lists the playlist folder, shows
// the clicked playlist's titles, loads the selected playlist into the media
// list and deletes playlists; and the whole road of a playlist from MAKE to
// PLAY.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "PlaylistTestSupport.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "library/Songs.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextField.h"
#include "platform/files/FolderItem.h"
#include "playlists/ListsWindow.h"
#include "playlists/PlaylistFormat.h"
#include "playlists/SelectListWindow.h"

namespace {

using namespace playlist_test;
using platform::Color;

// Clicks LOAD and returns the picker it opened. While the picker is open, a second press returns
// the same window, as the folder-listing test checks by address.
SelectListWindow& PressLoad(Window1& w) {
  Click(*w.LoadList_Btn(), 0xFFFFFF, 0x999999);
  SelectListWindow* picker = SelectListWindow::IfOpen();
  EXPECT_NE(picker, nullptr);
  return *picker;
}

// A click on a row, as the list raises it: CellClick first, then the row
// becomes the selected one.
void ClickRow(platform::Listbox& list, int32_t row) {
  // ASSERT_TRUE returns from this void helper when no handler is attached, so no row gets selected
  // for a click that was never delivered.
  ASSERT_TRUE(list.CellClick);
  // For every row these tests click, the handler is expected to return false.
  EXPECT_FALSE(list.CellClick(list, row, 0, 3, 3));
  list.SetListIndex(row);
}

// The bytes go into the playlist folder exactly as given, so a test can place damaged, empty or
// non-UTF-8 playlists there.
void WritePlaylist(const std::string& name, const std::string& bytes) {
  WriteBytes(PlaylistFolderPath() / name, bytes);
}

class Picker : public PlaylistWindowTest {};

TEST_F(Picker, ANewUserFindsNoPlaylistsAndIsToldToSelectOne) {
  Window1& w = StartPlayer(false, false, true);
  AddSongs(*w.ListBox2(), {{"mine", "", "/m"}});
  SelectListWindow& picker = PressLoad(w);
  EXPECT_TRUE(picker.isVisible());
  // The same 877 by 399 size is set again in the frame test, to draw the striped rows at full
  // size.
  EXPECT_EQ(picker.Width(), 877);
  EXPECT_EQ(picker.Height(), 399);
  EXPECT_EQ(picker.Title(), "Untitled");
  EXPECT_EQ(picker.PlayLists()->ListCount(), 0);
  // With nothing read yet, the content area holds a single blank rather than an empty string.
  EXPECT_EQ(picker.ListData()->Text(), " ");
  EXPECT_TRUE(picker.ListData()->ReadOnly());
  EXPECT_EQ(picker.StaticText1()->Text(), "Playlists");
  EXPECT_EQ(picker.StaticText2()->Text(), "Content");

  // With no row selected, SELECT and then DELETE each speak once and alert once, in click order.
  // The media list and the picker stay as they were.
  Click(*picker.Select_Btn(), 0xFFFF00, 0xD8BE00);
  Click(*picker.DeleteBtn(), 0xFF8000, 0xBE5B00);
  EXPECT_EQ(services.Texts("speech"), (std::vector<std::string>{"Please select a Playlist first",
                                                                "A list has not been selected for deletion."}));
  EXPECT_EQ(services.Texts("alert"),
            (std::vector<std::string>{"Please select a Playlist first.", "No list selected."}));
  EXPECT_FALSE(picker.IsClosed());
  EXPECT_EQ(Titles(*w.ListBox2()), std::vector<std::string>{"mine"});

  Click(*picker.Cancel_Btn(), 0xFF0000, 0x800000);
  EXPECT_TRUE(picker.IsClosed());
}

TEST_F(Picker, ListsEveryVisibleItemOfThePlaylistFolderOnce) {
  // ".hidden" is written like the other two files but must not be listed. The folder "sub" holds
  // no playlist but is listed.
  for (const char* name : {"b list", "A list", ".hidden"}) WritePlaylist(name, "t\nn\n/l\n");
  fs::create_directories(PlaylistFolderPath() / "sub");
  Window1& w = StartPlayer(false, false, false);
  SelectListWindow& picker = PressLoad(w);
  const platform::Listbox& list = *picker.PlayLists();
  // Only the first column shows. The second, zero-width column holds the save info from which each
  // row's file is found again.
  EXPECT_EQ(list.ColumnWidths(), "100%,0%");
  ASSERT_EQ(list.ListCount(), 3);
  // The expected order puts "A list" before "b list", so the listing is not sorted by byte value.
  const std::vector<std::string> names{"A list", "b list", "sub"};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(list.Cell(i, 0), names[i]);
    EXPECT_EQ(platform::FolderItem::FromSaveInfo(list.Cell(i, 1)).Path(), PlaylistFolderPath() / names[i]);
  }
  // Showing it again reads nothing anew.
  WritePlaylist("c list", "t\nn\n/l\n");
  EXPECT_EQ(&PressLoad(w), &picker);
  EXPECT_EQ(list.ListCount(), 3);
}

TEST_F(Picker, AClickShowsTheTitlesAndSelectLoadsTheSelectedPlaylist) {
  WritePlaylist("A", "Song 1\ns1.mp3\n/m/s1.mp3\nBand - Song 2\n\nfile://localhost/m/s2.mp3\n");
  WritePlaylist("B", "Only\nonly.ogg\n/m/only.ogg\n");
  Window1& w = StartPlayer(false, false, false);
  AddSongs(*w.ListBox2(), {{"before 1", "", "/x", true}, {"before 2", "", "/y"}});
  // Set before loading, to show that loading a playlist leaves CurrentSong as it was.
  w.CurrentSong = 1;
  SelectListWindow& picker = PressLoad(w);
  platform::Listbox& list = *picker.PlayLists();

  ClickRow(list, 0);
  EXPECT_EQ(picker.ListData()->Text(), "Song 1\nBand - Song 2\n");
  // The same row clicked twice is read twice, and each read alerts again.
  ClickRow(list, 1);
  ClickRow(list, 1);
  EXPECT_EQ(picker.ListData()->Text(), "Only\n");
  EXPECT_EQ(picker.DisplayName, std::vector<std::string>{"Only"});
  ClickRow(list, 0);
  // Selected with the keyboard, without a click: SELECT loads that row's
  // playlist all the same.
  list.SetListIndex(1);
  // The last click read "A" but row 1 is selected, so SELECT reads "B" anew. That makes the fifth
  // alert: a (click), b, b, a (clicks), b (SELECT).
  Click(*picker.Select_Btn(), 0xFFFF00, 0xFFFF00);
  EXPECT_TRUE(picker.IsClosed());
  EXPECT_EQ(Rows(*w.ListBox2()), (std::vector<Row>{{"Only", "only.ogg", "/m/only.ogg"}}));
  EXPECT_EQ(w.CurrentSong, 1);
  // Every read told of the entries' missing media files, once; the
  // entries are loaded all the same.
  const std::string a = "The playlist \"A\": 2 of its media files are missing.";
  const std::string b = "The playlist \"B\": one of its media files is missing.";
  EXPECT_EQ(services.Texts("alert"), (std::vector<std::string>{a, b, b, a, b}));
}

TEST_F(Picker, ARowWhoseReferenceGivesNoFileIsLeftAloneAndItsDeleteIsCaught) {
  WritePlaylist("kept", "Kept\n\n/k\n");
  Window1& w = StartPlayer(false, false, true);
  SelectListWindow& picker = PressLoad(w);
  platform::Listbox& list = *picker.PlayLists();
  ASSERT_EQ(list.ListCount(), 1);
  // Replaces the hidden reference with text that gives no file, so both the click and DELETE meet
  // a missing item.
  list.SetCell(0, 1, "no reference");
  services.Clear();
  ClickRow(list, 0);
  EXPECT_TRUE(services.events.empty());
  EXPECT_EQ(picker.ListData()->Text(), " ");
  Click(*picker.DeleteBtn(), 0xFF8000, 0xBE5B00);
  // Only the developer message is raised; the user hears and sees nothing, and both the row and
  // the file stay.
  EXPECT_EQ(services.Texts("message"), std::vector<std::string>{"NilObject in Delete Playlist."});
  EXPECT_TRUE(services.Texts("alert").empty());
  EXPECT_TRUE(services.Texts("speech").empty());
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_TRUE(fs::exists(PlaylistFolderPath() / "kept"));
}

TEST_F(Picker, ALongPlaylistShowsEveryTitleInOrder) {
  std::string bytes, content;
  for (int i = 0; i < 4321; ++i) {
    bytes += "Title " + std::to_string(i) + "\n\nfile:///nowhere\n";
    content += "Title " + std::to_string(i) + "\n";
  }
  WritePlaylist("long", bytes);
  Window1& w = StartPlayer(false, false, false);
  SelectListWindow& picker = PressLoad(w);
  ClickRow(*picker.PlayLists(), 0);
  EXPECT_EQ(picker.ListData()->Text(), content);
  EXPECT_EQ(picker.DisplayName.size(), 4321u);
  EXPECT_EQ(services.Texts("alert"),
            std::vector<std::string>{"The playlist \"long\": 4321 of its media files are missing."});
}

// The titles of a very long playlist go on appearing after its click; a
// playlist clicked meanwhile shows only its own.
TEST_F(Picker, AVeryLongPlaylistShowsEveryTitleOnceTheWindowHasRun) {
  std::string bytes, content;
  // 25000 entries are more than the click fills in at once; the rest arrive as the event loop
  // runs.
  for (int i = 0; i < 25000; ++i) {
    bytes += "Title " + std::to_string(i) + "\n\n/nowhere\n";
    content += "Title " + std::to_string(i) + "\n";
  }
  WritePlaylist("a very long", bytes);
  WritePlaylist("b short", "Short\n\n/nowhere\n");
  Window1& w = StartPlayer(false, false, false);
  SelectListWindow& picker = PressLoad(w);
  platform::Listbox& list = *picker.PlayLists();
  // Found by name rather than assumed, so the test does not depend on the listing's order.
  const int32_t longRow = list.Cell(0, 0) == "a very long" ? 0 : 1;
  // Turns of the event loop, many more than the titles take.
  const auto run = [] {
    for (int i = 0; i < 100; ++i) testing_support::ProcessEvents();
  };
  ClickRow(list, longRow);
  run();
  EXPECT_EQ(picker.ListData()->Text(), content);
  EXPECT_EQ(picker.DisplayName.size(), 25000u);

  // The long playlist is clicked and then the short one before any events run. Titles still
  // pending from the long read must not reach the short one's content.
  ClickRow(list, longRow);
  ClickRow(list, 1 - longRow);
  run();
  EXPECT_EQ(picker.ListData()->Text(), "Short\n");
  EXPECT_EQ(picker.DisplayName, std::vector<std::string>{"Short"});
}

TEST_F(Picker, SelectBringsTheEntriesInFileOrderUnticked) {
  std::string bytes;
  std::vector<Row> expected;
  // "a.wav" appears twice, so both duplicates and the file's own order must survive the load.
  for (const char* name : {"c.wav", "a.wav", "b.wav", "a.wav"}) {
    const fs::path path = MusicFolderPath() / name;
    WriteBytes(path, SilentWav());
    const std::string ref = platform::FolderItem(path).GetSaveInfo();
    bytes += std::string(name) + "\n" + name + "\n" + ref + "\n";
    // The expected rows leave out the fourth field that AddSongs's ticked row sets, so loaded
    // entries come in unticked.
    expected.push_back({name, name, ref});
  }
  WritePlaylist("mix", bytes);
  Window1& w = StartPlayer(false, false, false);
  SelectListWindow& picker = PressLoad(w);
  ClickRow(*picker.PlayLists(), 0);
  Click(*picker.Select_Btn(), 0xFFFF00, 0xFFFF00);
  EXPECT_EQ(Rows(*w.ListBox2()), expected);
  // Every media file exists, so reading and loading raise no alert, speech or message.
  EXPECT_TRUE(services.events.empty());
}

TEST_F(Picker, DeleteRemovesTheFileAndItsRowOnlyOnceTheFileIsGone) {
  WritePlaylist("gone", "Gone\n\n/g\n");
  WritePlaylist("keep", "Keep\n\n/k\n");
  // Created empty only to take a row in the listing; it is later replaced by a non-empty folder,
  // which cannot be removed.
  WritePlaylist("stuck", "");
  Window1& w = StartPlayer(false, false, true);
  SelectListWindow& picker = PressLoad(w);
  platform::Listbox& list = *picker.PlayLists();
  ClickRow(list, 0);
  services.Clear();
  Click(*picker.DeleteBtn(), 0xFF8000, 0xBE5B00);
  EXPECT_FALSE(fs::exists(PlaylistFolderPath() / "gone"));
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Cell(0, 0), "keep");
  // The content area and the entries still hold the deleted playlist.
  EXPECT_EQ(picker.ListData()->Text(), "Gone\n");
  EXPECT_TRUE(services.events.empty());

  // Deleted behind the picker's back: nothing happens, the row stays.
  fs::remove(PlaylistFolderPath() / "keep");
  // After the first delete the rows are "keep" (0) and "stuck" (1); "keep" is already gone from
  // disk.
  list.SetListIndex(0);
  Click(*picker.DeleteBtn(), 0xFF8000, 0xBE5B00);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_TRUE(services.events.empty());

  // A file that the file system does not let go is reported and kept.
  fs::remove(PlaylistFolderPath() / "stuck");
  // A folder with something inside makes the delete fail with ENOTEMPTY, whose system text appears
  // in the alert.
  fs::create_directories(PlaylistFolderPath() / "stuck" / "inside");
  list.SetListIndex(1);
  Click(*picker.DeleteBtn(), 0xFF8000, 0xBE5B00);
  EXPECT_EQ(list.ListCount(), 2);
  EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"I'm unable to delete this playlist."});
  EXPECT_EQ(services.Texts("alert"),
            std::vector<std::string>{"Unable to delete the playlist \"stuck\": " +
                                     std::string(std::strerror(ENOTEMPTY)) + "."});
}

TEST_F(Picker, DamagedPlaylistsAreReadAsFarAsTheyCanBeAndReportedOnce) {
  const std::string song = (MusicFolderPath() / "song.wav").string();
  WriteBytes(song, SilentWav());
  struct Case {
    const char* name;
    std::string bytes;
    std::string content;
    std::string shown;
    std::string spoken;
  };
  // latin: byte E9 becomes the replacement character. lost: two locations are missing, which is
  // the only case with its own spoken line. empty: no entries. short: B lacks its location and so
  // counts as missing, while A's song exists.
  const std::vector<Case> cases{
      {"latin", "Caf\xE9\nx\n" + song + "\n", "Caf\xEF\xBF\xBD\n",
       "The playlist \"latin\" is damaged: some of its text is not UTF-8. What could be read is listed.",
       "This playlist is damaged."},
      {"lost", "A\na\n/nowhere/a.mp3\nB\nb\n/nowhere/b.mp3\n", "A\nB\n",
       "The playlist \"lost\": 2 of its media files are missing.",
       "Some of the music in this playlist is missing."},
      {"empty", "", "",
       "The playlist \"empty\" is damaged: it holds no entries. What could be read is listed.",
       "This playlist is damaged."},
      {"short", "A\na\n" + song + "\nB\nb\n", "A\nB\n",
       "The playlist \"short\" is damaged: its last entry is incomplete; and one of its media files is "
       "missing. What could be read is listed.",
       "This playlist is damaged."},
  };
  for (const Case& c : cases) WritePlaylist(c.name, c.bytes);
  Window1& w = StartPlayer(false, false, true);
  SelectListWindow& picker = PressLoad(w);
  platform::Listbox& list = *picker.PlayLists();
  for (const Case& c : cases) {
    int32_t row = 0;
    while (list.Cell(row, 0) != c.name) ++row;
    services.Clear();
    ClickRow(list, row);
    EXPECT_EQ(picker.ListData()->Text(), c.content) << c.name;
    EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{c.shown}) << c.name;
    EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{c.spoken}) << c.name;
  }
  // SELECT takes what the last click read ("short"), without telling again.
  services.Clear();
  Click(*picker.Select_Btn(), 0xFFFF00, 0xFFFF00);
  EXPECT_TRUE(services.events.empty());
  // B's incomplete entry is loaded with an empty location, exactly as it was read.
  EXPECT_EQ(Rows(*w.ListBox2()), (std::vector<Row>{{"A", "a", song}, {"B", "b", ""}}));
}

TEST_F(Picker, AHugeDamagedPlaylistIsReadUpToItsLimitWithNothingBeforeItLost) {
  // Entries of 120,014 bytes (long file names and locations), one title not
  // UTF-8, far past the size that is read: every whole entry before the
  // limit comes back in order, the one the limit cuts does not.
  const std::string longName(60000, 'f'), longLocation = "/nowhere/" + std::string(59991, 'l');
  std::string bytes, content;
  std::vector<std::string> titles;
  for (int i = 0; i < 900; ++i) {
    char title[16];
    std::snprintf(title, sizeof title, "Title %05d", i);
    // Only the fourth entry's title carries the byte that is not UTF-8, making it one byte longer
    // than the others.
    bytes += std::string(title) + (i == 3 ? "\xE9" : "") + "\n" + longName + "\n" + longLocation + "\n";
    titles.push_back(i == 3 ? std::string(title) + "\xEF\xBF\xBD" : title);
  }
  // The number of whole entries that fit below kMaxBytes. The entry the limit cuts through is
  // dropped, not kept in part.
  const size_t kept = (playlistformat::kMaxBytes - 1) / 120014;
  titles.resize(kept);
  for (const std::string& title : titles) content += title + "\n";
  WritePlaylist("huge", bytes);
  Window1& w = StartPlayer(false, false, true);
  SelectListWindow& picker = PressLoad(w);
  ClickRow(*picker.PlayLists(), 0);
  EXPECT_EQ(picker.DisplayName, titles);
  // The 60,000-byte names and locations come back whole, not cut.
  EXPECT_EQ(picker.Name, std::vector<std::string>(kept, longName));
  EXPECT_EQ(picker.Location, std::vector<std::string>(kept, longLocation));
  EXPECT_EQ(picker.ListData()->Text(), content);
  EXPECT_EQ(services.Texts("alert"),
            std::vector<std::string>{"The playlist \"huge\" is damaged: some of its text is not UTF-8; it is too "
                                     "large, so only its beginning was read; and " +
                                     std::to_string(kept) +
                                     " of its media files are missing. What could be read is listed."});
  EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"This playlist is damaged."});
}

TEST_F(Picker, ItemsThatAreNoFilesNeverHangAndLeaveTheEntriesAlone) {
  WritePlaylist("good", "Good\n\n/g\n");
  fs::create_directories(PlaylistFolderPath() / "folder");
  // A FIFO with no writer: the test expects reading it to fail rather than block.
  ASSERT_EQ(::mkfifo((PlaylistFolderPath() / "pipe").c_str(), 0600), 0);
  Window1& w = StartPlayer(false, false, false);
  SelectListWindow& picker = PressLoad(w);
  platform::Listbox& list = *picker.PlayLists();
  // The listing holds folder, good and pipe, in that order, as the row comments show.
  ASSERT_EQ(list.ListCount(), 3);
  ClickRow(list, 1);  // good
  services.Clear();
  ClickRow(list, 0);  // folder
  ClickRow(list, 2);  // pipe
  EXPECT_EQ(services.Texts("alert"), (std::vector<std::string>{"The playlist \"folder\" cannot be read.",
                                                               "The playlist \"pipe\" cannot be read."}));
  // A failed read leaves the content of the last good click in place.
  EXPECT_EQ(picker.ListData()->Text(), "Good\n");
  // SELECT on the pipe loads nothing; the failure was told at the click.
  services.Clear();
  // SELECT reads the last clicked item again; it fails, so the picker stays open and nothing is
  // loaded.
  Click(*picker.Select_Btn(), 0xFFFF00, 0xD8BE00);
  EXPECT_FALSE(picker.IsClosed());
  EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{"The playlist \"pipe\" cannot be read."});
  EXPECT_EQ(w.ListBox2()->ListCount(), 0);

  // A playlist deleted behind the picker's back: a click changes nothing,
  // and SELECT says it is gone.
  Click(*picker.Cancel_Btn(), 0xFF0000, 0x800000);
  // Opened after Cancel, this picker lists the folder anew, while "good" still exists.
  SelectListWindow& fresh = PressLoad(w);
  fs::remove(PlaylistFolderPath() / "good");
  services.Clear();
  // The click on the now-missing "good" raises nothing and leaves the content blank; only SELECT
  // reports it.
  ClickRow(*fresh.PlayLists(), 1);
  EXPECT_TRUE(services.events.empty());
  EXPECT_EQ(fresh.ListData()->Text(), " ");
  Click(*fresh.Select_Btn(), 0xFFFF00, 0xD8BE00);
  EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{"The playlist \"good\" cannot be found."});
  EXPECT_EQ(w.ListBox2()->ListCount(), 0);
}

TEST_F(Picker, StripedRowsAndTheGreyFrameAtAnySize) {
  for (const char* name : {"a", "b", "c"}) WritePlaylist(name, "t\n\n/t\n");
  Window1& w = StartPlayer(false, false, false);
  SelectListWindow& picker = PressLoad(w);
  // A size smaller than the controls' own extent, so the controls reach past the right and bottom
  // edges.
  picker.SetContentSize(600, 300);
  QImage picture = picker.Content()->grab().toImage();
  const auto at = [&](int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; };
  // The controls that now reach past the edges lie above the frame.
  for (const QPoint corner : {QPoint(0, 0), QPoint(599, 0), QPoint(599, 30), QPoint(0, 299), QPoint(10, 299)})
    EXPECT_EQ(at(corner.x(), corner.y()), 0x555555u) << corner.x() << "," << corner.y();
  // One pixel inside the corner, the frame colour gives way to the background.
  EXPECT_EQ(at(1, 1), 0x000000u);
  // Controls stay where they are.
  EXPECT_EQ(picker.ListData()->geometry(), QRect(433, 42, 424, 300));
  picker.SetContentSize(877, 399);
  picture = picker.Content()->grab().toImage();
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(at(20 + 380, 42 + 1 + row * 20 + 10), row % 2 == 0 ? 0x444444u : 0x545454u) << row;
}

TEST_F(Picker, ANewUserBuildsSavesLoadsPlaysAndDeletesAPlaylist) {
  WriteBytes(MusicFolderPath() / "one.wav", SilentWav());
  WriteBytes(MusicFolderPath() / "two.wav", SilentWav());
  // The media list starts with the two songs just written, which the editor then offers as its
  // master list.
  Window1& w = StartPlayer(false, true, false);
  ASSERT_EQ(w.ListBox2()->ListCount(), 2);

  Click(*w.MakeList_Btn(), 0x80FF00, 0x408000);
  ListsWindow& editor = *ListsWindow::IfOpen();
  ASSERT_EQ(Titles(*editor.MasterListbox()), (std::vector<std::string>{"one.wav", "two.wav"}));
  // Only the second song is ticked before Add, so "Mine" holds just "two.wav".
  editor.MasterListbox()->SetCellCheck(1, 0, true);
  Click(*editor.Add_Btn(), 0x80FF00, 0x408000);
  editor.playlistname()->SetText("Mine");
  Click(*editor.Save_btn(), 0x80FF00, 0x408000);
  Click(*editor.close_btn(), 0xFF0000, 0x800000);

  SelectListWindow& picker = PressLoad(w);
  ASSERT_EQ(picker.PlayLists()->ListCount(), 1);
  EXPECT_EQ(picker.PlayLists()->Cell(0, 0), "Mine");
  ClickRow(*picker.PlayLists(), 0);
  EXPECT_EQ(picker.ListData()->Text(), "two.wav\n");
  Click(*picker.Select_Btn(), 0xFFFF00, 0xFFFF00);
  EXPECT_EQ(Titles(*w.ListBox2()), std::vector<std::string>{"two.wav"});

  // Press must report that it was taken; the release then starts playback, which leaves a
  // SoundTrack.
  ASSERT_TRUE(w.PlayBtn()->Press(1, 1));
  w.PlayBtn()->Release(1, 1);
  EXPECT_NE(w.SoundTrack, nullptr);
  EXPECT_TRUE(services.events.empty());

  SelectListWindow& again = PressLoad(w);
  // Selected without a click, DELETE still removes both the row and the file, silently.
  again.PlayLists()->SetListIndex(0);
  Click(*again.DeleteBtn(), 0xFF8000, 0xBE5B00);
  EXPECT_EQ(again.PlayLists()->ListCount(), 0);
  EXPECT_FALSE(fs::exists(PlaylistFolderPath() / "Mine"));
  EXPECT_TRUE(services.events.empty());
}

}  // namespace
