#pragma once
// The playlist picker: lists the playlist folder, shows the titles of the
// playlist clicked last, and SELECT replaces the rows of the main window's
// media list with the selected playlist's entries and closes the picker
// (nothing starts playing by itself). DELETE deletes the selected
// playlist's file, CANCEL closes the picker.
//
// At most one exists: Instance() returns the open one or builds a new one,
// which lists the folder afresh.
//
// SELECT always loads the playlist of the selected row, also when that row
// was selected without a click on it. A playlist that cannot be read whole
// (an incomplete last entry, text that is not UTF-8, a file too large,
// missing media files) is read as far as it can be and the user is told
// once. DELETE tells when the file is still there afterwards and then keeps
// its row.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/windows/Window.h"

namespace platform {
class Graphics;
class Label;
class Listbox;
class RoundRectangle;
class TextArea;
}  // namespace platform

class SelectListWindow : public platform::Window {
  Q_OBJECT
 public:
  static SelectListWindow& Instance();
  static SelectListWindow* IfOpen();

  SelectListWindow();

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  platform::Listbox* PlayLists() const;
  platform::TextArea* ListData() const;
  platform::Label* StaticText1() const;
  platform::Label* StaticText2() const;
  platform::RoundRectangle* Select_Btn() const;
  platform::Label* StaticText7() const;
  platform::RoundRectangle* Cancel_Btn() const;
  platform::Label* StaticText12() const;
  platform::RoundRectangle* DeleteBtn() const;
  platform::Label* StaticText13() const;

  bool PlayLists_CellBackgroundPaint(platform::Listbox& list, platform::Graphics& g, int32_t row,
                                     int32_t column);
  bool PlayLists_CellTextPaint(platform::Listbox& list, platform::Graphics& g, int32_t row, int32_t column,
                               int32_t x, int32_t y);
  bool PlayLists_CellClick(platform::Listbox& list, int32_t row, int32_t column, int32_t x, int32_t y);
  void Select_Btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Select_Btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Cancel_Btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Cancel_Btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void DeleteBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool DeleteBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Event_Open() override;
  void Event_Paint(platform::Graphics& g) override;

  // Fills the list with the visible items of the playlist folder: cell 0
  // the name, cell 1 the file reference.
  void LoadLists();
  // Reads the playlist file of a file reference into the entries and the
  // content area; a file that is gone changes nothing.
  void LoadListdata(const std::string& reference);
  // Replaces the rows of the media list with the entries.
  void SetPlayList();
  // Deletes the file of a file reference and takes the selected row off
  // the list.
  void DeleteList(const std::string& reference);

  // The entries of the playlist read last, in file order.
  std::vector<std::string> Location;
  std::vector<std::string> DisplayName;
  std::vector<std::string> Name;

 private:
  void ConnectEvents(platform::Control& control);
  // SetPlayList; with `handOver` the entries are moved into the media list
  // rather than copied, for a picker that closes right afterwards.
  void FillMediaList(bool handOver);

  // Shows the titles of the entries from `first` on, kTitlesAtATime of
  // them, at the end of the content area; later, from the event loop, and
  // only while the titles of read number `fill` are being shown.
  void AppendTitles(size_t first);
  void ShowTitlesLater(size_t first, uint64_t fill);

  // A click shows this many titles before it tells of any problem; the
  // titles of a longer playlist follow, a few thousand at a time, while the
  // window goes on answering (a text area takes a few microseconds a line).
  static constexpr size_t kTitlesAtOnce = 20000;
  static constexpr size_t kTitlesAtATime = 2000;

  // The file reference of the playlist that the entries came from; empty
  // while none has been read.
  std::string readFrom_;
  // The number of the last read whose titles are shown.
  uint64_t fill_ = 0;
};
