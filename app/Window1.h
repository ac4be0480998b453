#pragma once
// The main window: the whole instrument panel, its controls, their handlers,
// the window's events and menu commands, and, as properties, the shared state
// of playback, metering, the ticker, the visualizer and the effects.

#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Window.h"

namespace platform {
class Canvas;
class Graphics;
class Label;
class MenuItem;
class Oval;
class Picture;
class QuitMenuItem;
class PrefsMenuItem;
class Random;
class RGBSurface;
class RoundRectangle;
class Timer;
struct ControlRow;
}  // namespace platform

class Window1 : public platform::Window {
  Q_OBJECT
 public:
  // The implicit instance: the open main window, or a new one built and opened.
  static Window1& Instance();
  // The open main window without building one, or nullptr.
  static Window1* IfOpen();

  Window1();
  ~Window1() override;

  // Layout and control creation.
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void _CreateControls4();

  // Control accessors.
  platform::Oval* ConvertBtn() const;
  platform::Label* StaticText26() const;
  platform::Timer* Timer1() const;
  platform::Timer* ChangeTimer() const;

  // Menu-item accessors: the item of that name in the window's menu bar.
  platform::MenuItem* HelpMenu() const;
  platform::MenuItem* HelpHowto() const;
  platform::MenuItem* EditMenu() const;
  platform::MenuItem* EditClear() const;
  platform::MenuItem* EditPaste() const;
  platform::MenuItem* EditCopy() const;
  platform::MenuItem* EditCut() const;
  platform::MenuItem* UntitledMenu0() const;
  platform::MenuItem* EditUndo() const;
  platform::MenuItem* FileMenu() const;
  platform::PrefsMenuItem* Prefs() const;
  platform::QuitMenuItem* FileQuit() const;
  platform::MenuItem* UntitledMenu1() const;

  void AddMenuHandlers() override;

  // Window events.
  void Event_Restore() override;
  void Event_Minimize() override;
  void Event_Activate() override;
  void Event_Close() override;
  void Event_Open() override;

  // Menu actions.
  bool _Prefs_Action();
  bool _HelpHowto_Action();

  // The caution alert of the whole system: a modal box with one "Ok" button.
  void AlertMessage(const std::string& message);

  // Control event handlers.
  bool ConvertBtn_MouseDown(platform::Oval& key, int32_t x, int32_t y);
  void ConvertBtn_MouseUp(platform::Oval& key, int32_t x, int32_t y);
  void Timer1_Action(platform::Timer& timer);
  void ChangeTimer_Action(platform::Timer& timer);

  // Shared state (read and written by the panel's routines).
  bool hasvideo = false;
  double totsec = 0;
  double lastx = 0;
  double lasty = 0;
  std::unique_ptr<platform::Random> Randy;
  int32_t CurrentViz = 0;
  platform::Color MasterColor;
  double minutes = 0;
  double seconds = 0;
  bool ShowViz = false;
  bool NormPlay = false;
  bool SelectPlay = false;
  bool RNDPlay = false;
  int32_t CurrentSong = 0;
  bool HasStopped = false;
  double Miles = 0;
  bool PressedStop = false;
  std::string NowPlaying;
  int32_t XScroll = 0;
  int32_t YScroll = 0;
  double TotalPastSeconds = 0;
  bool Convertable = false;
  int32_t band = 0;
  int32_t channel = 0;
  double freqValue = 0;
  int32_t nCounter = 0;
  int32_t MaxVizuals = 0;
  std::string VizualFxName;
  std::vector<int32_t> StarPositionX;
  std::vector<int32_t> StarPositionY;
  bool SwitchVizFX = false;
  double LastPeek = 0;
  platform::Color LastColor;
  double rpmtot = 0;
  std::unique_ptr<platform::Picture> myPicture;
  platform::Graphics* gfx = nullptr;
  platform::RGBSurface* surf = nullptr;

 private:
  // Creates the rows [first, last) of the creation order.
  void CreateRun(size_t first, size_t last);
  void CreateFromRow(const platform::ControlRow& row);
  // Connects the handlers of the control's events.
  void ConnectEvents(platform::Control& control);
  platform::MenuItem* MenuItemNamed(const std::string& name) const;
};
