/*
 * The playlist picker's behaviour. On open it lists the visible files of the playlist folder as
 * rows of two cells: the name, and the file reference in a hidden column. A cell click reads that
 * file with playlistfiles::ReadPlaylist into the parallel vectors DisplayName, Name and Location.
 * The titles go to the text area, the first kTitlesAtOnce at once and the rest from timer
 * callbacks tagged with fill_. SELECT makes sure the selected row's playlist is the one held
 * (readFrom_), hands the entries to the main window's media list and closes; DELETE removes the
 * file, then the row. Handlers keep a QPointer to the window and return once it is gone after any
 * call that may run the event loop.
 */
#include "playlists/SelectListWindow.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "app/GreyFrame.h"
#include "app/MainWindow.h"
#include "library/BackgroundTurns.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/TextArea.h"
#include "platform/dialogs/Services.h"
#include "platform/files/TextStream.h"
#include "playlists/Connect.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/SideWindowParts.h"
#include "playlists/layout/SelectListWindowLayout.h"

using platform::Color;
using platform::Listbox;
using platform::RoundRectangle;
using playlists::Connect;
using playlists::ConnectCellPaint;
using playlists::ConnectKey;

namespace {

// The colours the keys go back to when released; the pressed colours are given in each MouseDown
// handler.
constexpr Color kSelectResting = Color::FromHex(0xD8BE00);
constexpr Color kCancelResting = Color::FromHex(0x800000);
constexpr Color kDeleteResting = Color::FromHex(0xBE5B00);

// The name of the playlist that a file reference names.
std::string PlaylistName(const std::string& reference) {
  // Used in messages about a file that may no longer exist, so it takes the name from the restored
  // reference and not from the list row.
  return platform::FolderItem::FromSaveInfo(reference).DisplayName();
}

}  // namespace

SelectListWindow& SelectListWindow::Instance() { return platform::ImplicitInstance<SelectListWindow>(); }
SelectListWindow* SelectListWindow::IfOpen() { return platform::OpenInstance<SelectListWindow>(); }

SelectListWindow::SelectListWindow() { HandlePaint(); }

void SelectListWindow::Layout() { ApplyStream(platform::EncodeRow(layout::SelectListWindowRow())); }

void SelectListWindow::CreateControls() { _CreateControls0(); }

void SelectListWindow::_CreateControls0() {
  using enum platform::ControlClass;
  // Every control row of the layout is created, limited to the four classes given, and then gets
  // its events by name.
  for (const platform::ControlRow& row : layout::SelectListWindowControls()) {
    ConnectEvents(CreateRowControl(row, {Listbox, TextArea, Label, RoundRectangle}, "the playlist picker"));
  }
}

// Each control's events, in the order they are connected (a key's MouseUp
// before its MouseDown).
void SelectListWindow::ConnectEvents(platform::Control& control) {
  using W = SelectListWindow;
  const std::string& name = control.Name();
  // Controls matched by no name here, the labels and the text area, get no events.
  if (name == "PlayLists") {
    // A reference dynamic_cast throws std::bad_cast if the control named "PlayLists" is not a
    // Listbox.
    auto& list = dynamic_cast<Listbox&>(control);
    ConnectCellPaint(*this, list, &W::PlayLists_CellBackgroundPaint, &W::PlayLists_CellTextPaint);
    Connect(*this, list, &Listbox::CellClick, "CellClick", &W::PlayLists_CellClick);
  } else if (name == "Select_Btn") {
    ConnectKey(*this, control, &W::Select_Btn_MouseUp, &W::Select_Btn_MouseDown);
  } else if (name == "Cancel_Btn") {
    ConnectKey(*this, control, &W::Cancel_Btn_MouseUp, &W::Cancel_Btn_MouseDown);
  } else if (name == "DeleteBtn") {
    ConnectKey(*this, control, &W::DeleteBtn_MouseUp, &W::DeleteBtn_MouseDown);
  }
}

// clang-format off
Listbox* SelectListWindow::PlayLists() const { return Find<Listbox>("PlayLists"); }
platform::TextArea* SelectListWindow::ListData() const { return Find<platform::TextArea>("ListData"); }
platform::Label* SelectListWindow::StaticText1() const { return Find<platform::Label>("StaticText1"); }
platform::Label* SelectListWindow::StaticText2() const { return Find<platform::Label>("StaticText2"); }
RoundRectangle* SelectListWindow::Select_Btn() const { return Find<RoundRectangle>("Select_Btn"); }
platform::Label* SelectListWindow::StaticText7() const { return Find<platform::Label>("StaticText7"); }
RoundRectangle* SelectListWindow::Cancel_Btn() const { return Find<RoundRectangle>("Cancel_Btn"); }
platform::Label* SelectListWindow::StaticText12() const { return Find<platform::Label>("StaticText12"); }
RoundRectangle* SelectListWindow::DeleteBtn() const { return Find<RoundRectangle>("DeleteBtn"); }
platform::Label* SelectListWindow::StaticText13() const { return Find<platform::Label>("StaticText13"); }
// clang-format on

// --- The list of playlists -------------------------------------------------------

bool SelectListWindow::PlayLists_CellBackgroundPaint(Listbox&, platform::Graphics& g, int32_t row, int32_t) {
  playlists::PaintStripe(g, row);
  return false;
}

bool SelectListWindow::PlayLists_CellTextPaint(Listbox&, platform::Graphics& g, int32_t, int32_t, int32_t,
                                               int32_t) {
  playlists::PaintWhiteText(g);
  return false;
}

// A click on any cell reads that row's playlist; the list then selects the
// row as usual.
bool SelectListWindow::PlayLists_CellClick(Listbox& list, int32_t row, int32_t, int32_t, int32_t) {
  // Cell 1 is the file reference that LoadLists stored in the hidden column.
  LoadListdata(list.Cell(row, 1));
  return false;
}

// --- The keys ----------------------------------------------------------------

bool SelectListWindow::Select_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, Color::FromHex(0xFFFF00));
}

void SelectListWindow::Select_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // The picker may be closed while one of its messages is up.
  QPointer<SelectListWindow> self(this);
  const int32_t row = PlayLists()->ListIndex();
  // A ListIndex of -1 means no row is selected.
  if (row == -1) {
    playlists::SayIfVoiceOn("Please select a Playlist first");
    playlists::Alert("Please select a Playlist first.");
    if (self) playlists::ReleaseKey(*this, key, kSelectResting);
    return;
  }
  // The entries are those of the selected row's playlist, whichever row was
  // read last.
  const std::string reference = PlayLists()->Cell(row, 1);
  // For example, row 2 was clicked and row 3 was then selected without a click: readFrom_ still
  // holds row 2's reference, so row 3's playlist is read now.
  if (reference != readFrom_) {
    LoadListdata(reference);
    if (!self) return;
    // Still different means LoadListdata returned before taking the entries: an empty list, a
    // missing file, or one ReadPlaylist could not read.
    if (reference != readFrom_) {
      // A file that could not be read at all has been reported already.
      if (!platform::FolderItem::FromSaveInfo(reference).Exists()) {
        playlists::SayIfVoiceOn("I'm unable to find this playlist.");
        playlists::Alert("The playlist \"" + PlaylistName(reference) + "\" cannot be found.");
      }
      if (self) playlists::ReleaseKey(*this, key, kSelectResting);
      return;
    }
  }
  // The picker closes once the entries are in the media list: titles not
  // shown yet need not be, and the entries themselves can go to the list.
  ++fill_;
  FillMediaList(true);
  if (!self) return;
  UpdateNow();
  Close();
}

bool SelectListWindow::Cancel_Btn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, Color::FromHex(0xFF0000));
}

void SelectListWindow::Cancel_Btn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  playlists::ReleaseKey(*this, key, kCancelResting);
  Close();
}

bool SelectListWindow::DeleteBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return playlists::PressKey(*this, key, Color::FromHex(0xFF8000));
}

void SelectListWindow::DeleteBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  QPointer<SelectListWindow> self(this);
  const int32_t row = PlayLists()->ListIndex();
  if (row == -1) {
    playlists::SayIfVoiceOn("A list has not been selected for deletion.");
    playlists::Alert("No list selected.");
  } else {
    DeleteList(PlayLists()->Cell(row, 1));
  }
  if (self) playlists::ReleaseKey(*this, key, kDeleteResting);
}

// --- The window --------------------------------------------------------------

void SelectListWindow::Event_Open() { LoadLists(); }

void SelectListWindow::Event_Paint(platform::Graphics& g) { DrawGreyFrame(*this, g); }

// --- Methods -----------------------------------------------------------------

void SelectListWindow::LoadLists() {
  const platform::FolderItem folder = playlistfiles::PlaylistFolder();
  // When the folder cannot be named or is not a folder, the list stays empty.
  if (folder.IsNone() || !folder.Directory()) return;
  const std::vector<platform::FolderItem> items = folder.Items();
  if (items.empty()) return;
  Listbox& list = *PlayLists();
  // The second column, which holds the references, gets no width.
  list.SetColumnWidths("100%,0%");
  for (const platform::FolderItem& item : items)
    if (item.Visible()) list.AddRow({item.DisplayName(), item.GetSaveInfo()});
}

void SelectListWindow::LoadListdata(const std::string& reference) {
  if (PlayLists()->ListCount() == 0) return;
  const platform::FolderItem file = platform::FolderItem::FromSaveInfo(reference);
  if (file.IsNone() || !file.Exists()) return;
  // A long playlist lets the panel go on moving while it is read and shown.
  QPointer<SelectListWindow> self(this);
  BackgroundTurns turns;
  // The lambda holds `turns` by reference; that is sound because ReadPlaylist calls it only before
  // it returns.
  playlistfiles::ReadResult read = playlistfiles::ReadPlaylist(file, [&turns] { turns.Turn(); });
  if (!self) return;
  const playlistfiles::Report report = playlistfiles::ReportFor(read, file.DisplayName());
  // When the file was unreadable, the vectors and readFrom_ keep the previous playlist and only
  // the report is shown.
  if (read.readable) {
    std::vector<playlistformat::Entry>& entries = read.parsed.entries;
    // Titles of a playlist read before are no longer shown.
    const uint64_t fill = ++fill_;
    Location.clear();
    DisplayName.clear();
    Name.clear();
    Location.reserve(entries.size());
    DisplayName.reserve(entries.size());
    Name.reserve(entries.size());
    // The entries are moved out of `read`, which is not used again; the report was made from it
    // beforehand.
    for (playlistformat::Entry& entry : entries) {
      DisplayName.push_back(std::move(entry.title));
      Name.push_back(std::move(entry.fileName));
      Location.push_back(std::move(entry.location));
      // A turn after every 4096 entries keeps a long playlist from blocking the window; the window
      // may close during it.
      if (DisplayName.size() % 4096 == 0) {
        turns.Turn();
        if (!self) return;
      }
    }
    // readFrom_ changes only once all three vectors hold the new playlist.
    readFrom_ = reference;
    ListData()->SetText(std::string());
    // The titles, one per line: the first ones before the message, the
    // rest of a very long playlist afterwards, from the event loop.
    for (size_t first = 0; first < std::min(DisplayName.size(), kTitlesAtOnce); first += kTitlesAtATime) {
      AppendTitles(first);
      turns.Turn();
      if (!self) return;
    }
    if (DisplayName.size() > kTitlesAtOnce) ShowTitlesLater(kTitlesAtOnce, fill);
  }
  // The report is empty when the file was read whole and every media file exists.
  if (!report.shown.empty()) {
    playlists::SayIfVoiceOn(report.spoken);
    playlists::Alert(report.shown);
  }
}

void SelectListWindow::AppendTitles(size_t first) {
  // The length is summed first so that the string of lines is reserved once.
  const std::string_view endOfLine = platform::EndOfLine();
  const size_t end = std::min(DisplayName.size(), first + kTitlesAtATime);
  size_t length = 0;
  for (size_t i = first; i < end; ++i) length += DisplayName[i].size() + endOfLine.size();
  std::string lines;
  lines.reserve(length);
  for (size_t i = first; i < end; ++i) {
    lines += DisplayName[i];
    lines += endOfLine;
  }
  ListData()->AppendText(lines);
}

void SelectListWindow::ShowTitlesLater(size_t first, uint64_t fill) {
  // The context object `this` makes Qt drop the callback if the window is destroyed first.
  QTimer::singleShot(0, this, [this, first, fill] {
    // A playlist read since then shows its own titles.
    if (fill != fill_ || first >= DisplayName.size()) return;
    AppendTitles(first);
    if (first + kTitlesAtATime < DisplayName.size()) ShowTitlesLater(first + kTitlesAtATime, fill);
  });
}

void SelectListWindow::SetPlayList() { FillMediaList(false); }

void SelectListWindow::FillMediaList(bool handOver) {
  // The media list belongs to the main window and may be destroyed while Turn runs the event loop,
  // so it is checked before each row.
  QPointer<Listbox> media(mainwindow::MediaList());
  media->DeleteAllRows();
  // The media list's own paints and timers go on while it fills.
  BackgroundTurns turns;
  for (size_t i = 0; i < DisplayName.size(); ++i) {
    if (!media) return;
    // Moving leaves the vectors holding moved-from strings, so handOver is only used by SELECT,
    // which closes the picker right after.
    if (handOver)
      media->AddRow({std::string(), std::move(DisplayName[i]), std::move(Name[i]), std::move(Location[i])});
    else
      media->AddRow({std::string(), DisplayName[i], Name[i], Location[i]});
    // A turn after each row lets the media list's paints and timers run while it fills.
    turns.Turn();
  }
}

void SelectListWindow::DeleteList(const std::string& reference) {
  platform::FolderItem file = platform::FolderItem::FromSaveInfo(reference);
  // IsNone means the reference could not be turned back into a file item.
  if (file.IsNone()) {
    platform::CurrentServices().MessageBox("NilObject in Delete Playlist.");
    return;
  }
  if (!file.Exists()) return;
  // The row goes only once the file is really gone.
  const int error = file.Delete() ? 0 : file.LastErrorCode();
  // Exists decides, not Delete's result: the row is kept whenever the file is still there.
  if (file.Exists()) {
    playlists::SayIfVoiceOn("I'm unable to delete this playlist.");
    playlists::Alert("Unable to delete the playlist \"" + file.DisplayName() + "\"" +
                     (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) + ".");
    return;
  }
  Listbox& list = *PlayLists();
  // The selected row is the one whose reference DeleteBtn_MouseUp passed in.
  if (list.ListIndex() >= 0) list.RemoveRow(list.ListIndex());
}
