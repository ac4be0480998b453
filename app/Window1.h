#pragma once
// The main window: the whole instrument panel, its controls, their handlers,
// the window's events and menu commands. The state of playback, of the
// instruments and of the visualizer is declared by each of them and reaches
// the window as its bases, so every property reads as the window's own.

#include <memory>
#include <string>
#include <vector>

#include "effects/VisualizerState.h"
#include "instruments/MeterState.h"
#include "library/PlaybackState.h"
#include "platform/drawing/Color.h"
#include "platform/windows/Window.h"

namespace platform {
class Canvas;
class Listbox;
class MoviePlayer;
class PushButton;
class Rectangle;
class Slider;
class TextField;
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
class MemoryBlock;
class SoundTrack;
struct ControlRow;
class HeldMessages;
}  // namespace platform

// The odometer read-out of a total in seconds: minutes.seconds.
std::string OdometerText(double totalSeconds);

class Window1 : public platform::Window,
                public PlaybackState,
                public MeterState,
                public VisualizerState {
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

  // Control accessors, one per control name; the members of a control array
  // share one, which takes the member's index (counted from 1).
  platform::Rectangle* Rectangle12() const;
  platform::Rectangle* Rectangle11() const;
  platform::Rectangle* Rectangle10() const;
  platform::Canvas* EQR() const;
  platform::Rectangle* Rectangle6() const;
  platform::Label* TrebleValue() const;
  platform::Rectangle* Rectangle5() const;
  platform::RoundRectangle* RoundRectangle5() const;
  platform::RoundRectangle* VoiceboxLED(int32_t index) const;
  platform::Label* StaticText1() const;
  platform::Label* StaticText3() const;
  platform::Label* StaticText6() const;
  platform::Label* StaticText8() const;
  platform::RoundRectangle* RoundRectangle4() const;
  platform::Label* StaticText5() const;
  platform::Label* StaticText4() const;
  platform::Label* StaticText7() const;
  platform::Label* StaticText9() const;
  platform::RoundRectangle* Voiceboxmode(int32_t index) const;
  platform::Label* StaticText10() const;
  platform::Label* StaticText11() const;
  platform::Label* StaticText12() const;
  platform::Oval* ConvertBtn() const;
  platform::Label* StaticText26() const;
  platform::Canvas* Canvas3() const;
  platform::Canvas* Canvas4() const;
  platform::Canvas* Canvas5() const;
  platform::Canvas* EQL() const;
  platform::Oval* Oval1(int32_t index) const;
  platform::RoundRectangle* RoundRectangle7() const;
  platform::Listbox* ListBox2() const;
  platform::Rectangle* Rectangle1() const;
  platform::Canvas* rpmvalue() const;
  platform::Rectangle* Rectangle2() const;
  platform::Label* StaticText13() const;
  platform::Label* StaticText14() const;
  platform::Label* StaticText15() const;
  platform::RoundRectangle* Openbtn() const;
  platform::Label* StaticText16() const;
  platform::Rectangle* Rectangle3() const;
  platform::Label* mileage() const;
  platform::RoundRectangle* NextViz() const;
  platform::Label* StaticText17() const;
  platform::RoundRectangle* DeleteBtn() const;
  platform::Label* StaticText18() const;
  platform::RoundRectangle* NormalPlayBtn() const;
  platform::Label* StaticText19() const;
  platform::RoundRectangle* PlaySelectedBtn() const;
  platform::Label* StaticText20() const;
  platform::RoundRectangle* RandomBtn() const;
  platform::Label* StaticText21() const;
  platform::RoundRectangle* DeleteSelectBtn() const;
  platform::Label* StaticText22() const;
  platform::RoundRectangle* PlayBtn() const;
  platform::Label* PlayStoptxt() const;
  platform::RoundRectangle* PrevBtn() const;
  platform::Label* StaticText23() const;
  platform::RoundRectangle* NextButn() const;
  platform::Label* StaticText27() const;
  platform::RoundRectangle* StopBtn() const;
  platform::Label* StaticText24() const;
  platform::RoundRectangle* PreViz() const;
  platform::Label* StaticText28() const;
  platform::Timer* Timer1() const;
  platform::Listbox* ListBox1() const;
  platform::RoundRectangle* Scanbtn() const;
  platform::Timer* ChangeTimer() const;
  platform::Rectangle* Rectangle4() const;
  platform::Label* PlayTime() const;
  platform::MoviePlayer* AudioPlayer() const;
  platform::MoviePlayer* VideoPlayer() const;
  platform::Slider* TrebSlider() const;
  platform::Label* StaticText29() const;
  platform::Label* StaticText30() const;
  platform::Slider* BassSlider() const;
  platform::Label* BassValue() const;
  platform::Slider* Volume() const;
  platform::Rectangle* Rectangle7() const;
  platform::Label* VolumeValue() const;
  platform::Label* StaticText31() const;
  platform::RoundRectangle* SystemBtn() const;
  platform::Label* StaticText32() const;
  platform::MoviePlayer* FX() const;
  platform::Rectangle* Rectangle8() const;
  platform::Canvas* Scroller() const;
  platform::Canvas* miniScroller() const;
  platform::RoundRectangle* PrefsBtn() const;
  platform::Label* StaticText35() const;
  platform::Rectangle* Rectangle9() const;
  platform::Label* TotalMedia() const;
  platform::Label* StaticText36() const;
  platform::Canvas* Viz() const;
  platform::Label* StereoLight() const;
  platform::Label* StaticText37() const;
  platform::TextField* viz_num() const;
  platform::PushButton* GoTo_Viz() const;
  platform::RoundRectangle* MakeList_Btn() const;
  platform::Label* StaticText38() const;
  platform::RoundRectangle* LoadList_Btn() const;
  platform::Label* StaticText33() const;
  platform::RoundRectangle* ListALL() const;
  platform::Label* StaticText39() const;
  platform::RoundRectangle* VizOn_Btn() const;
  platform::Label* VIzOn_TxT() const;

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
  // Set the caption and the shortcut key (its first character, with Ctrl)
  // of the menu item that opens the preferences.
  void HidePrefs(const std::string& text);
  void HidePrefsComandKey(const std::string& key);

  // The caution alert of the whole system: a modal box with one "Ok" button.
  void AlertMessage(const std::string& message);

  // Control event handlers, each given the control that raised the event.
  void EQR_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void ConvertBtn_MouseUp(platform::Oval& key, int32_t x, int32_t y);
  bool ConvertBtn_MouseDown(platform::Oval& key, int32_t x, int32_t y);
  void Canvas3_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void Canvas4_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void Canvas5_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void EQL_Paint(platform::Canvas& canvas, platform::Graphics& g);
  bool ListBox2_CellClick(platform::Listbox& list, int32_t row, int32_t column, int32_t x, int32_t y);
  bool ListBox2_CellTextPaint(platform::Listbox& list, platform::Graphics& g, int32_t row, int32_t column, int32_t x, int32_t y);
  bool ListBox2_CellBackgroundPaint(platform::Listbox& list, platform::Graphics& g, int32_t row, int32_t column);
  void ListBox2_Change(platform::Listbox& list);
  void ListBox2_DoubleClick(platform::Listbox& list);
  void rpmvalue_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void Openbtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Openbtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void NextViz_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool NextViz_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void DeleteBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool DeleteBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void NormalPlayBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool NormalPlayBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void PlaySelectedBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool PlaySelectedBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void RandomBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool RandomBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void DeleteSelectBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool DeleteSelectBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void PlayBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool PlayBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void PrevBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool PrevBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void NextButn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool NextButn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void StopBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool StopBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void PreViz_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool PreViz_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Timer1_Action(platform::Timer& sender);
  void Scanbtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool Scanbtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void ChangeTimer_Action(platform::Timer& sender);
  void AudioPlayer_Stop(platform::MoviePlayer& player);
  void AudioPlayer_Play(platform::MoviePlayer& player);
  void VideoPlayer_Stop(platform::MoviePlayer& player);
  void VideoPlayer_Play(platform::MoviePlayer& player);
  void TrebSlider_ValueChanged(platform::Slider& slider);
  void BassSlider_ValueChanged(platform::Slider& slider);
  void Volume_ValueChanged(platform::Slider& slider);
  void SystemBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool SystemBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Scroller_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void miniScroller_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void PrefsBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool PrefsBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void Viz_Paint(platform::Canvas& canvas, platform::Graphics& g);
  void GoTo_Viz_Action(platform::PushButton& sender);
  void MakeList_Btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool MakeList_Btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void LoadList_Btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool LoadList_Btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void ListALL_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool ListALL_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void VizOn_Btn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool VizOn_Btn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void VizOn_Btn_Open(platform::RoundRectangle& key);

  // Panel routines.
  void verticalLeft(platform::Graphics& g, double level, int32_t band);
  void verticalRight(platform::Graphics& g, double level, int32_t band);
  void center(platform::Graphics& g, double level, int32_t band);
  void VEQ(platform::Graphics& g, int32_t value, int32_t band);
  void PowerLED(int32_t level);
  void ZeroOut(platform::Graphics& g);
  // Animates the window to its new size keeping the anchor's edge or centre
  // line in place (4: the top edge and the horizontal centre).
  void SmoothResize(platform::Window& w, int32_t newWidth, int32_t newHeight, int32_t anchor);

  // Media library files: settings, odometer, open list, scans, deleting.
  void GetPrefs();
  void OpenMiles();
  void ScanVORNMusic();
  void GetSavedOpened();
  void SaveMileage();
  // Rewrites the open-list file from Extras.
  void SaveOpened();
  // The scan key's own scan: it does nothing (the start-up and LIST ALL
  // scan the library).
  void ScaniTunes();

  // Opening and playing media, the playback tick and the play modes.
  // Opens the media at a location (either location form) and starts it.
  void OpenMedia(const std::string& location);
  // Starts the next track as the play mode chooses, when one is wanted.
  void CheckPlay();

  // Compact mode: the window is narrowed to the ticker strip.
  bool Convertable = false;

 private:
  // Creates the rows [first, last) of the creation order.
  void CreateRun(size_t first, size_t last);
  void CreateFromRow(const platform::ControlRow& row);
  // Connects the handlers of the control's events.
  void ConnectEvents(platform::Control& control);
  platform::MenuItem* MenuItemNamed(const std::string& name) const;

  // True while OpenMedia waits for a file to be examined. The event loop
  // runs meanwhile, and the playback tick then leaves the next track alone:
  // one open at a time.
  bool examiningMedia_ = false;

  // The steps of the Open event, with the messages they raise held back.
  void OpeningSequence(platform::HeldMessages& messages);
};
