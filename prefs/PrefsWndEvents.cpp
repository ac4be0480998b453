// What the preferences window does: its switches, the colour key, the
// transparency slider, SAVE and CANCEL, and its window events.

#include "app/Globe.h"
#include "app/GreyFrame.h"
#include "app/MainWindow.h"
#include "effects/VisualizerState.h"
#include "library/SettingsFile.h"
#include "platform/controls/Label.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/dialogs/Services.h"
#include "platform/drawing/Graphics.h"
#include "platform/numbers/Conversion.h"
#include "platform/windows/KeyPress.h"
#include "prefs/PrefsWnd.h"

using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

namespace {

// One switch: its key, its readout, the setting it turns on and off, and how
// the key and the readout show each state.
struct Switch {
  const char* key;
  const char* readout;
  bool& (*setting)();
  Color onColor;
  const char* onText;
  Color offColor;
  const char* offText;
};

bool& ScaniTunes() { return GLOBE::ScaniTunes; }
bool& ScanVORN() { return GLOBE::ScanVORN; }
bool& SwitchVizFX() { return mainwindow::Visualizer().SwitchVizFX; }
bool& VoiceOn() { return GLOBE::VoiceOn; }

// clang-format off
//                          key             readout         setting      ON colour               ON text      OFF colour             OFF text
const Switch kITunes{"ItunesBtn",    "iTunesTxt",    ScaniTunes,  Color::FromHex(0xA2DFFF), "SCAN ON",   Color::FromHex(0x000080), "SCAN OFF"};
const Switch kVORN  {"VORNbtn",      "VORNtxt",      ScanVORN,    Color::FromHex(0xADAEFF), "SCAN ON",   Color::FromHex(0x000080), "SCAN OFF"};
const Switch kViz   {"ChangeVizBtn", "ChangeVizTxt", SwitchVizFX, RGB(0, 255, 64),          "CHANGE ON", Color::FromHex(0x006140), "CHANGE OFF"};
const Switch kVoice {"VoiceBtn",     "VoiceTxt",     VoiceOn,     Color::FromHex(0xFFFFFF), "VOICE ON",  Color::FromHex(0x999999), "VOICE OFF"};
// clang-format on

// Pressed and resting colours of the keys that have them.
const Color kITunesPressed = Color::FromHex(0xA2DFFF);
const Color kVORNPressed = Color::FromHex(0xADAEFF);
const Color kSavePressed = Color::FromHex(0xADAEFF);
const Color kSaveResting = Color::FromHex(0x0000AD);
const Color kCancelPressed = Color::FromHex(0xFF0018);
const Color kCancelResting = Color::FromHex(0x970000);

void ShowSwitch(const PrefsWnd& w, RoundRectangle& key, const Switch& s) {
  const bool on = s.setting();
  key.SetFillColor(on ? s.onColor : s.offColor);
  w.Find<platform::Label>(s.readout)->SetText(on ? s.onText : s.offText);
}

void Toggle(PrefsWnd& w, RoundRectangle& key, const Switch& s) {
  bool& setting = s.setting();
  platform::Label* readout = w.Find<platform::Label>(s.readout);
  if (setting) {
    key.SetFillColor(s.offColor);
    setting = false;
    readout->SetText(s.offText);
  } else {
    key.SetFillColor(s.onColor);
    setting = true;
    readout->SetText(s.onText);
  }
  w.UpdateNow();
}

}  // namespace

// ---------------------------------------------------------------------------
// The switches

void PrefsWnd::ItunesBtn_Open(RoundRectangle& key) { ShowSwitch(*this, key, kITunes); }
bool PrefsWnd::ItunesBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, kITunesPressed);
}
void PrefsWnd::ItunesBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) { Toggle(*this, key, kITunes); }

void PrefsWnd::VORNbtn_Open(RoundRectangle& key) { ShowSwitch(*this, key, kVORN); }
bool PrefsWnd::VORNbtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, kVORNPressed);
}
void PrefsWnd::VORNbtn_MouseUp(RoundRectangle& key, int32_t, int32_t) { Toggle(*this, key, kVORN); }

// The effect-change and voice keys show nothing while they are held.
void PrefsWnd::ChangeVizBtn_Open(RoundRectangle& key) { ShowSwitch(*this, key, kViz); }
bool PrefsWnd::ChangeVizBtn_MouseDown(RoundRectangle&, int32_t, int32_t) { return true; }
void PrefsWnd::ChangeVizBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) { Toggle(*this, key, kViz); }

void PrefsWnd::VoiceBtn_Open(RoundRectangle& key) { ShowSwitch(*this, key, kVoice); }
bool PrefsWnd::VoiceBtn_MouseDown(RoundRectangle&, int32_t, int32_t) { return true; }
void PrefsWnd::VoiceBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) { Toggle(*this, key, kVoice); }

// ---------------------------------------------------------------------------
// The voice colour

void PrefsWnd::ColorBtn_Open(RoundRectangle& key) { key.SetFillColor(GLOBE::VoiceColor); }

bool PrefsWnd::ColorBtn_MouseDown(RoundRectangle&, int32_t, int32_t) { return true; }

void PrefsWnd::ColorBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  const std::optional<Color> chosen =
      platform::CurrentServices().SelectColor(key.FillColor(), "Select a color");
  if (chosen) {
    key.SetFillColor(*chosen);
    GLOBE::VoiceColor = *chosen;
  }
  UpdateNow();
}

// ---------------------------------------------------------------------------
// Transparency

void PrefsWnd::TransSlider_ValueChanged(platform::Slider& slider) {
  Stealth(mainwindow::Window(), slider.Value() / 10.0);
}

void PrefsWnd::Stealth(platform::Window& w, double x) {
  // The slider cannot go below 1, so the window never vanishes; callers
  // outside the slider's range are held to the same limits.
  if (!(x >= 0.1)) x = 0.1;  // also NaN
  if (x > 1.0) x = 1.0;
  w.SetOpacity(static_cast<float>(x));
}

// ---------------------------------------------------------------------------
// SAVE and CANCEL

bool PrefsWnd::SaveBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, kSavePressed);
}

// A failed write has shown its message; the window still keeps the opacity
// and closes, and the old settings file is left as it was.
void PrefsWnd::SaveBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  SavePref();
  GLOBE::StealthValue = TransSlider()->Value() / 10.0;
  key.SetFillColor(kSaveResting);
  UpdateNow();
  Close();
}

bool PrefsWnd::CancelBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, kCancelPressed);
}

void PrefsWnd::CancelBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(kCancelResting);
  GLOBE::VoiceColor = defaultColor;
  GetPrefs();
  Stealth(mainwindow::Window(), GLOBE::StealthValue);
  UpdateNow();
  Close();
}

// ---------------------------------------------------------------------------
// Window events and the settings file

void PrefsWnd::Event_Open() {
  GetPrefs();
  defaultColor = GLOBE::VoiceColor;
  // The keys opened before the file was read: show what is in force now.
  ShowSettings();
  TransSlider()->SetValue(platform::Int32Or(GLOBE::StealthValue * 10, 10));
}

void PrefsWnd::ShowSettings() {
  ShowSwitch(*this, *ItunesBtn(), kITunes);
  ShowSwitch(*this, *VORNbtn(), kVORN);
  ShowSwitch(*this, *ChangeVizBtn(), kViz);
  ShowSwitch(*this, *VoiceBtn(), kVoice);
  ColorBtn()->SetFillColor(GLOBE::VoiceColor);
}

void PrefsWnd::Event_Paint(platform::Graphics& g) { DrawGreyFrame(*this, g); }

void PrefsWnd::SavePref() { SettingsFile::Save(mainwindow::Visualizer().SwitchVizFX); }

void PrefsWnd::GetPrefs() {
  if (SettingsFile::Load(mainwindow::Visualizer().SwitchVizFX, true)) Refresh();
}
