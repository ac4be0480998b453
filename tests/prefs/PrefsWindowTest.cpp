// The preferences window: its switches, the voice colour, the transparency
// slider, SAVE and CANCEL.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "library/SettingsFile.h"
#include "platform/controls/Label.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "prefs/AboutWind.h"
#include "prefs/PrefsWnd.h"

namespace {

using namespace prefs_test;
using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

// windowOpacity() reads back in steps of 1/255.
constexpr double kOpacityStep = 1.0 / 255;

double MainOpacity() { return Window1::Instance().Opacity(); }

// Stores the settings in force as the settings file.
void StoreSettings() { SettingsFile::Save(Window1::Instance().SwitchVizFX); }

// One switch of the window and how it shows its two states.
struct SwitchCase {
  const char* name;
  RoundRectangle* (PrefsWnd::*key)() const;
  platform::Label* (PrefsWnd::*readout)() const;
  bool* (*setting)();
  Color on;
  const char* onText;
  Color off;
  const char* offText;
  bool pressShowsColour;  // the scan keys paint their ON colour while held
};

bool* ScaniTunes() { return &GLOBE::ScaniTunes; }
bool* ScanVORN() { return &GLOBE::ScanVORN; }
bool* SwitchVizFX() { return &Window1::Instance().SwitchVizFX; }
bool* VoiceOn() { return &GLOBE::VoiceOn; }

const SwitchCase kSwitches[] = {
    {"iTunes", &PrefsWnd::ItunesBtn, &PrefsWnd::iTunesTxt, ScaniTunes, Color::FromHex(0xA2DFFF),
     "SCAN ON", Color::FromHex(0x000080), "SCAN OFF", true},
    {"VORN", &PrefsWnd::VORNbtn, &PrefsWnd::VORNtxt, ScanVORN, Color::FromHex(0xADAEFF), "SCAN ON",
     Color::FromHex(0x000080), "SCAN OFF", true},
    {"VIZ", &PrefsWnd::ChangeVizBtn, &PrefsWnd::ChangeVizTxt, SwitchVizFX, RGB(0, 255, 64),
     "CHANGE ON", Color::FromHex(0x006140), "CHANGE OFF", false},
    {"VOICE", &PrefsWnd::VoiceBtn, &PrefsWnd::VoiceTxt, VoiceOn, Color::FromHex(0xFFFFFF),
     "VOICE ON", Color::FromHex(0x999999), "VOICE OFF", false},
};

// While in scope, no file may grow beyond `bytes` (for root too): writes
// past it fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit old_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(PrefsTest, PrefKeyOpensOneWindowDrawnAsDesigned) {
  Window1& main = Window1::Instance();
  Click(*main.PrefsBtn());
  PrefsWnd* w = PrefsWnd::IfOpen();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Width(), 462);
  EXPECT_EQ(w->Height(), 239);
  Click(*main.PrefsBtn());
  EXPECT_EQ(PrefsWnd::IfOpen(), w);
  EXPECT_EQ(main.PrefsBtn()->FillColor(), Color::FromHex(0x408000));

  // With the defaults every switch is on and the slider stands at its maximum.
  for (const SwitchCase& s : kSwitches) {
    EXPECT_EQ((w->*s.key)()->FillColor(), s.on) << s.name;
    EXPECT_EQ((w->*s.readout)()->Text(), s.onText) << s.name;
  }
  EXPECT_EQ(w->ColorBtn()->FillColor(), RGB(0, 0, 255));
  EXPECT_EQ(w->TransSlider()->Value(), 10);
  EXPECT_EQ(w->TransSlider()->Minimum(), 1);
  EXPECT_EQ(w->TransSlider()->Maximum(), 10);
  EXPECT_EQ(w->StaticText1()->Text(), "VOICE BOX COLOR");
  EXPECT_EQ(w->StaticText10()->Text(), "Stealth Mode");

  // The keys are connected in the design's order.
  std::vector<std::string> wiring;
  for (const auto& c : w->Connections()) wiring.push_back(c.control + "." + c.event);
  const std::vector<std::string> expected{
      "ItunesBtn.MouseUp",      "ItunesBtn.MouseDown",    "ItunesBtn.Open",
      "VORNbtn.MouseUp",        "VORNbtn.MouseDown",      "VORNbtn.Open",
      "ColorBtn.MouseUp",       "ColorBtn.MouseDown",     "ColorBtn.Open",
      "SaveBtn.MouseUp",        "SaveBtn.MouseDown",      "CancelBtn.MouseUp",
      "CancelBtn.MouseDown",    "ChangeVizBtn.MouseDown", "ChangeVizBtn.Open",
      "ChangeVizBtn.MouseUp",   "TransSlider.ValueChanged", "VoiceBtn.MouseDown",
      "VoiceBtn.Open",          "VoiceBtn.MouseUp"};
  EXPECT_EQ(wiring, expected);
}

TEST_F(PrefsTest, SwitchesTurnTheirSettingOffAndOnAtRelease) {
  PrefsWnd& w = PrefsWnd::Instance();
  for (const SwitchCase& s : kSwitches) {
    RoundRectangle& key = *(w.*s.key)();
    ASSERT_TRUE(*s.setting()) << s.name;
    // Held: the scan keys paint their ON colour, the others nothing.
    key.SetFillColor(RGB(1, 2, 3));
    EXPECT_TRUE(key.Press(1, 1));
    EXPECT_EQ(key.FillColor(), s.pressShowsColour ? s.on : RGB(1, 2, 3)) << s.name;
    EXPECT_TRUE(*s.setting()) << s.name;
    // Released anywhere: off.
    key.Release(-50, -50);
    EXPECT_FALSE(*s.setting()) << s.name;
    EXPECT_EQ(key.FillColor(), s.off) << s.name;
    EXPECT_EQ((w.*s.readout)()->Text(), s.offText) << s.name;
    Click(key);
    EXPECT_TRUE(*s.setting()) << s.name;
    EXPECT_EQ(key.FillColor(), s.on) << s.name;
    EXPECT_EQ((w.*s.readout)()->Text(), s.onText) << s.name;
  }
  // No switch writes the settings file.
  EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(PrefsTest, VoiceOffSilencesTheNextSentenceBeforeAnySave) {
  Click(*PrefsWnd::Instance().VoiceBtn());
  EXPECT_FALSE(GLOBE::VoiceOn);
  Click(*Window1::Instance().SystemBtn());  // the About window would introduce itself
  ASSERT_NE(AboutWind::IfOpen(), nullptr);
  EXPECT_TRUE(services.Texts("speech").empty());
}

TEST_F(PrefsTest, ColourKeyPicksTheVoiceColourAndCancelPutsItBack) {
  PrefsWnd& w = PrefsWnd::Instance();
  services.colorAnswers.push_back(RGB(10, 200, 30));
  Click(*w.ColorBtn());
  EXPECT_EQ(services.Texts("color-dialog"), std::vector<std::string>{"Select a color"});
  EXPECT_EQ(GLOBE::VoiceColor, RGB(10, 200, 30));
  EXPECT_EQ(w.ColorBtn()->FillColor(), RGB(10, 200, 30));
  EXPECT_EQ(w.StaticText1()->Text(), "VOICE BOX COLOR");

  // A cancelled picker changes nothing.
  services.colorAnswers.push_back(std::nullopt);
  Click(*w.ColorBtn());
  EXPECT_EQ(GLOBE::VoiceColor, RGB(10, 200, 30));
  EXPECT_EQ(w.ColorBtn()->FillColor(), RGB(10, 200, 30));

  Click(*w.CancelBtn());
  EXPECT_EQ(GLOBE::VoiceColor, RGB(0, 0, 255));
  EXPECT_EQ(PrefsWnd::IfOpen(), nullptr);
}

TEST_F(PrefsTest, CancelRestoresWhatTheFileHoldsOrLeavesTheSwitchesWithoutOne) {
  struct Case {
    bool withFile;
    bool scanAfterCancel;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    std::filesystem::remove(SettingsPath());
    GLOBE::ScaniTunes = true;
    GLOBE::VoiceColor = RGB(0, 0, 255);
    if (c.withFile) {
      GLOBE::VoiceColor = RGB(200, 0, 0);
      StoreSettings();
    }
    PrefsWnd& w = PrefsWnd::Instance();
    EXPECT_EQ(w.defaultColor, GLOBE::VoiceColor);
    Click(*w.ItunesBtn());
    services.colorAnswers.push_back(RGB(1, 1, 1));
    Click(*w.ColorBtn());
    ASSERT_FALSE(GLOBE::ScaniTunes);
    Click(*w.CancelBtn());
    EXPECT_EQ(PrefsWnd::IfOpen(), nullptr);
    EXPECT_EQ(GLOBE::ScaniTunes, c.scanAfterCancel) << c.withFile;
    EXPECT_EQ(GLOBE::VoiceColor, c.withFile ? RGB(200, 0, 0) : RGB(0, 0, 255)) << c.withFile;
    EXPECT_EQ(std::filesystem::exists(SettingsPath()), c.withFile);
  }
}

// The slider's value v gives the main window the opacity v / 10 while it
// moves; SAVE keeps it as GLOBE::StealthValue, the next window opens at v,
// and CANCEL goes back to it.
TEST_F(PrefsTest, SliderChainFromOneToTen) {
  for (int v = 1; v <= 10; ++v) {
    PrefsWnd& w = PrefsWnd::Instance();
    w.TransSlider()->SetValue(v);
    EXPECT_NEAR(MainOpacity(), v / 10.0, kOpacityStep) << v;
    Click(*w.SaveBtn());
    EXPECT_EQ(PrefsWnd::IfOpen(), nullptr);
    EXPECT_EQ(GLOBE::StealthValue, v / 10.0) << v;

    PrefsWnd& again = PrefsWnd::Instance();
    EXPECT_EQ(again.TransSlider()->Value(), v) << v;
    EXPECT_NEAR(MainOpacity(), v / 10.0, kOpacityStep) << v;
    again.TransSlider()->SetValue(v == 10 ? 1 : 10);
    Click(*again.CancelBtn());
    EXPECT_NEAR(MainOpacity(), v / 10.0, kOpacityStep) << v;
    EXPECT_EQ(GLOBE::StealthValue, v / 10.0) << v;
  }
  // Never stored: the file has no trace of it.
  const std::string bytes = SettingsBytes();
  ASSERT_GT(bytes.size(), 2u);
  EXPECT_EQ(bytes.size(), 7u + static_cast<unsigned char>(bytes[2]));
}

TEST_F(PrefsTest, FirstOpeningCancelMakesTheWindowOpaqueAgain) {
  PrefsWnd& w = PrefsWnd::Instance();
  w.TransSlider()->SetValue(3);
  EXPECT_NEAR(MainOpacity(), 0.3, kOpacityStep);
  Click(*w.CancelBtn());
  EXPECT_NEAR(MainOpacity(), 1.0, kOpacityStep);
  EXPECT_EQ(PrefsWnd::Instance().TransSlider()->Value(), 10);
  // The slider never goes below 1: the window never vanishes.
  PrefsWnd::Instance().TransSlider()->SetValue(0);
  EXPECT_EQ(PrefsWnd::Instance().TransSlider()->Value(), 1);
  EXPECT_NEAR(MainOpacity(), 0.1, kOpacityStep);
}

TEST_F(PrefsTest, StealthKeepsTheOpacityBetweenATenthAndOpaque) {
  PrefsWnd& w = PrefsWnd::Instance();
  Window1& main = Window1::Instance();
  const std::pair<double, double> cases[] = {
      {0.0, 0.1}, {-3.0, 0.1}, {std::nan(""), 0.1}, {0.55, 0.55}, {7.0, 1.0}};
  for (auto [given, applied] : cases) {
    w.Stealth(main, given);
    EXPECT_NEAR(main.Opacity(), applied, kOpacityStep) << given;
  }
}

TEST_F(PrefsTest, SavedScanSwitchMakesTheNextStartSilentAboutITunes) {
  // The test's home has no iTunes library: a start with the scan on says so.
  PrefsWnd& w = PrefsWnd::Instance();
  Click(*w.ItunesBtn());
  Click(*w.SaveBtn());
  EXPECT_EQ(PrefsWnd::IfOpen(), nullptr);
  EXPECT_TRUE(services.Texts("message").empty());

  testing_support::CloseAllWindows();
  services.Clear();
  GLOBE::ScaniTunes = true;
  Window1::Instance();
  EXPECT_FALSE(GLOBE::ScaniTunes);
  for (const std::string& m : services.Texts("message"))
    EXPECT_EQ(m.find("iTunes"), std::string::npos) << m;
  EXPECT_TRUE(services.Texts("speech").empty());
}

// After the window was closed some other way than SAVE or CANCEL, the keys
// open showing the settings in force; the window then reads the file, and
// the keys follow what it read.
TEST_F(PrefsTest, KeysShowTheSettingsReadFromTheFile) {
  GLOBE::VoiceOn = false;
  GLOBE::ScanVORN = false;
  GLOBE::VoiceColor = RGB(9, 99, 199);
  StoreSettings();
  GLOBE::VoiceOn = true;
  GLOBE::ScanVORN = true;
  GLOBE::VoiceColor = RGB(0, 0, 255);

  PrefsWnd& w = PrefsWnd::Instance();
  EXPECT_FALSE(GLOBE::VoiceOn);
  EXPECT_EQ(w.VoiceBtn()->FillColor(), Color::FromHex(0x999999));
  EXPECT_EQ(w.VoiceTxt()->Text(), "VOICE OFF");
  EXPECT_EQ(w.VORNbtn()->FillColor(), Color::FromHex(0x000080));
  EXPECT_EQ(w.VORNtxt()->Text(), "SCAN OFF");
  EXPECT_EQ(w.ColorBtn()->FillColor(), RGB(9, 99, 199));
  EXPECT_EQ(w.defaultColor, RGB(9, 99, 199));
}

// SAVE after a failed write: the writer's message, the window closes all the
// same and keeps the opacity, and the old file is left whole.
TEST_F(PrefsTest, FailedSaveStillClosesAndKeepsTheOldFile) {
  StoreSettings();
  const std::string before = SettingsBytes();
  ASSERT_FALSE(before.empty());

  PrefsWnd& w = PrefsWnd::Instance();
  Click(*w.ItunesBtn());
  w.TransSlider()->SetValue(6);
  {
    FileSizeLimit full(2);
    Click(*w.SaveBtn());
  }
  EXPECT_EQ(services.Texts("message"), std::vector<std::string>{"NilObject in Save pref"});
  EXPECT_EQ(PrefsWnd::IfOpen(), nullptr);
  EXPECT_EQ(GLOBE::StealthValue, 0.6);
  EXPECT_EQ(SettingsBytes(), before);
}

// Settings that could not be read at start are not overwritten by SAVE, and
// SAVE says so instead of closing as if it had saved; the window closes all
// the same.
TEST_F(PrefsTest, SaveOverSettingsUnreadableAtStartSaysItWasNotSaved) {
  testing_support::CloseAllWindows();
  fs::create_directories(SettingsPath() / "inside");
  Window1::Instance();
  ASSERT_FALSE(services.Texts("message").empty());
  ASSERT_EQ(services.Texts("message").front(), "NilObject in Get Prefs");
  services.Clear();

  PrefsWnd& w = PrefsWnd::Instance();
  Click(*w.ItunesBtn());
  Click(*w.SaveBtn());
  EXPECT_EQ(services.Texts("alert"),
            std::vector<std::string>{"The preferences were not saved. The file \"" + SettingsPath().string() +
                                     "\" could not be read when VORN started (a folder stands in its place), so "
                                     "it is left as it is."});
  EXPECT_EQ(PrefsWnd::IfOpen(), nullptr);
  EXPECT_TRUE(fs::is_directory(SettingsPath() / "inside"));
}

TEST_F(PrefsTest, SaveWritesTheSwitchesAsShown) {
  PrefsWnd& w = PrefsWnd::Instance();
  Click(*w.VORNbtn());
  Click(*w.ChangeVizBtn());
  Click(*w.SaveBtn());
  bool viz = true;
  GLOBE::ScanVORN = true;
  ASSERT_TRUE(SettingsFile::Load(viz, true));
  EXPECT_FALSE(GLOBE::ScanVORN);
  EXPECT_FALSE(viz);
  EXPECT_TRUE(GLOBE::ScaniTunes);
  EXPECT_TRUE(GLOBE::VoiceOn);
}

TEST_F(PrefsTest, GreyFrameAlongTheEdges) {
  PrefsWnd& w = PrefsWnd::Instance();
  const Color grey = Color::FromHex(0x555555);
  EXPECT_EQ(PixelAt(w, 0, 0), grey);
  EXPECT_EQ(PixelAt(w, 461, 238), grey);
  EXPECT_EQ(PixelAt(w, 230, 238), grey);
  EXPECT_EQ(PixelAt(w, 1, 1), RGB(0, 0, 0));
}

}  // namespace
