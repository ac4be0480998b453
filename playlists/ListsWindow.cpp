/*
 * The playlist editor window builds its controls from layout rows and connects each control's
 * handlers by name as soon as that control exists. On open, the enabled scanners fill the music
 * list, which is then sorted. The round keys move ticked rows from the music list into the
 * playlist and take rows off again. SAVE checks the playlist and its name, makes the folders it
 * needs and writes one title, file name and location per row. Handlers that let the event loop run
 * hold a QPointer to the window, list or key, because any of these can be destroyed meanwhile.
 */
#include "playlists/ListsWindow.h"

#include <QPointer>
#include <cstring>
#include <vector>

#include "app/GreyFrame.h"
#include "library/BackgroundTurns.h"
#include "library/DataFolder.h"
#include "library/Scanners.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/TextField.h"
#include "platform/dialogs/Services.h"
#include "playlists/Connect.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/SideWindowParts.h"
#include "playlists/layout/ListsWindowLayout.h"

using platform::Color;
using platform::Listbox;
using platform::RGB;
using platform::RoundRectangle;
using playlists::Connect;
using playlists::ConnectCellPaint;
using playlists::ConnectKey;

namespace {

// List columns shared by both lists: column 0 is the check box column set up in Event_Open, and
// columns 1 to 3 hold the title, file name and location that Add copies and Save writes.
constexpr int32_t kTitle = 1, kFileName = 2, kLocation = 3;

// Used by Save when a folder item comes back as none, before anything is written.
void ShowCatchMessage() { platform::CurrentServices().MessageBox("NilObject in Save Playlist."); }

// Speaks a fixed sentence when the voice is on, while the alert shows the given, more detailed
// text.
void CannotSave(const std::string& shown) {
  playlists::SayIfVoiceOn("Unable to save playlist.");
  playlists::Alert(shown);
}

}  // namespace

ListsWindow& ListsWindow::Instance() { return platform::ImplicitInstance<ListsWindow>(); }
ListsWindow* ListsWindow::IfOpen() { return platform::OpenInstance<ListsWindow>(); }

ListsWindow::ListsWindow() { HandlePaint(); }

// The window's own frame comes from its layout row, encoded into the same stream form that its
// controls use.
void ListsWindow::Layout() { ApplyStream(platform::EncodeRow(layout::ListsWindowRow())); }

void ListsWindow::CreateControls() { _CreateControls0(); }

void ListsWindow::_CreateControls0() {
  using enum platform::ControlClass;
  // A row of any class outside these five makes CreateRowControl throw, so building the window
  // stops at that row.
  for (const platform::ControlRow& row : layout::ListsWindowControls()) {
    // Events are connected as each control is made, so a handler is never attached to a control of
    // a later row.
    ConnectEvents(CreateRowControl(row, {Listbox, Label, TextField, PushButton, RoundRectangle}, "the playlist editor"));
  }
}

// Each control's events, in the order they are connected (a key's MouseUp
// before its MouseDown).
void ListsWindow::ConnectEvents(platform::Control& control) {
  using W = ListsWindow;
  // Names not matched below, such as the labels and the name field, get no handlers.
  const std::string& name = control.Name();
  if (name == "MasterListbox") {
    // The reference dynamic_cast throws std::bad_cast if a control of this name is not a Listbox.
    auto& list = dynamic_cast<Listbox&>(control);
    ConnectCellPaint(*this, list, &W::MasterListbox_CellBackgroundPaint, &W::MasterListbox_CellTextPaint);
  } else if (name == "PlayListbox") {
    auto& list = dynamic_cast<Listbox&>(control);
    ConnectCellPaint(*this, list, &W::PlayListbox_CellBackgroundPaint, &W::PlayListbox_CellTextPaint);
    Connect(*this, list, &Listbox::KeyDown, "KeyDown", &W::PlayListbox_KeyDown);
    Connect(*this, list, &Listbox::CellClick, "CellClick", &W::PlayListbox_CellClick);
  } else if (name == "PushButton1") {
    Connect(*this, dynamic_cast<platform::PushButton&>(control), &platform::PushButton::Action, "Action",
            &W::PushButton1_Action);
  } else if (name == "close_btn") {
    ConnectKey(*this, control, &W::close_btn_MouseUp, &W::close_btn_MouseDown);
  } else if (name == "Delete_Btn") {
    ConnectKey(*this, control, &W::Delete_Btn_MouseUp, &W::Delete_Btn_MouseDown);
  } else if (name == "Add_Btn") {
    ConnectKey(*this, control, &W::Add_Btn_MouseUp, &W::Add_Btn_MouseDown);
  } else if (name == "Reset_btn") {
    ConnectKey(*this, control, &W::Reset_btn_MouseUp, &W::Reset_btn_MouseDown);
  } else if (name == "Clear_btn") {
    ConnectKey(*this, control, &W::Clear_btn_MouseUp, &W::Clear_btn_MouseDown);
  } else if (name == "Save_btn") {
    ConnectKey(*this, control, &W::Save_btn_MouseUp, &W::Save_btn_MouseDown);
  }
}

// clang-format off
Listbox* ListsWindow::MasterListbox() const { return Find<Listbox>("MasterListbox"); }
Listbox* ListsWindow::PlayListbox() const { return Find<Listbox>("PlayListbox"); }
platform::Label* ListsWindow::StaticText1() const { return Find<platform::Label>("StaticText1"); }
platform::Label* ListsWindow::StaticText2() const { return Find<platform::Label>("StaticText2"); }
platform::TextField* ListsWindow::playlistname() const { return Find<platform::TextField>("playlistname"); }
platform::Label* ListsWindow::StaticText3() const { return Find<platform::Label>("StaticText3"); }
platform::PushButton* ListsWindow::PushButton1() const { return Find<platform::PushButton>("PushButton1"); }
RoundRectangle* ListsWindow::close_btn() const { return Find<RoundRectangle>("close_btn"); }
platform::Label* ListsWindow::Closetxt() const { return Find<platform::Label>("Closetxt"); }
RoundRectangle* ListsWindow::Delete_Btn() const { return Find<RoundRectangle>("Delete_Btn"); }
platform::Label* ListsWindow::StaticText7() const { return Find<platform::Label>("StaticText7"); }
RoundRectangle* ListsWindow::Add_Btn() const { return Find<RoundRectangle>("Add_Btn"); }
platform::Label* ListsWindow::StaticText9() const { return Find<platform::Label>("StaticText9"); }
RoundRectangle* ListsWindow::Reset_btn() const { return Find<RoundRectangle>("Reset_btn"); }
platform::Label* ListsWindow::StaticText11() const { return Find<platform::Label>("StaticText11"); }
RoundRectangle* ListsWindow::Clear_btn() const { return Find<RoundRectangle>("Clear_btn"); }
platform::Label* ListsWindow::StaticText13() const { return Find<platform::Label>("StaticText13"); }
RoundRectangle* ListsWindow::Save_btn() const { return Find<RoundRectangle>("Save_btn"); }
platform::Label* ListsWindow::StaticText10() const { return Find<platform::Label>("StaticText10"); }
// clang-format on

// --- The lists ---------------------------------------------------------------

bool ListsWindow::MasterListbox_CellBackgroundPaint(Listbox&, platform::Graphics& g, int32_t row, int32_t) {
  // Both lists paint their cells the same way: a stripe chosen by row, then white text.
  playlists::PaintStripe(g, row);
  return false;
}

bool ListsWindow::MasterListbox_CellTextPaint(Listbox&, platform::Graphics& g, int32_t, int32_t, int32_t,
                                              int32_t) {
  playlists::PaintWhiteText(g);
  return false;
}

bool ListsWindow::PlayListbox_CellBackgroundPaint(Listbox&, platform::Graphics& g, int32_t row, int32_t) {
  playlists::PaintStripe(g, row);
  return false;
}

bool ListsWindow::PlayListbox_CellTextPaint(Listbox&, platform::Graphics& g, int32_t, int32_t, int32_t,
                                            int32_t) {
  playlists::PaintWhiteText(g);
  return false;
}

// Backspace and Delete take the selected row off the playlist.
bool ListsWindow::PlayListbox_KeyDown(Listbox& list, const std::string& key) {
  // An empty key gives '\0', which matches neither code; 127 is Delete and 8 is Backspace.
  const char code = key.empty() ? '\0' : key.front();
  // ListIndex is negative when no row is selected, and then nothing is removed.
  if ((code == 127 || code == 8) && list.ListIndex() >= 0) list.RemoveRow(list.ListIndex());
  return false;
}

// Connected but does nothing, and neither does PushButton1_Action.
bool ListsWindow::PlayListbox_CellClick(Listbox&, int32_t, int32_t, int32_t, int32_t) { return false; }

void ListsWindow::PushButton1_Action(platform::PushButton&) {}

// --- The keys ----------------------------------------------------------------

bool ListsWindow::Add_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, RGB(128, 255, 0));
}

// Appends the ticked songs of the music list to the playlist, in the music
// list's order, unticked; the music list keeps its ticks.
void ListsWindow::Add_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  const Listbox& master = *MasterListbox();
  // The ticked rows are collected first, so the adding loop never reads the music list while the
  // event loop gets turns.
  std::vector<std::vector<std::string>> ticked;
  for (int32_t i = 0; i < master.ListCount(); ++i) {
    if (master.CellCheck(i, 0))
      ticked.push_back({std::string(), master.Cell(i, kTitle), master.Cell(i, kFileName),
                        master.Cell(i, kLocation)});
  }
  // AddRow and Turn can let the window close; for example, with three ticked rows and the window
  // closed after the second turn, the third row is not added and the key is never released.
  QPointer<Listbox> playlist(PlayListbox());
  BackgroundTurns turns;
  for (const std::vector<std::string>& row : ticked) {
    if (!playlist) return;
    playlist->AddRow(row);
    turns.Turn();
  }
  playlists::ReleaseKey(*this, key, Color::FromHex(0x408000));
}

bool ListsWindow::Reset_btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, RGB(255, 128, 0));
}

// Unticks every song of the music list; the playlist stays as it is.
void ListsWindow::Reset_btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Listbox& master = *MasterListbox();
  for (int32_t i = 0; i < master.ListCount(); ++i)
    if (master.CellCheck(i, 0)) master.SetCellCheck(i, 0, false);
  playlists::ReleaseKey(*this, key, RGB(190, 91, 0));
}

bool ListsWindow::Clear_btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, RGB(255, 255, 255));
}

void ListsWindow::Clear_btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  PlayListbox()->DeleteAllRows();
  playlists::ReleaseKey(*this, key, RGB(153, 153, 153));
}

bool ListsWindow::Delete_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, RGB(255, 255, 0));
}

// Takes every ticked row off the playlist; the others keep their order.
void ListsWindow::Delete_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  Listbox& playlist = *PlayListbox();
  // Walking from the last row down means a removal never shifts a row still to be checked; for
  // example, with rows 1 and 2 of 0 to 3 ticked, i=2 and then i=1 are removed, leaving the old
  // rows 0 and 3.
  for (int32_t i = playlist.ListCount() - 1; i >= 0; --i)
    if (playlist.CellCheck(i, 0)) playlist.RemoveRow(i);
  playlists::ReleaseKey(*this, key, Color::FromHex(0xD8BE00));
}

bool ListsWindow::close_btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, RGB(255, 0, 0));
}

void ListsWindow::close_btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // The key gets its colour back before Close, while the window still exists.
  playlists::ReleaseKey(*this, key, RGB(128, 0, 0));
  Close();
}

bool ListsWindow::Save_btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, RGB(128, 255, 0));
}

// The key keeps its pressed colour while a message of Save is up.
void ListsWindow::Save_btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // Save can show alerts, during which the window and this key may be destroyed; the guard skips
  // the release in that case.
  QPointer<RoundRectangle> guard(&key);
  Save();
  if (guard) playlists::ReleaseKey(*this, *guard, Color::FromHex(0x408000));
}

// --- The window --------------------------------------------------------------

// Both lists get their check boxes; the music list is filled from the
// scanners as the settings allow and sorted like the media list.
void ListsWindow::Event_Open() {
  // Both lists get the same setup: column 0 becomes check boxes, 7% wide, and the next column
  // takes 93%.
  for (Listbox* list : {MasterListbox(), PlayListbox()}) {
    list->SetColumnType(0, Listbox::kTypeCheckBox);
    list->SetColumnWidths("7%,93%");
  }
  // The keyboard starts in the name field, ready for the playlist's name.
  playlistname()->SetFocus();
  // The scans let the event loop run now and then.
  QPointer<ListsWindow> self(this);
  BackgroundTurns turns;
  // Each scanner runs only when its global setting is on, and each adds rows to the same music
  // list.
  if (GLOBE::ScaniTunes) GLOBE::ScaniTunesFolder(*MasterListbox());
  if (!self) return;
  if (GLOBE::ScanVORN) {
    const platform::FolderItem folder = VORNMusicFolder();
    // A missing music folder ends opening here, so rows already added by the other scan stay
    // unsorted.
    if (folder.IsNone() || !folder.Exists()) {
      playlists::SayIfVoiceOn("I'm unable to locate my music folder.");
      playlists::Alert("Unable to locate VORN music folder.");
      return;
    }
    GLOBE::ScanMusicFolder(folder, *MasterListbox());
    if (!self) return;
  }
  // Sorting a large list takes a while of its own: the event loop gets a
  // turn before and after it.
  turns.Turn();
  if (!self) return;
  Listbox& master = *MasterListbox();
  master.SetColumnSortDirection(0, Listbox::kSortDescending);
  // The sort uses column 2, which is the file name column.
  master.SetSortedColumn(2);
  master.Sort();
  turns.Turn();
}

// Draws the 1-pixel grey outline along the edges of the window.
void ListsWindow::Event_Paint(platform::Graphics& g) { DrawGreyFrame(*this, g); }

void ListsWindow::Save() {
  const Listbox& playlist = *PlayListbox();
  // The checks run in this order: an empty playlist, then an empty name, then a name the format
  // refuses. Each one returns before any folder is made or any file is touched.
  if (playlist.ListCount() == 0) {
    playlists::Alert("Please add music to the playlist before trying to save. ");
    return;
  }
  const std::string name = playlistname()->Text();
  if (name.empty()) {
    playlists::Alert("Please enter a name for playlist before trying to save.");
    return;
  }
  if (!playlistformat::AcceptableName(name)) {
    playlists::SayIfVoiceOn("Please choose another name for the playlist.");
    playlists::Alert(
        "Please choose another name for the playlist: a name may not contain \"/\", "
        "may not start with \".\" and may not be only blanks.");
    return;
  }

  platform::FolderItem vorn = playlistfiles::VORNDocumentsFolder();
  // The VORN folder must exist before the playlist folder inside it can be made, so the two are
  // made in this order. The codes S1 and S2 tell which of them failed.
  if (vorn.IsNone()) return ShowCatchMessage();
  // The documents folder itself may be missing on a new account.
  if (!MakeFolder(vorn)) return CannotSave("Unable to save playlist.  (S1)");
  platform::FolderItem folder = playlistfiles::PlaylistFolder();
  if (folder.IsNone()) return ShowCatchMessage();
  if (!MakeFolder(folder)) return CannotSave("Unable to save playlist.  (S2)");
  // The name has already passed AcceptableName at this point, so the file is a direct child of the
  // playlist folder.
  const platform::FolderItem file = folder.Child(name);
  if (file.IsNone()) return ShowCatchMessage();

  std::vector<playlistformat::Entry> entries;
  entries.reserve(static_cast<size_t>(playlist.ListCount()));
  // The check box column is not saved; each row gives one entry of title, file name and location.
  for (int32_t i = 0; i < playlist.ListCount(); ++i)
    entries.push_back({playlist.Cell(i, kTitle), playlist.Cell(i, kFileName), playlist.Cell(i, kLocation)});
  // WritePlaylist sets the error code when the stream cannot be created or fails to close, and
  // strerror turns that code into the text shown.
  int error = 0;
  if (!playlistfiles::WritePlaylist(file, entries, &error))
    CannotSave("Unable to save playlist \"" + name + "\": " + std::strerror(error) + ".");
}
