#pragma once
// The playlist editor. Its music list is filled from the scanners when the
// window is built; the user ticks songs there, ADD copies them to the
// playlist, DEL SELECT, CLEAR ALL and the delete keys take them off again,
// rows of the playlist are dragged into order, and SAVE writes the playlist
// file under the name typed into the name field.
//
// At most one exists: Instance() returns the open one or builds a new one,
// hidden, with an empty playlist and a freshly scanned music list; the MAKE
// key of the main window makes it visible. CLOSE or the close box ends it
// without saving.
//
// SAVE refuses a name that would leave the playlist folder or hide the file
// ("/" or NUL anywhere, a leading ".", only blanks) and says why; a file
// that cannot be written is reported, and an old file of that name stays as
// it was.

#include <cstdint>
#include <string>

#include "platform/windows/Window.h"

namespace platform {
class Graphics;
class Label;
class Listbox;
class PushButton;
class RoundRectangle;
class TextField;
}  // namespace platform

class ListsWindow : public platform::Window {
  Q_OBJECT
 public:
  static ListsWindow& Instance();
  static ListsWindow* IfOpen();

  ListsWindow();

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  platform::Listbox* MasterListbox() const;
  platform::Listbox* PlayListbox() const;
  platform::Label* StaticText1() const;
  platform::Label* StaticText2() const;
  platform::TextField* playlistname() const;
  platform::Label* StaticText3() const;
  platform::PushButton* PushButton1() const;
  platform::RoundRectangle* close_btn() const;
  platform::Label* Closetxt() const;
  platform::RoundRectangle* Delete_Btn() const;
  platform::Label* StaticText7() const;
  platform::RoundRectangle* Add_Btn() const;
  platform::Label* StaticText9() const;
  platform::RoundRectangle* Reset_btn() const;
  platform::Label* StaticText11() const;
  platform::RoundRectangle* Clear_btn() const;
  platform::Label* StaticText13() const;
  platform::RoundRectangle* Save_btn() const;
  platform::Label* StaticText10() const;

  bool MasterListbox_CellBackgroundPaint(platform::Listbox& list, platform::Graphics& g, int32_t row,
                                         int32_t column);
  bool MasterListbox_CellTextPaint(platform::Listbox& list, platform::Graphics& g, int32_t row,
                                   int32_t column, int32_t x, int32_t y);
  bool PlayListbox_CellBackgroundPaint(platform::Listbox& list, platform::Graphics& g, int32_t row,
                                       int32_t column);
  bool PlayListbox_CellTextPaint(platform::Listbox& list, platform::Graphics& g, int32_t row,
                                 int32_t column, int32_t x, int32_t y);
  bool PlayListbox_KeyDown(platform::Listbox& list, const std::string& key);
  bool PlayListbox_CellClick(platform::Listbox& list, int32_t row, int32_t column, int32_t x, int32_t y);
  void PushButton1_Action(platform::PushButton& button);
  void close_btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool close_btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Delete_Btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Delete_Btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Add_Btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Add_Btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Reset_btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Reset_btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Clear_btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Clear_btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Save_btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Save_btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Event_Open() override;
  void Event_Paint(platform::Graphics& g) override;

  // Checks the playlist and its name, makes the playlist folder when it is
  // missing and writes the playlist file.
  void Save();

 private:
  void ConnectEvents(platform::Control& control);
};
