#pragma once
// The preferences window. Four switches (scan the iTunes library, scan the
// music folder, pick a random effect for each new audio track, speak), the
// voice colour and the "Stealth Mode" slider, which sets the main window's
// opacity. Every change is in force at once; SAVE writes the settings file,
// keeps the slider's opacity for the rest of the run and closes the window;
// CANCEL puts back what the settings file holds (and the voice colour of the
// moment the window opened), puts back the opacity last kept and closes the
// window. The opacity is never stored.
//
// At most one exists: Instance() returns the open one or builds a new one,
// which reads the settings file afresh.

#include <cstdint>

#include "platform/drawing/Color.h"
#include "platform/windows/Window.h"

namespace platform {
class Graphics;
class Label;
class Rectangle;
class RoundRectangle;
class Slider;
}  // namespace platform

class PrefsWnd : public platform::Window {
  Q_OBJECT
 public:
  static PrefsWnd& Instance();
  static PrefsWnd* IfOpen();

  PrefsWnd();

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  platform::Rectangle* Rectangle6() const;
  platform::Rectangle* Rectangle2() const;
  platform::Label* VORNtxt() const;
  platform::Rectangle* Rectangle1() const;
  platform::Label* iTunesTxt() const;
  platform::RoundRectangle* ItunesBtn() const;
  platform::Label* StaticText3() const;
  platform::RoundRectangle* VORNbtn() const;
  platform::Label* StaticText4() const;
  platform::RoundRectangle* ColorBtn() const;
  platform::Label* StaticText5() const;
  platform::Rectangle* Rectangle3() const;
  platform::Label* StaticText1() const;
  platform::RoundRectangle* SaveBtn() const;
  platform::Label* StaticText6() const;
  platform::RoundRectangle* CancelBtn() const;
  platform::Label* StaticText7() const;
  platform::Label* StaticText8() const;
  platform::RoundRectangle* ChangeVizBtn() const;
  platform::Label* StaticText9() const;
  platform::Rectangle* Rectangle4() const;
  platform::Label* ChangeVizTxt() const;
  platform::Slider* TransSlider() const;
  platform::Label* StaticText10() const;
  platform::Label* StaticText11() const;
  platform::RoundRectangle* VoiceBtn() const;
  platform::Label* StaticText12() const;
  platform::Rectangle* Rectangle5() const;
  platform::Label* VoiceTxt() const;

  void ItunesBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool ItunesBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void ItunesBtn_Open(platform::RoundRectangle& key);
  void VORNbtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool VORNbtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void VORNbtn_Open(platform::RoundRectangle& key);
  void ColorBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool ColorBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void ColorBtn_Open(platform::RoundRectangle& key);
  void SaveBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool SaveBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void CancelBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool CancelBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  bool ChangeVizBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void ChangeVizBtn_Open(platform::RoundRectangle& key);
  void ChangeVizBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);
  void TransSlider_ValueChanged(platform::Slider& slider);
  bool VoiceBtn_MouseDown(platform::RoundRectangle& key, int32_t x, int32_t y);
  void VoiceBtn_Open(platform::RoundRectangle& key);
  void VoiceBtn_MouseUp(platform::RoundRectangle& key, int32_t x, int32_t y);

  void Event_Open() override;
  void Event_Paint(platform::Graphics& g) override;

  // Writes the settings file from the settings in force.
  void SavePref();
  // Reads the settings file into the settings in force, when there is one.
  void GetPrefs();
  // Sets the opacity of `w`: 1.0 is opaque; kept between 0.1 and 1.0.
  void Stealth(platform::Window& w, double x);

  // The voice colour as it stood when the window opened; CANCEL puts it back.
  platform::Color defaultColor;

 private:
  // Shows the settings in force on the keys and readouts.
  void ShowSettings();
};
