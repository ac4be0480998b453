// The main window's opening sequence, compact mode and closing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRect>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "WindowFixture.h"
#include "app/Backdrop.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/Oval.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/dialogs/Services.h"
#include "platform/files/BinaryStream.h"
#include "platform/files/WellKnownFolder.h"
#include "platform/media/MoviePlayer.h"
#include "platform/windows/Timer.h"

namespace {

using platform::Color;
using platform::RGB;

class OpeningTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // No data files: every run starts from the defaults.
    platform::WellKnownFolder::Preferences().Child("VORN").Child("Mileage.vorn").Delete();
  }
};

TEST_F(OpeningTest, EndStateWithNoDataFiles) {
  Window1& w = Window1::Instance();
  EXPECT_TRUE(GLOBE::ScanVORN && GLOBE::ScaniTunes && GLOBE::VoiceOn);
  EXPECT_EQ(GLOBE::VoiceColor, RGB(0, 0, 255));
  EXPECT_EQ(GLOBE::StealthValue, 1.0);
  EXPECT_TRUE(w.SwitchVizFX);
  EXPECT_EQ(w.MaxVizuals, 110);
  EXPECT_GE(w.CurrentViz, 1);
  EXPECT_LE(w.CurrentViz, 110);
  EXPECT_EQ(w.CurrentSong, -1);
  EXPECT_EQ(w.Viz()->Width(), 334);
  ASSERT_TRUE(w.myPicture && w.gfx && w.surf);

  EXPECT_EQ(w.TotalMedia()->Text(), "000000");
  EXPECT_EQ(w.VolumeValue()->Text(), "50");
  EXPECT_EQ(w.mileage()->Text(), "0000000000000000.00");

  ASSERT_EQ(w.StarPositionX.size(), 101u);
  ASSERT_EQ(w.StarPositionY.size(), 101u);
  for (size_t i = 0; i < 101; ++i) {
    EXPECT_GE(w.StarPositionX[i], 0);
    EXPECT_LT(w.StarPositionX[i], w.Viz()->Width());
    EXPECT_GE(w.StarPositionY[i], 0);
    EXPECT_LT(w.StarPositionY[i], w.Viz()->Height());
  }

  EXPECT_FALSE(w.AudioPlayer()->Visible());
  EXPECT_FALSE(w.VideoPlayer()->Visible());
  EXPECT_FALSE(w.Timer1()->Running());
  EXPECT_FALSE(w.ChangeTimer()->Running());
  EXPECT_FALSE(w.NextViz()->Enabled());
  EXPECT_FALSE(w.PreViz()->Enabled());

  // Lamps: voice-box lights yellow over red, NORMAL pure green, the LED arc unlit.
  for (int i : {1, 2, 5, 6}) EXPECT_EQ(w.VoiceboxLED(i)->FillColor(), RGB(255, 255, 0)) << i;
  for (int i : {3, 4, 7, 8}) EXPECT_EQ(w.VoiceboxLED(i)->FillColor(), RGB(255, 0, 0)) << i;
  EXPECT_EQ(w.Voiceboxmode(1)->FillColor(), RGB(0, 255, 0));
  EXPECT_EQ(w.Voiceboxmode(2)->FillColor(), Color::FromHex(0xD8BE00));
  EXPECT_EQ(w.Voiceboxmode(3)->FillColor(), Color::FromHex(0x800000));
  EXPECT_EQ(w.NormalPlayBtn()->FillColor(), RGB(128, 255, 0));
  for (int i = 1; i <= 33; ++i) {
    const Color unlit = i <= 11 ? RGB(64, 128, 0) : i <= 22 ? RGB(255, 159, 0) : RGB(128, 0, 0);
    EXPECT_EQ(w.Oval1(i)->FillColor(), unlit) << i;
  }
  EXPECT_FALSE(w.NormPlay || w.SelectPlay || w.RNDPlay);
  EXPECT_TRUE(services.Texts("alert").empty());
}

// Takes down, with each message box, what the panel showed behind it.
class PanelWatch : public testing_support::RecordingServices {
 public:
  void MessageBox(const std::string& text) override {
    RecordingServices::MessageBox(text);
    Window1* w = Window1::IfOpen();
    ASSERT_NE(w, nullptr);
    panels.push_back({w->VolumeValue()->Text(), w->TotalMedia()->Text(), w->Oval1(1)->FillColor(),
                      w->Voiceboxmode(1)->FillColor(), w->StarPositionX.size()});
  }
  struct Panel {
    std::string volume, files;
    Color firstLed, normalLamp;
    size_t stars;
  };
  std::vector<Panel> panels;
};

TEST_F(OpeningTest, StartUpMessagesWaitForTheFinishedPanelAndKeepTheirOrder) {
  // An unreadable settings file (read early) and no iTunes library (scanned late).
  const std::filesystem::path settings =
      platform::WellKnownFolder::Preferences().Child("VORN").Child("Settings.vorn").Path();
  std::filesystem::create_directories(settings);
  PanelWatch watch;
  Window1::Instance();
  std::filesystem::remove(settings);

  const std::string iTunes = "Unable to find iTunes XML. Music from iTunes will not be loaded";
  std::vector<std::pair<std::string, std::string>> seen;
  for (const auto& e : watch.events) seen.emplace_back(e.kind, e.text);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"message", "NilObject in Get Prefs"}, {"speech", iTunes}, {"message", iTunes}};
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(watch.panels.size(), 2u);
  for (const PanelWatch::Panel& panel : watch.panels) {
    EXPECT_EQ(panel.volume, "50");
    EXPECT_EQ(panel.files, "000000");
    EXPECT_EQ(panel.firstLed, RGB(64, 128, 0));
    EXPECT_EQ(panel.normalLamp, RGB(0, 255, 0));
    EXPECT_EQ(panel.stars, 101u);
  }
  // The services in use before the window opened are in use again.
  EXPECT_EQ(&platform::CurrentServices(), &watch);
}

TEST_F(OpeningTest, ColourTimerWaitsForTheRandomGenerator) {
  Window1 w;  // built by hand: its timer exists before the opening sequence
  platform::Timer timer(nullptr);
  w.MasterColor = Color::FromHex(0x123456);
  w.ChangeTimer_Action(timer);
  EXPECT_EQ(w.MasterColor, Color::FromHex(0x123456));
}

TEST_F(OpeningTest, MissingPanelFontIsSpokenShownAndQuitsWithCodeZero) {
  QTemporaryDir resources;  // a resources folder without Fonts/Digital.ttf
  UseResourcesFolder(platform::FolderItem(resources.path().toStdString()));
  Window1::Instance();
  UseResourcesFolder({});
  const std::string text = "A file I need has been removed. I will be shutting down.";
  ASSERT_FALSE(services.Texts("speech").empty());
  EXPECT_EQ(services.Texts("speech").front(), text);
  EXPECT_EQ(services.Texts("alert"), std::vector<std::string>{text});
  QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST_F(OpeningTest, CompactModeThereAndBack) {
  Window1& w = Window1::Instance();
  w.SetBounds(QRect(101, 60, 1480, 410));
  const QRect full = w.Bounds();
  platform::Oval& key = *w.ConvertBtn();
  ASSERT_TRUE(key.Press(3, 3));
  key.Release(3, 3);
  EXPECT_EQ(w.Width(), 297);
  EXPECT_EQ(w.Height(), 410);
  // The odd change of 1183 moves the left edge by 591 whole pixels.
  EXPECT_EQ(w.Left(), full.left() + 591);
  EXPECT_EQ(w.Top(), full.top());
  EXPECT_TRUE(w.Convertable);
  EXPECT_TRUE(w.miniScroller()->Visible());
  EXPECT_EQ(key.FillColor(), Color::FromHex(0x808080));

  ASSERT_TRUE(key.Press(3, 3));
  key.Release(3, 3);
  EXPECT_EQ(w.Width(), 1480);  // one more pixel is asked for; the maximum holds
  EXPECT_FALSE(w.Convertable);
  EXPECT_FALSE(w.miniScroller()->Visible());
  // There and back leaves the window where it was, however often.
  EXPECT_EQ(w.Bounds(), full);
  for (int i = 0; i < 3; ++i) {
    key.Press(3, 3);
    key.Release(3, 3);
    key.Press(3, 3);
    key.Release(3, 3);
  }
  EXPECT_EQ(w.Bounds(), full);
}

// Minimising keeps the window's size and place (a window resized while
// iconified would be mapped again); restoring brings it back as it was, at
// full width or compact, with the compact ticker as the mode wants it.
TEST_F(OpeningTest, MinimiseAndRestoreBringTheWindowBackAsItWas) {
  for (const bool compact : {false, true}) {
    SCOPED_TRACE(compact ? "compact" : "full width");
    Window1& w = Window1::Instance();
    w.SetBounds(QRect(40, 30, 1480, 410));
    if (compact) {
      w.ConvertBtn()->Press(1, 1);
      w.ConvertBtn()->Release(1, 1);
    }
    const QRect before = w.Bounds();
    w.Minimize();
    ASSERT_TRUE(w.Minimized());
    EXPECT_TRUE(w.miniScroller()->Visible());
    EXPECT_EQ(w.Width(), before.width());
    w.Restore();
    ASSERT_FALSE(w.Minimized());
    EXPECT_EQ(w.Bounds(), before);
    EXPECT_EQ(w.miniScroller()->Visible(), compact);
    EXPECT_EQ(w.Convertable, compact);
    w.Close();
  }
}

TEST_F(OpeningTest, CompactModeAfterAUserStopKeepsTheTickerHidden) {
  Window1& w = Window1::Instance();
  w.PressedStop = true;
  w.ConvertBtn()->Press(1, 1);
  w.ConvertBtn()->Release(1, 1);
  EXPECT_TRUE(w.Convertable);
  EXPECT_FALSE(w.miniScroller()->Visible());
}

TEST_F(OpeningTest, ClosingWritesTheOdometer) {
  Window1& w = Window1::Instance();
  w.Miles = 3725;
  w.Close();
  auto stream = platform::BinaryStream::Open(
      platform::WellKnownFolder::Preferences().Child("VORN").Child("Mileage.vorn"));
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->Length(), 8);
  EXPECT_EQ(stream->ReadDouble(), 3725.0);

  // The next main window starts from the stored total.
  Window1& next = Window1::Instance();
  EXPECT_EQ(next.Miles, 3725.0);
  EXPECT_EQ(next.mileage()->Text(), "0000000000000062.05");
}

}  // namespace
