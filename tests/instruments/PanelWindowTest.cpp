// The instruments in the main window: lamps, equalizers, voice columns, the
// rpm read-out, tickers, sliders, effect keys, the switch, the colour timer,
// the visualizer's paint and the panel reset, driven by a hand-filled
// metering block.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "EffectScene.h"
#include "WindowFixture.h"
#include "app/Globe.h"
#include "app/Window1.h"
#include "instruments/LevelFrame.h"
#include "instruments/OptionKey.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Oval.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/drawing/Graphics.h"
#include "platform/media/SoundTrack.h"
#include "platform/numbers/Random.h"
#include "platform/windows/Timer.h"

namespace {

using platform::Color;
using platform::RGB;

class Panel : public MainWindowTest {
 protected:
  void SetUp() override { instruments::SetOptionKeyForTesting(false); }
  void TearDown() override {
    instruments::SetOptionKeyForTesting(std::nullopt);
    MainWindowTest::TearDown();
  }

  Window1& w = Window1::Instance();

  void Load(std::vector<float> channel0, std::vector<float> channel1) {
    channel0.insert(channel0.end(), channel1.begin(), channel1.end());
    w.freqResults = std::make_shared<platform::MemoryBlock>(
        testing_support::MeteringBlock(2, 30, channel0));
    w.levels = instruments::LevelFrame::FromBlock(w.freqResults.get());
    w.SoundTrack = std::make_shared<platform::SoundTrack>(std::weak_ptr<platform::Movie>(), 1, 2);
  }

  // Colours of the retained image of a canvas; `opaque` tells transparent
  // (never drawn) from black.
  static Color At(platform::Canvas* c, int x, int y) {
    const QRgb p = c->Image().pixel(x, y);
    return Color(qRed(p), qGreen(p), qBlue(p));
  }
  static bool Opaque(platform::Canvas* c, int x, int y) { return qAlpha(c->Image().pixel(x, y)) == 255; }

  int LitLamps() {
    int lit = 0;
    for (int i = 1; i <= 33; ++i) {
      const Color on = i <= 11 ? RGB(0, 255, 0) : i <= 22 ? RGB(255, 255, 0) : RGB(255, 0, 0);
      const Color off = i <= 11 ? RGB(64, 128, 0) : i <= 22 ? RGB(255, 159, 0) : RGB(128, 0, 0);
      const Color c = w.Oval1(i)->FillColor();
      EXPECT_TRUE(c == on || c == off) << i;
      if (c == on) {
        EXPECT_EQ(lit, i - 1) << "lamps light from 1 upward";
        ++lit;
      }
    }
    return lit;
  }

  void PaintCanvas(platform::Canvas* c) { c->Paint(*c, c->GetGraphics()); }
};

std::vector<float> Levels(std::initializer_list<float> first, float rest = 0) {
  std::vector<float> v(first);
  v.resize(30, rest);
  return v;
}

TEST_F(Panel, PowerLedLightsByLevelAndTrim) {
  struct Case {
    int32_t level, bass, treble, lit;
  };
  for (const Case& c : {Case{12, 0, 0, 12}, Case{12, 255, 255, 17}, Case{30, 255, 255, 33},
                        Case{40, 0, 0, 33}, Case{0, 255, 255, 0}, Case{5, -255, -255, 0}}) {
    w.BassSlider()->SetValue(c.bass);
    w.TrebSlider()->SetValue(c.treble);
    w.PowerLED(c.level);
    EXPECT_EQ(LitLamps(), c.lit) << c.level << " " << c.bass;
  }
}

TEST_F(Panel, RpmReadOutDrivesTheArcWithTheLastChannel) {
  Load(Levels({1, 1, 1}), Levels({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.4f}));
  PaintCanvas(w.rpmvalue());
  EXPECT_NEAR(w.rpmtot, 12.4, 1e-6);
  EXPECT_EQ(LitLamps(), 12);
  EXPECT_EQ(At(w.rpmvalue(), 0, 0), RGB(0, 0, 0));

  // Compact mode leaves the arc alone; no sound track draws nothing.
  w.PowerLED(0);
  w.Convertable = true;
  PaintCanvas(w.rpmvalue());
  EXPECT_EQ(LitLamps(), 0);
  w.Convertable = false;
  w.SoundTrack.reset();
  w.rpmtot = -1;
  PaintCanvas(w.rpmvalue());
  EXPECT_EQ(w.rpmtot, -1);

  // NaN levels neither hang nor light anything.
  Load(Levels({}, std::numeric_limits<float>::quiet_NaN()), Levels({}, std::nanf("")));
  PaintCanvas(w.rpmvalue());
  EXPECT_EQ(LitLamps(), 0);
}

TEST_F(Panel, EqualizersShowBarsOrTheIdleBaseline) {
  const auto column = [&](platform::Canvas* eq, int x) {
    std::string s;
    for (int y : {8, 9, 10, 108, 109}) {
      const Color c = At(eq, x, y);
      s += !Opaque(eq, x, y) ? '_' : c == RGB(0, 255, 0) ? 'G' : c == RGB(0, 0, 255) ? 'B' : c == Color() ? '.' : '?';
    }
    return s;
  };
  // No sound track: only the green ticks on the bottom row.
  PaintCanvas(w.EQL());
  EXPECT_EQ(column(w.EQL(), 1), "____G");
  EXPECT_EQ(column(w.EQL(), 6), "_____");

  Load(Levels({1.0f}), Levels({0, 0.5f}));
  PaintCanvas(w.EQL());
  PaintCanvas(w.EQR());
  EXPECT_EQ(column(w.EQL(), 1), ".GBBB");   // a full bar, its peak at y = 9
  EXPECT_EQ(column(w.EQL(), 8), "....G");   // level 0: the tick on the bottom row
  EXPECT_EQ(column(w.EQR(), 1), "....G");   // EQR shows channel 1
  EXPECT_EQ(column(w.EQR(), 8), "...BB");
  EXPECT_EQ(column(w.EQL(), 6), "_____");   // the gap between columns

  w.PressedStop = true;
  w.VEQ(w.EQR()->GetGraphics(), 100, 1);
  PaintCanvas(w.EQR());
  EXPECT_EQ(column(w.EQR(), 8), ".GBBG");  // bars stay; only the ticks are drawn
}

TEST_F(Panel, VoiceColumnsStackSegmentsAroundTheMiddle) {
  GLOBE::VoiceColor = RGB(1, 2, 3);
  Load(Levels({}, 1.0f), Levels({}, 1.0f));
  struct Case {
    platform::Canvas* canvas;
    int top, bottom;  // first and last rows lit
  };
  for (const Case& c : {Case{w.Canvas3(), 56, 153}, Case{w.Canvas4(), 56, 153},
                        Case{w.Canvas5(), 45, 164}}) {
    PaintCanvas(c.canvas);
    EXPECT_FALSE(Opaque(c.canvas, 7, c.top - 1));
    EXPECT_EQ(At(c.canvas, 7, c.top), GLOBE::VoiceColor);
    EXPECT_EQ(At(c.canvas, 7, 100), GLOBE::VoiceColor);
    EXPECT_EQ(At(c.canvas, 7, c.bottom), GLOBE::VoiceColor);
    EXPECT_FALSE(Opaque(c.canvas, 7, c.bottom + 1));
  }
  // Silence blanks the columns black.
  Load(Levels({}), Levels({}));
  PaintCanvas(w.Canvas5());
  EXPECT_TRUE(Opaque(w.Canvas5(), 14, 199));
  EXPECT_EQ(At(w.Canvas5(), 14, 199), Color());
}

TEST_F(Panel, TickerWrapsPastItsMargin) {
  Load(Levels({}), Levels({}));
  w.NowPlaying = "--- song.mp3 ---";
  struct Case {
    platform::Canvas* canvas;
    int margin, wrapTo;
  };
  for (const Case& c : {Case{w.Scroller(), 50, 275}, Case{w.miniScroller(), 80, 117}}) {
    platform::Graphics& g = c.canvas->GetGraphics();
    g.SetTextFont("Digital");
    g.SetTextSize(17);
    // The last position that stays: -w - margin, rounded up to a whole pixel.
    const int last = static_cast<int>(std::ceil(-g.StringWidth(w.NowPlaying) - c.margin));
    w.XScroll = last;
    PaintCanvas(c.canvas);
    EXPECT_EQ(w.XScroll, last);
    w.XScroll = last - 1;
    PaintCanvas(c.canvas);
    EXPECT_EQ(w.XScroll, c.wrapTo);
  }
}

TEST_F(Panel, SlidersSetTheTrackAndTheirReadOuts) {
  w.VolumeValue()->SetText("x");
  w.Volume()->SetValue(100);
  EXPECT_EQ(w.VolumeValue()->Text(), "x");  // nothing loaded: nothing happens
  w.TrebSlider()->SetValue(-255);
  EXPECT_EQ(w.TrebleValue()->Text(), "-100");

  Load(Levels({}), Levels({}));
  w.TrebSlider()->SetValue(128);
  w.BassSlider()->SetValue(-128);
  w.Volume()->SetValue(256);
  EXPECT_EQ(w.TrebleValue()->Text(), "50");
  EXPECT_EQ(w.BassValue()->Text(), "-50");
  EXPECT_EQ(w.VolumeValue()->Text(), "50");
  EXPECT_EQ(w.SoundTrack->Treble(), 128);
  EXPECT_EQ(w.SoundTrack->Bass(), -128);
  EXPECT_EQ(w.SoundTrack->Volume(), 256);
}

TEST_F(Panel, EffectKeysWrapAndTheSwitchFlips) {
  w.CurrentViz = 110;
  w.NextViz_MouseUp(*w.NextViz(), 0, 0);
  EXPECT_EQ(w.CurrentViz, 1);
  w.PreViz_MouseUp(*w.PreViz(), 0, 0);
  EXPECT_EQ(w.CurrentViz, 110);
  EXPECT_EQ(w.PreViz()->FillColor(), RGB(179, 179, 179));

  EXPECT_TRUE(w.ShowViz);  // the switch's Open event
  w.VizOn_Btn_MouseUp(*w.VizOn_Btn(), 0, 0);
  EXPECT_FALSE(w.ShowViz);
  EXPECT_EQ(w.VIzOn_TxT()->Text(), "OFF");
  EXPECT_EQ(w.VizOn_Btn()->FillColor(), Color::FromHex(0x408000));
  EXPECT_FALSE(w.Viz()->Enabled());
  // A new track turns ShowViz on behind the "OFF" caption: one press still
  // turns the visualizer on.
  w.ShowViz = true;
  w.VizOn_Btn_MouseUp(*w.VizOn_Btn(), 0, 0);
  EXPECT_TRUE(w.ShowViz);
  EXPECT_EQ(w.VIzOn_TxT()->Text(), "ON");
  EXPECT_EQ(w.VizOn_Btn()->FillColor(), RGB(128, 255, 0));
  EXPECT_TRUE(w.Viz()->Enabled());
}

TEST_F(Panel, ColourTimerGivesLightColours) {
  w.Randy->Seed(1);
  int lowest = 255, highest = 0;
  for (int i = 0; i < 2000; ++i) {
    w.ChangeTimer_Action(*w.ChangeTimer());
    for (int c : {w.MasterColor.red, w.MasterColor.green, w.MasterColor.blue}) {
      lowest = std::min(lowest, c);
      highest = std::max(highest, c);
    }
  }
  EXPECT_EQ(lowest, 125);
  EXPECT_EQ(highest, 255);
}

TEST_F(Panel, VisualizerPaintsTheFrameAndTheNameOverlay) {
  platform::Canvas* viz = w.Viz();
  w.CurrentViz = 5;  // "Coreadore": nested boxes, nothing random
  w.MasterColor = RGB(200, 200, 200);

  // No sound track, or the switch at "OFF": the canvas keeps what it had.
  viz->GetGraphics().SetForeColor(RGB(9, 9, 9));
  viz->GetGraphics().FillRect(0, 0, 334, 230);
  PaintCanvas(viz);
  Load(Levels({0.1f}), Levels({}));
  w.VIzOn_TxT()->SetText("OFF");
  PaintCanvas(viz);
  EXPECT_EQ(At(viz, 100, 100), RGB(9, 9, 9));

  w.VIzOn_TxT()->SetText("ON");
  PaintCanvas(viz);
  EXPECT_EQ(At(viz, 10, 10), w.MasterColor);  // the box inset by 10
  EXPECT_EQ(At(viz, 100, 100), Color());
  EXPECT_EQ(w.VizualFxName, "Coreadore");

  // Option held: the name in white above y = 220, then the name is emptied.
  instruments::SetOptionKeyForTesting(true);
  PaintCanvas(viz);
  int white = 0;
  for (int y = 200; y <= 222; ++y)
    for (int x = 5; x < 120; ++x) white += At(viz, x, y) == RGB(255, 255, 255);
  EXPECT_GT(white, 20);
  EXPECT_EQ(w.VizualFxName, "");

  // Nothing is painted while the window is minimised.
  viz->GetGraphics().FillRect(0, 0, 334, 230);  // white, the overlay's colour
  w.Minimize();
  ASSERT_TRUE(w.Minimized());
  PaintCanvas(viz);
  EXPECT_EQ(At(viz, 10, 10), RGB(255, 255, 255));
  w.Restore();

  // ShowViz off: black frames, and the emptied name stays empty.
  w.ShowViz = false;
  PaintCanvas(viz);
  EXPECT_EQ(At(viz, 10, 10), Color());
  EXPECT_EQ(w.VizualFxName, "");
}

TEST_F(Panel, PanelResetBlanksAndDrawsTheQuietEffect) {
  platform::Canvas* viz = w.Viz();
  w.PowerLED(20);
  w.CurrentViz = 1;
  w.ZeroOut(viz->GetGraphics());
  EXPECT_EQ(LitLamps(), 0);
  EXPECT_EQ(At(viz, 0, 100), Color::FromHex(0x0000FF));  // up the left edge
  EXPECT_EQ(At(viz, 167, 115), Color::FromHex(0x00FF00));  // the diagonal
  EXPECT_EQ(At(viz, 200, 50), Color());
  for (platform::Canvas* eq : {w.EQL(), w.EQR()}) {
    EXPECT_EQ(At(eq, 1 + 7 * 29, 109), RGB(0, 255, 0));
    EXPECT_EQ(At(eq, 1 + 7 * 29, 108), Color());
    EXPECT_TRUE(Opaque(eq, 1, 0));
  }

  w.CurrentViz = 9;
  w.ZeroOut(viz->GetGraphics());
  for (int x = 0; x < 334; x += 7)
    for (int y = 0; y < 230; y += 5) ASSERT_EQ(At(viz, x, y), Color()) << x << "," << y;
}

}  // namespace
