// The playlist editor: opened by MAKE, its music list filled from the
// scanners, the keys that build the playlist, and SAVE with its checks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <QPixmap>

#include "PlaylistTestSupport.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/TextField.h"
#include "platform/files/FolderItem.h"
#include "playlists/ListsWindow.h"
#include "playlists/SelectListWindow.h"

namespace {

using namespace playlist_test;
using platform::Color;

// Clicks MAKE on the main window and hands back the editor the click left open, as a reference, so
// callers can compare it by address with ListsWindow::Instance().
ListsWindow& PressMake(Window1& w) {
  Click(*w.MakeList_Btn(), 0x80FF00, 0x408000);
  ListsWindow* editor = ListsWindow::IfOpen();
  EXPECT_NE(editor, nullptr);
  return *editor;
}

// The music list stores a folder song's location in this save-info form, as the expected rows of
// the scanning test show.
std::string Ref(const fs::path& path) { return platform::FolderItem(path).GetSaveInfo(); }

class Editor : public PlaylistWindowTest {};

// Instance() builds the editor hidden, before any MAKE; the MAKE click then shows that same
// object. Equal minimum and maximum sizes hold the window at 863 by 406.
TEST_F(Editor, MakeShowsTheEditorBuiltHiddenAtItsDesignSize) {
  Window1& w = StartPlayer(false, false, false);
  EXPECT_EQ(ListsWindow::IfOpen(), nullptr);
  ListsWindow& editor = ListsWindow::Instance();
  EXPECT_FALSE(editor.isVisible());
  ListsWindow& shown = PressMake(w);
  EXPECT_EQ(&shown, &editor);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.Width(), 863);
  EXPECT_EQ(editor.Height(), 406);
  EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
  EXPECT_EQ(editor.Title(), " ");
  EXPECT_EQ(editor.BackColor(), Color::FromHex(0x000000));

  struct Place {
    QWidget* control;
    QRect rect;
  };
  // Each rect is x, y, width and height; the streamed corner names the control when one is out of
  // place.
  for (const Place& p : {Place{editor.MasterListbox(), {16, 52, 380, 300}},
                         Place{editor.PlayListbox(), {463, 56, 380, 300}},
                         Place{editor.playlistname(), {516, 31, 327, 22}},
                         Place{editor.Reset_btn(), {290, 358, 44, 36}},
                         Place{editor.Add_Btn(), {352, 358, 44, 36}},
                         Place{editor.Clear_btn(), {463, 362, 44, 36}},
                         Place{editor.Delete_Btn(), {521, 362, 44, 36}},
                         Place{editor.close_btn(), {741, 362, 44, 36}},
                         Place{editor.Save_btn(), {799, 362, 44, 36}},
                         Place{editor.StaticText7(), {523, 365, 42, 36}}}) {
    ASSERT_NE(p.control, nullptr);
    EXPECT_EQ(p.control->geometry(), p.rect) << p.rect.x() << "," << p.rect.y();
  }
  struct Caption {
    platform::Label* label;
    const char* text;
    Color color;
    double size;
    const char* font;
  };
  // black is a default-constructed Color.
  const Color white = Color::FromHex(0xFFFFFF), black;
  // The captions with "\r" are compared as set, so the labels keep the carriage return rather than
  // turning it into "\n".
  for (const Caption& c : {Caption{editor.StaticText1(), "Music List", white, 14, "Arial"},
                           Caption{editor.StaticText2(), "Playlist", white, 14, "Arial"},
                           Caption{editor.StaticText3(), "Name:", white, 14, "Arial"},
                           Caption{editor.Closetxt(), "CLOSE", black, 11, "System"},
                           Caption{editor.StaticText7(), "DEL\rSELECT", black, 11, "System"},
                           Caption{editor.StaticText9(), "ADD", black, 11, "System"},
                           Caption{editor.StaticText11(), "RESET", black, 11, "System"},
                           Caption{editor.StaticText13(), "CLEAR\rALL", black, 11, "System"},
                           Caption{editor.StaticText10(), "SAVE", black, 11, "System"}}) {
    EXPECT_EQ(c.label->Text(), c.text);
    EXPECT_EQ(c.label->TextColor(), c.color) << c.text;
    EXPECT_EQ(c.label->TextSize(), c.size) << c.text;
    EXPECT_EQ(c.label->TextFont(), c.font) << c.text;
  }
  // PushButton1 is hidden and disabled but still carries its caption.
  EXPECT_FALSE(editor.PushButton1()->Visible());
  EXPECT_FALSE(editor.PushButton1()->Enabled());
  EXPECT_EQ(editor.PushButton1()->Caption(), "Selectall");
  EXPECT_FALSE(editor.MasterListbox()->EnableDragReorder());
  EXPECT_TRUE(editor.PlayListbox()->EnableDragReorder());
  EXPECT_EQ(editor.MasterListbox()->TextSize(), 14);
  // Column 0 of the music list holds the check boxes that SetCellCheck and CellCheck work on in
  // the later tests.
  EXPECT_EQ(editor.MasterListbox()->ColumnType(0), platform::Listbox::kTypeCheckBox);
  EXPECT_EQ(editor.PlayListbox()->ColumnWidths(), "7%,93%");
}

// Flattens the window's connections into "control.event" strings, in the order Connections() gives
// them.
std::vector<std::string> ConnectedEvents(const platform::Window& window) {
  std::vector<std::string> events;
  for (const platform::Window::Connection& c : window.Connections()) events.push_back(c.control + "." + c.event);
  return events;
}

TEST_F(Editor, TheKeyboardStartsInTheNameField) {
  Window1& w = StartPlayer(false, false, false);
  ListsWindow& editor = PressMake(w);
  // Lets the queued activation and focus changes run before focus is checked.
  testing_support::ProcessEvents();
  // The keyboard focus belongs to the QLineEdit inside the name field, not to the field itself.
  auto* field = editor.playlistname()->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(QApplication::activeWindow(), &editor);
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_TRUE(field->hasFocus());
}

TEST_F(Editor, EveryHandlerIsConnectedInCreationOrder) {
  StartPlayer(false, false, false);
  // The lists are compared in order, so a handler connected out of turn fails the test; every
  // button connects MouseUp before MouseDown. No MAKE is pressed: both windows' handlers exist
  // once Instance() has built them.
  EXPECT_EQ(ConnectedEvents(ListsWindow::Instance()),
            (std::vector<std::string>{
                "MasterListbox.CellBackgroundPaint", "MasterListbox.CellTextPaint",
                "PlayListbox.CellBackgroundPaint", "PlayListbox.CellTextPaint", "PlayListbox.KeyDown",
                "PlayListbox.CellClick", "PushButton1.Action", "close_btn.MouseUp", "close_btn.MouseDown",
                "Delete_Btn.MouseUp", "Delete_Btn.MouseDown", "Add_Btn.MouseUp", "Add_Btn.MouseDown",
                "Reset_btn.MouseUp", "Reset_btn.MouseDown", "Clear_btn.MouseUp", "Clear_btn.MouseDown",
                "Save_btn.MouseUp", "Save_btn.MouseDown"}));
  EXPECT_EQ(ConnectedEvents(SelectListWindow::Instance()),
            (std::vector<std::string>{"PlayLists.CellBackgroundPaint", "PlayLists.CellTextPaint",
                                      "PlayLists.CellClick", "Select_Btn.MouseUp", "Select_Btn.MouseDown",
                                      "Cancel_Btn.MouseUp", "Cancel_Btn.MouseDown", "DeleteBtn.MouseUp",
                                      "DeleteBtn.MouseDown"}));
}

TEST_F(Editor, MakeAgainKeepsThePlaylistAndCloseStartsOver) {
  Window1& w = StartPlayer(false, false, false);
  ListsWindow& editor = PressMake(w);
  AddSongs(*editor.PlayListbox(), {{"kept", "", "/k"}});
  editor.playlistname()->SetText("draft");
  // A second MAKE while the editor is open returns it untouched, rows and name included.
  EXPECT_EQ(&PressMake(w), &editor);
  EXPECT_EQ(Titles(*editor.PlayListbox()), std::vector<std::string>{"kept"});

  Click(*editor.close_btn(), 0xFF0000, 0x800000);
  // CLOSE closes the window, so the next MAKE builds a fresh editor with an empty playlist and an
  // empty name.
  EXPECT_TRUE(editor.IsClosed());
  ListsWindow& fresh = PressMake(w);
  EXPECT_EQ(fresh.PlayListbox()->ListCount(), 0);
  EXPECT_EQ(fresh.playlistname()->Text(), "");
  // Neither building nor closing the editor writes a playlist folder.
  EXPECT_FALSE(fs::exists(PlaylistFolderPath()));
}

TEST_F(Editor, TheMusicListHoldsTheScannedSongsSortedLikeTheMediaList) {
  // The library lists Zed before Alpha, and the music folder holds a file in a subfolder and a
  // .txt file.
  WriteBytes(ITunesLibraryPath(), ITunesLibrary({{"Band", "Zed", "file://localhost/m/z.mp3"},
                                                 {"Band", "Alpha", "file://localhost/m/a.mp3"}}));
  for (const char* name : {"b song.mp3", "a song.ogg", "notes.txt", "sub/c song.wav"})
    WriteBytes(MusicFolderPath() / name, "x");
  Window1& w = StartPlayer(true, true, false);
  // iTunes rows come first, in library order, as "artist - title" with an empty second column and
  // the URL. The folder songs follow, sorted by file name across subfolders, with notes.txt left
  // out; each has its file name in both of the first two columns and its save info in the third.
  const std::vector<Row> expected{
      {"Band - Zed", "", "file://localhost/m/z.mp3"},
      {"Band - Alpha", "", "file://localhost/m/a.mp3"},
      {"a song.ogg", "a song.ogg", Ref(MusicFolderPath() / "a song.ogg")},
      {"b song.mp3", "b song.mp3", Ref(MusicFolderPath() / "b song.mp3")},
      {"c song.wav", "c song.wav", Ref(MusicFolderPath() / "sub" / "c song.wav")},
  };
  EXPECT_EQ(Rows(*PressMake(w).MasterListbox()), expected);
  // A full scan raises no speech, message or alert.
  EXPECT_TRUE(services.events.empty());

  // With both scans off the list stays empty.
  testing_support::CloseAllWindows();
  // Clearing both globals before a new editor is built leaves its music list empty, so the scans
  // follow the globals as they stand when the editor is created.
  GLOBE::ScaniTunes = GLOBE::ScanVORN = false;
  EXPECT_EQ(ListsWindow::Instance().MasterListbox()->ListCount(), 0);
  EXPECT_TRUE(services.events.empty());
}

TEST_F(Editor, EveryNewEditorTellsOfAMissingITunesLibraryAndGoesOn) {
  WriteBytes(MusicFolderPath() / "song.mp3", "x");
  Window1& w = StartPlayer(true, true, true);
  const std::string text = "Unable to find iTunes XML. Music from iTunes will not be loaded";
  // Runs twice to show that the warning comes with every newly built editor, not only the first
  // one.
  for (int time = 1; time <= 2; ++time) {
    services.Clear();
    ListsWindow& editor = PressMake(w);
    // The one text is both spoken and shown as a message, and the folder song still fills the
    // music list.
    EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{text});
    EXPECT_EQ(services.Texts("message"), std::vector<std::string>{text});
    EXPECT_EQ(Titles(*editor.MasterListbox()), std::vector<std::string>{"song.mp3"});
    // Shown again while open: nothing is scanned anew.
    services.Clear();
    // Showing an open editor again scans nothing, so no new warning appears.
    PressMake(w);
    EXPECT_TRUE(services.events.empty());
    // Closing makes the next round build a new editor.
    Click(*editor.close_btn(), 0xFF0000, 0x800000);
  }
}

TEST_F(Editor, AMissingMusicFolderIsSpokenAndShownAndTheITunesRowsStay) {
  WriteBytes(ITunesLibraryPath(), ITunesLibrary({{"Band", "Song", "file://localhost/m/s.mp3"}}));
  Window1& w = StartPlayer(true, true, true);
  // The player made the music folder at its start; it has gone since.
  fs::remove_all(MusicFolderPath());
  services.Clear();
  ListsWindow& editor = PressMake(w);
  // The spoken and the shown texts differ; the iTunes row still loads, and the editor does not
  // make the folder again.
  EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"I'm unable to locate my music folder."});
  EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{"Unable to locate VORN music folder."});
  EXPECT_EQ(Titles(*editor.MasterListbox()), std::vector<std::string>{"Band - Song"});
  EXPECT_FALSE(fs::exists(MusicFolderPath()));
}

TEST_F(Editor, AddResetDeleteSelectAndClearAll) {
  Window1& w = StartPlayer(false, false, false);
  ListsWindow& editor = PressMake(w);
  platform::Listbox& master = *editor.MasterListbox();
  platform::Listbox& playlist = *editor.PlayListbox();
  AddSongs(master, {{"A", "a.mp3", "/a"}, {"B", "b.mp3", "/b"}, {"C", "", "file:///c"}});
  editor.playlistname()->SetText("kept");

  // With nothing checked, ADD copies nothing.
  Click(*editor.Add_Btn(), 0x80FF00, 0x408000);
  EXPECT_EQ(playlist.ListCount(), 0);
  master.SetCellCheck(0, 0, true);
  master.SetCellCheck(2, 0, true);
  // ADD copies the checked rows in music-list order on each click, so two clicks give duplicates,
  // and the checks stay set afterwards.
  Click(*editor.Add_Btn(), 0x80FF00, 0x408000);
  Click(*editor.Add_Btn(), 0x80FF00, 0x408000);
  const Row a{"A", "a.mp3", "/a"}, c{"C", "", "file:///c"};
  // Rows compares all three columns, so the copies must match their source exactly.
  EXPECT_EQ(Rows(playlist), (std::vector<Row>{a, c, a, c}));
  EXPECT_TRUE(master.CellCheck(0, 0) && master.CellCheck(2, 0));

  // RESET clears only the music-list checks; the playlist keeps its four rows.
  Click(*editor.Reset_btn(), 0xFF8000, 0xBE5B00);
  EXPECT_FALSE(master.CellCheck(0, 0) || master.CellCheck(1, 0) || master.CellCheck(2, 0));
  EXPECT_EQ(playlist.ListCount(), 4);

  // With no playlist row checked, DEL SELECT removes nothing.
  Click(*editor.Delete_Btn(), 0xFFFF00, 0xD8BE00);
  EXPECT_EQ(playlist.ListCount(), 4);
  playlist.SetCellCheck(1, 0, true);
  playlist.SetCellCheck(2, 0, true);
  Click(*editor.Delete_Btn(), 0xFFFF00, 0xD8BE00);
  // Rows 1 and 2 of [a, c, a, c] are c and a, so deleting them leaves [a, c].
  EXPECT_EQ(Rows(playlist), (std::vector<Row>{a, c}));

  // CLEAR ALL empties only the playlist; the music list and the typed name stay.
  Click(*editor.Clear_btn(), 0xFFFFFF, 0x999999);
  EXPECT_EQ(playlist.ListCount(), 0);
  EXPECT_EQ(master.ListCount(), 3);
  EXPECT_EQ(editor.playlistname()->Text(), "kept");
  EXPECT_TRUE(services.events.empty());
}

TEST_F(Editor, TheDeleteKeysRemoveOnlyTheSelectedPlaylistRow) {
  Window1& w = StartPlayer(false, false, false);
  ListsWindow& editor = PressMake(w);
  platform::Listbox& playlist = *editor.PlayListbox();
  // Row A is checked, yet the keys act on the selected row, and the check neither protects A nor
  // removes it.
  AddSongs(playlist, {{"A", "", "/a", true}, {"B", "", "/b"}, {"C", "", "/c"}, {"D", "", "/d"}});
  // Without a selected row nothing goes.
  EXPECT_FALSE(playlist.KeyDown(playlist, "\x7F"));
  EXPECT_EQ(playlist.ListCount(), 4);
  playlist.SetListIndex(1);
  // With row 1 selected, backspace removes B, leaving A, C, D. KeyDown returns false even when it
  // removes a row.
  EXPECT_FALSE(playlist.KeyDown(playlist, "\x08"));
  // Index 2 is now D; "x" does nothing and delete then removes D.
  playlist.SetListIndex(2);
  EXPECT_FALSE(playlist.KeyDown(playlist, "x"));
  EXPECT_FALSE(playlist.KeyDown(playlist, "\x7F"));
  EXPECT_EQ(Titles(playlist), (std::vector<std::string>{"A", "C"}));
  // The music list has no key handler at all.
  EXPECT_FALSE(editor.MasterListbox()->KeyDown);
}

// Records the SAVE key's colour whenever an alert is up.
class KeyColourAtAlert : public testing_support::RecordingServices {
 public:
  void CautionAlert(const std::string& message, const std::string& caption) override {
    // The colour is read when the alert is raised, before the base recorder logs the alert, so
    // Texts("alert") still sees it.
    if (auto* editor = ListsWindow::IfOpen()) colours.push_back(editor->Save_btn()->FillColor());
    RecordingServices::CautionAlert(message, caption);
  }
  // One colour per alert, in the order the alerts came.
  std::vector<Color> colours;
};

TEST_F(Editor, SaveChecksThePlaylistAndItsNameFirstAndWritesNothingThen) {
  Window1& w = StartPlayer(false, false, true);
  ListsWindow& editor = PressMake(w);
  const std::string refused =
      "Please choose another name for the playlist: a name may not contain \"/\", may not start with "
      "\".\" and may not be only blanks.";
  struct Case {
    bool rows;
    std::string name;
    std::string shown;
    bool spoken;
  };
  // The empty-playlist check runs before the name checks, so "/" with no rows still gets the
  // add-music text, which ends in a blank. An empty name has its own unspoken text; blank-only
  // names, names with "/" and names starting with "." are refused and spoken.
  const std::vector<Case> cases{
      {false, "", "Please add music to the playlist before trying to save. ", false},
      {false, "/", "Please add music to the playlist before trying to save. ", false},
      {true, "", "Please enter a name for playlist before trying to save.", false},
      {true, " ", refused, true},
      {true, " \t ", refused, true},
      {true, "a/b", refused, true},
      {true, "../up", refused, true},
      {true, ".", refused, true},
      {true, "..", refused, true},
      {true, ".hidden", refused, true},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so the alerts, speech and colours of each case are counted on
    // their own.
    KeyColourAtAlert recorder;
    editor.PlayListbox()->DeleteAllRows();
    if (c.rows) AddSongs(*editor.PlayListbox(), {{"A", "a.mp3", "/a"}});
    editor.playlistname()->SetText(c.name);
    Click(*editor.Save_btn(), 0x80FF00, 0x408000);
    EXPECT_EQ(recorder.Texts("alert"), std::vector<std::string>{c.shown}) << c.name;
    // Exactly one alert per case, raised while the key's fill is 0x80FF00, the first colour given
    // to Click.
    EXPECT_EQ(recorder.colours, std::vector<Color>{Color::FromHex(0x80FF00)}) << c.name;
    EXPECT_EQ(recorder.Texts("speech"),
              c.spoken ? std::vector<std::string>{"Please choose another name for the playlist."}
                       : std::vector<std::string>{})
        << c.name;
  }
  // No refused save makes any folder, not even the one that holds the playlist folder.
  EXPECT_FALSE(fs::exists(PlaylistFolderPath().parent_path()));
}

TEST_F(Editor, SaveWritesTheRowsInTheirOrderUnderTheNameAsTyped) {
  Window1& w = StartPlayer(false, false, true);
  ListsWindow& editor = PressMake(w);
  AddSongs(*editor.PlayListbox(), {{"Band - Song", "", "file://localhost/Users/x/a%20b.mp3"},
                                   {"b.ogg", "b.ogg", "/home/x/b.ogg"},
                                   {"odd", "odd", "/x\ny\rz\r\n"}});
  // The playlist as the user dragged it into order.
  editor.PlayListbox()->MoveRow(2, 0);
  editor.playlistname()->SetText("Road trip ");
  Click(*editor.Save_btn(), 0x80FF00, 0x408000);
  EXPECT_TRUE(services.events.empty());
  // The first save on a new account makes the folders on the way.
  EXPECT_EQ(ReadBytes(PlaylistFolderPath() / "Road trip "),
            "odd\nodd\n/x y  z   \n"
            "Band - Song\n\nfile://localhost/Users/x/a%20b.mp3\n"
            "b.ogg\nb.ogg\n/home/x/b.ogg\n");
  // Saving leaves the rows and the name in the editor.
  EXPECT_EQ(editor.PlayListbox()->ListCount(), 3);
  EXPECT_EQ(editor.playlistname()->Text(), "Road trip ");

  // Saved again changed, under the same name: one file with the new rows;
  // without the blank: another file.
  editor.PlayListbox()->RemoveRow(0);
  editor.PlayListbox()->RemoveRow(0);
  Click(*editor.Save_btn(), 0x80FF00, 0x408000);
  editor.playlistname()->SetText("Road trip");
  Click(*editor.Save_btn(), 0x80FF00, 0x408000);
  // The second save to "Road trip " replaced the whole file, and "Road trip" is a file of its own.
  EXPECT_EQ(ReadBytes(PlaylistFolderPath() / "Road trip "), "b.ogg\nb.ogg\n/home/x/b.ogg\n");
  EXPECT_EQ(ReadBytes(PlaylistFolderPath() / "Road trip"), "b.ogg\nb.ogg\n/home/x/b.ogg\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(PlaylistFolderPath()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // The sorted names show exactly two files in the folder.
  EXPECT_EQ(names, (std::vector<std::string>{"Road trip", "Road trip "}));
  EXPECT_TRUE(services.events.empty());
}

TEST_F(Editor, ASaveThatCannotWriteSaysSoAndLeavesWhatWasThere) {
  Window1& w = StartPlayer(false, false, true);
  ListsWindow& editor = PressMake(w);
  AddSongs(*editor.PlayListbox(), {{"A", "a.mp3", "/a"}});
  const fs::path vorn = PlaylistFolderPath().parent_path();
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::string name;
    std::string shown;
    // What stood in the way is still there.
    std::function<bool()> unchanged;
  };
  // Returns a check that captures the path by value and holds while the blocking file still has
  // its text.
  const auto inTheWay = [](const fs::path& path) {
    return [path] { return ReadBytes(path) == "in the way"; };
  };
  // A file where VORN or Playlists should be gives codes S1 and S2. A folder of the playlist's
  // name, or a 300-character name, gives the system's error text for EISDIR or ENAMETOOLONG after
  // the quoted name.
  const std::vector<Case> cases{
      {"a file named VORN", [&] { WriteBytes(vorn, "in the way"); }, "x", "Unable to save playlist.  (S1)",
       inTheWay(vorn)},
      {"a file named Playlists", [&] { WriteBytes(PlaylistFolderPath(), "in the way"); }, "x",
       "Unable to save playlist.  (S2)", inTheWay(PlaylistFolderPath())},
      {"a folder of the name", [&] { fs::create_directories(PlaylistFolderPath() / "x" / "y"); }, "x",
       "Unable to save playlist \"x\": " + std::string(std::strerror(EISDIR)) + ".",
       [&] { return fs::is_directory(PlaylistFolderPath() / "x" / "y"); }},
      {"a name too long", [] {}, std::string(300, 'n'),
       "Unable to save playlist \"" + std::string(300, 'n') + "\": " + std::strerror(ENAMETOOLONG) + ".",
       [&] { return fs::is_empty(PlaylistFolderPath()); }},
  };
  for (const Case& c : cases) {
    std::error_code ignored;
    // The error_code form lets a VORN that is already gone pass without throwing.
    fs::remove_all(vorn, ignored);
    c.arrange();
    services.Clear();
    editor.playlistname()->SetText(c.name);
    Click(*editor.Save_btn(), 0x80FF00, 0x408000);
    EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{c.shown}) << c.what;
    // Every failure speaks the same short sentence, whatever the shown text.
    EXPECT_EQ(services.Texts("speech"), std::vector<std::string>{"Unable to save playlist."}) << c.what;
    EXPECT_TRUE(c.unchanged()) << c.what;
  }
}

TEST_F(Editor, StripedRowsAndTheGreyFrame) {
  Window1& w = StartPlayer(false, false, false);
  ListsWindow& editor = PressMake(w);
  AddSongs(*editor.MasterListbox(), {{"A", "", "/a"}, {"B", "", "/b"}, {"C", "", "/c"}});
  const QImage picture = editor.Content()->grab().toImage();
  // The mask drops the alpha byte so pixels compare as plain RGB.
  const auto at = [&](int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; };
  // The window's four corners and the middles of its edges all belong to the 0x555555 frame.
  for (const QPoint corner : {QPoint(0, 0), QPoint(862, 0), QPoint(0, 405), QPoint(862, 405), QPoint(400, 0),
                              QPoint(0, 200), QPoint(862, 200), QPoint(400, 405)})
    EXPECT_EQ(at(corner.x(), corner.y()), 0x555555u) << corner.x() << "," << corner.y();
  // One pixel in from the frame, the black window background shows.
  EXPECT_EQ(at(1, 1), 0x000000u);
  // Row slots of 20 pixels from the list's top, sampled at the right end of
  // the title column, where no text reaches.
  const int x = 16 + 360, top = 52 + 1;
  // Slots 3 and 4 hold no song yet still alternate 0x444444 and 0x545454, so the stripes fill
  // empty slots as well as rows.
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(at(x, top + row * 20 + 10), row % 2 == 0 ? 0x444444u : 0x545454u) << row;
}

}  // namespace
