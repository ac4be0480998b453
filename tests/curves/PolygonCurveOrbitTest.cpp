// The polygon wheels, the square-root curves and the orbit dots and star
// rays.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "CurveTestKit.h"
#include "effects/EffectTable.h"
#include "effects/figures/OrbitDots.h"
#include "effects/figures/PolygonWheels.h"
#include "effects/figures/SquareRootCurves.h"
#include "platform/drawing/Graphics.h"

namespace {

using namespace curve_tests;
using platform::Color;

constexpr double kPi = 3.141592653589793;
const Color kWhite = Color::FromHex(0xFFFFFF);

// The outline of a polygon drawn with a 1 x 1 pen.
PixelSet PolygonInk(std::vector<int32_t> points) {
  EffectScene s;
  s.picture.Graphics().SetForeColor(kWhite);
  s.picture.Graphics().DrawPolygon(points);
  return InkSet(s);
}

TEST(PolygonWheels, FerrisTwoOutlinesPointsOnTheCircle) {
  // v = 10: five vertices, whole() of (175.41, 120.40), (168.41, 105.10),
  // (157.41, 117.84), (173.57, 122.54) and (171.12, 105.89).
  EffectScene s;
  s.masterColor = kWhite;
  auto fx = s.Context();
  effects::DrawFerris2(fx, 10);
  const PixelSet expected =
      PolygonInk({0, 175, 120, 168, 105, 157, 117, 173, 122, 171, 105});
  // Colours are not compared. Only the ink count must match, and every outline pixel must be
  // something other than black.
  EXPECT_EQ(InkSet(s).size(), expected.size());
  for (const auto& p : expected) EXPECT_FALSE(s.At(p.first, p.second) == Color()) << p.first;
  EXPECT_TRUE(fx.g.UseOldRenderer());

  // "Ferris Wheel 3": its fifth vertex is (whole(167 + 10 sin 19), 125).
  EffectScene three;
  three.masterColor = kWhite;
  auto tfx = three.Context();
  effects::DrawFerris3(tfx, 10);
  EXPECT_FALSE(three.At(static_cast<int>(std::trunc(167 + 10 * std::sin(19.0))), 125) == Color());
}

TEST(PolygonWheels, TooFewVerticesDrawNothingButTakeTheirColours) {
  for (double v : {0.0, 1.0, 2.5, 5.9, -4.0}) {
    EffectScene s;
    s.masterColor = kWhite;
    platform::Random probe = s.randy;
    auto fx = s.Context();
    effects::DrawFerris2(fx, v);
    EXPECT_TRUE(s.Ink().empty()) << v;
    // Each level here must still use exactly three jittered colour draws, even though it draws no
    // pixels.
    for (int i = 0; i < 3; ++i) probe.InRange(-255, 255);
    EXPECT_TRUE(SameSequence(probe, s.randy)) << v;
  }
  for (double v : {std::numeric_limits<double>::quiet_NaN(), 1e9}) {
    EffectScene s;
    auto fx = s.Context();
    effects::DrawFerris4(fx, v);
    EXPECT_TRUE(s.Ink().empty()) << v;
  }
}

TEST(PolygonWheels, WackyWaveWipesAndTurnsWithThePhase) {
  EffectScene s;
  s.masterColor = kWhite;
  auto fx = s.Context();
  fx.g.SetForeColor(kWhite);
  // Rows 210 to 229 are filled white so that a wipe shows up as black at (10, 220).
  fx.g.FillRect(0, 210, 334, 20);  // below the wave: wiped
  effects::DrawWackyWave(fx, 0);
  EXPECT_EQ(s.lastx, 1.0);
  EXPECT_EQ(s.At(10, 220), Color());
  // The first vertices: whole() of (165.84, 2), (165.42, 4), (160.21, 6).
  EXPECT_FALSE(s.At(165, 2) == Color());
  EXPECT_FALSE(s.At(160, 6) == Color());
  EXPECT_EQ(fx.g.PenHeight(), 1);
  const effects::EffectEntry& entry = *effects::FindEffect(effects::EffectTable(), 64);
  EXPECT_EQ(effects::BandAfterSkip(entry.skip, 4, 0), 5);

  effects::DrawWackyWave(fx, 50);
  // Level 50 moves the phase from 1.0 to 1.05. Rock Circles 3 takes the same step per unit of
  // level, going from 1.0 to 1.01 at level 10.
  EXPECT_DOUBLE_EQ(s.lastx, 1.05);
  // The phase only moves by finite amounts and never falls below 1.0.
  for (double v : {std::numeric_limits<double>::quiet_NaN(), -2000.0,
                   std::numeric_limits<double>::infinity()}) {
    // None of these levels may move the phase, so it stays at the 1.05 left by the previous call.
    effects::DrawWackyWave(fx, v);
    EXPECT_DOUBLE_EQ(s.lastx, 1.05) << v;
  }
}

TEST(PolygonWheels, RockCirclesThreeIsSilentAtZero) {
  EffectScene s;
  auto fx = s.Context();
  fx.g.SetForeColor(kWhite);
  // This is a 5 x 5 white block, 25 pixels, that survives only if level 0 skips the wipe.
  fx.g.FillRect(0, 0, 5, 5);
  effects::DrawRockCircles3(fx, 0);
  EXPECT_EQ(s.Ink().size(), 25u);  // not wiped
  EXPECT_EQ(s.lastx, 1.0);
  effects::DrawRockCircles3(fx, 10);
  EXPECT_DOUBLE_EQ(s.lastx, 1.01);
  EXPECT_EQ(s.At(0, 0), Color());  // wiped
  EXPECT_EQ(fx.g.PenHeight(), 5);
}

using Curve = void (*)(effects::EffectContext&, double);

TEST(SquareRootCurves, SilentBandsDrawOnlyTheirBlackPixels) {
  struct Case {
    Curve draw;
    int skipOf;  // table number, 0 for unlisted
  };
  for (const Case& c : {Case{effects::DrawRopeWings, 58}, Case{effects::DrawRopeWings2, 59},
                        Case{effects::DrawWingCoils, 60}, Case{effects::DrawWaveTunnel, 61},
                        Case{effects::DrawRainbowRoad, 62}, Case{effects::DrawExplosiveWave, 63},
                        Case{effects::DrawHourGlass, 67}, Case{effects::DrawSignWave, 0},
                        Case{effects::DrawExplosiveWave2, 0}, Case{effects::DrawVolcano, 0}}) {
    EffectScene s;
    s.lastColor = Color(0, 255, 0);
    auto fx = s.Context();
    fx.g.SetForeColor(kWhite);
    // Column 0 is filled white, so any black pixel an effect sets there shows up as a hole in the
    // ink. Any ink outside column 0 would be a drawn pixel.
    fx.g.FillRect(0, 0, 1, 230);  // the black pixels land on column 0
    const platform::Random before = s.randy;
    c.draw(fx, 0);
    EXPECT_TRUE(SameSequence(before, s.randy)) << c.skipOf;
    EXPECT_EQ(s.lastColor, Color(0, 255, 0));
    EXPECT_EQ(s.lastPeek, 0);
    const PixelSet ink = InkSet(s);
    for (const auto& [x, y] : ink) EXPECT_EQ(x, 0) << c.skipOf;
    // Only the three curves without a table number leave (0, 0) white. Row 115 is blackened only
    // by Rainbow Road, and row 10 only by Hour Glass.
    const bool origin = c.draw != effects::DrawSignWave && c.draw != effects::DrawExplosiveWave2 &&
                        c.draw != effects::DrawVolcano;
    EXPECT_EQ(!ink.count({0, 0}), origin) << c.skipOf;
    EXPECT_EQ(!ink.count({0, 115}), c.draw == effects::DrawRainbowRoad);
    EXPECT_EQ(!ink.count({0, 10}), c.draw == effects::DrawHourGlass);
  }
}

TEST(SquareRootCurves, CometSpiderAtZeroIsOnePixelAtTheCentre) {
  EffectScene s;
  platform::Random probe = s.randy;
  auto fx = s.Context();
  effects::DrawCometSpider(fx, 0);
  // One draw from 0 to 1, then three more for the CMY colour; nothing else may be drawn.
  probe.InRange(0, 1);
  const Color c = NextCmy(probe, 0, 1);
  EXPECT_TRUE(SameSequence(probe, s.randy));
  EXPECT_EQ(s.lastColor, kWhite);  // neither read nor written
  // A black colour would leave no ink, so the centre check is skipped.
  if (!(c == Color())) {
    EXPECT_EQ(InkSet(s), (PixelSet{{167, 115}}));
  }
}

TEST(SquareRootCurves, WorkedPositions) {
  // Volcano below 1: f = v, a = 1, s = v: (cx - v, v cos 1), (cx + v, v cos 1).
  EffectScene volcano;
  volcano.lastPeek = 1000;
  auto vfx = volcano.Context();
  effects::DrawVolcano(vfx, 0.5);
  // At 0.5, x is 167 -/+ 0.5, which truncates to 166 and 167. The height 0.5 cos 1, about 0.27,
  // truncates to row 0.
  EXPECT_EQ(InkSet(volcano), (PixelSet{{166, 0}, {167, 0}}));

  // Rainbow Road: the first dots lie at cx -/+ sqrt(v) on rows cy -/+ v.
  EffectScene road;
  road.lastPeek = 1000;
  auto rfx = road.Context();
  effects::DrawRainbowRoad(rfx, 25);
  // At level 25, sqrt(25) = 5 gives columns 162 and 172, and the rows 115 -/+ 25 are 90 and 140.
  for (const Pixel& p : {Pixel{162, 90}, Pixel{172, 90}, Pixel{172, 140}, Pixel{162, 140}})
    EXPECT_EQ(road.At(p.first, p.second), kWhite) << p.first << "," << p.second;
  for (const auto& [x, y] : InkSet(road)) EXPECT_TRUE(y == 90 || y == 140) << y;

  // Hour Glass: the second point of each iteration lies 10 rows below the
  // first one's row. Its last iteration (f = 2) shows it alone at v = 40.
  EffectScene glass;
  glass.lastPeek = 1000;
  auto gfx = glass.Context();
  effects::DrawHourGlass(gfx, 40);
  // With a = 0.05, the row is trunc(155 - 2 sqrt(0.05)) = trunc(154.55) = 154. The column is
  // trunc(167 + 2 sin 0.05) = 167, so the pixel checked is (167, 164).
  const double f = 2, a = f / 40;
  const int row = static_cast<int>(std::trunc(115 - f * std::sqrt(a) + 40));
  EXPECT_EQ(glass.At(static_cast<int>(std::trunc(167 + f * std::sin(a))), row + 10), kWhite);
}

TEST(SquareRootCurves, GuardedFirstPointsNeverReachTheLeftColumns) {
  EffectScene s;
  s.lastPeek = 1000;
  auto fx = s.Context();
  // The levels run from 0.25 upward by factors of 1.7, stopping at or below 100. Ink from both
  // curves builds up on one picture.
  for (double v = 0.25; v <= 100; v *= 1.7) {
    effects::DrawRopeWings2(fx, v);
    effects::DrawSignWave(fx, v);
  }
  for (const auto& [x, y] : InkSet(s)) EXPECT_GE(x, 4) << y;
  // This makes sure the column check above did not pass on an empty picture.
  EXPECT_FALSE(s.Ink().empty());
}

TEST(OrbitDots, SilentBands) {
  // Helix: every dot on the centre; the power blast's chain from the centre.
  EffectScene helix;
  helix.masterColor = kWhite;
  auto hfx = helix.Context();
  effects::DrawHelix(hfx, 0);
  EXPECT_TRUE(helix.Ink().size() <= 1u);
  for (const auto& p : InkSet(helix)) EXPECT_EQ(p, (Pixel{167, 115}));

  EffectScene blast;
  platform::Random probe = blast.randy;
  auto bfx = blast.Context();
  effects::DrawPowerBlast(bfx, 0);
  // Each colour channel is masterColor plus one jittered draw from -255 to 255, taken in the order
  // red, green, blue.
  const double r = blast.masterColor.red + probe.InRange(-255, 255);
  const double g = blast.masterColor.green + probe.InRange(-255, 255);
  const double b = blast.masterColor.blue + probe.InRange(-255, 255);
  PixelSet chain;
  for (int i = 1; i <= 334; ++i) {
    // k = i / 2 + 1 gives 1, 2, 2, 3, 3 and so on, so each angle is visited twice.
    const int k = i / 2 + 1;
    Expect(chain, 167 + std::sqrt(k * 2.5132741228718345) * 7,
           115 + std::sin(k * 2.5132741228718345) * 7);
  }
  if (!(platform::RGB(r, g, b) == Color())) {
    EXPECT_EQ(InkSet(blast), chain);
  }

  // Ninja stars: a line along the centre row through the whole width.
  for (Curve draw : {effects::DrawNinjaStar, effects::DrawNinjaStar2}) {
    EffectScene star;
    auto sfx = star.Context();
    draw(sfx, 0);
    PixelSet row;
    for (int x = 0; x < 334; ++x) row.emplace(x, 115);
    EXPECT_EQ(InkSet(star), row);
    EXPECT_TRUE(AllIn(star, row, kWhite));
  }

  // The needle: from (167, 229) to (1, 80), over a wiped picture.
  EffectScene meter;
  auto mfx = meter.Context();
  mfx.g.SetForeColor(kWhite);
  // The white block lies away from the needle, so it can be ink only if the effect skipped its
  // wipe.
  mfx.g.FillRect(300, 0, 30, 30);
  effects::DrawSpeedMeter(mfx, 0);
  EffectScene line;
  line.picture.Graphics().SetForeColor(Color(255, 0, 0));
  // Only positions are compared, because InkSet ignores colour; red merely makes the reference
  // line ink.
  line.picture.Graphics().DrawLine(167, 229, 1, 80);
  EXPECT_EQ(InkSet(meter), InkSet(line));
}

TEST(OrbitDots, NinjaStarRaysShareWholeRadianAngles) {
  // v = 30: distance i takes the angle whole(30 pi 5 / i) + whole(30 / i).
  EffectScene s;
  s.lastPeek = 1000;
  auto fx = s.Context();
  effects::DrawNinjaStar(fx, 30);
  PixelSet expected{{167, 115}};
  for (int i = 1; i <= 334; ++i) {
    // For i = 30: trunc(5 pi) = 15 plus trunc(1) = 1 gives theta = 16 radians. The second point is
    // the first reflected through the centre.
    const double theta = std::trunc(((30.0 / i) * kPi) * 5) + std::trunc(30.0 / i);
    Expect(expected, 167 + std::cos(theta) * i, 115 + std::sin(theta) * i);
    Expect(expected, 167 - std::cos(theta) * i, 115 - std::sin(theta) * i);
  }
  EXPECT_EQ(InkSet(s), expected);
  EXPECT_EQ(s.lastPeek, 30);
}

TEST(OrbitDots, HelixStartFarOffThePictureDrawsNothing) {
  // 0.4999999 sits just below a half, and NaN and 1e300 are not usable positions. None may leave a
  // pixel.
  for (double v : {0.4999999, std::numeric_limits<double>::quiet_NaN(), 1e300}) {
    EffectScene s;
    s.masterColor = kWhite;
    auto fx = s.Context();
    effects::DrawHelix(fx, v);
    EXPECT_TRUE(s.Ink().empty()) << v;
  }
}

}  // namespace

namespace {

TEST(CurveEffectRows, EveryEffectIsDrawnAndSkipsAsItsFamilySays) {
  using effects::SkipRule;
  // Rows with a band skip, an integer level or a side; every other row of
  // 37 to 67, 70 and 78 is a real level with no skip.
  struct Row {
    int32_t number;
    SkipRule rule;
    int32_t amount;
    bool integer, stereo;
  };
  // Each row gives a number, the skip rule and amount, then whether the level is an integer and
  // whether the effect is stereo.
  const Row special[] = {
      {37, SkipRule::kAddUnlessSilent, 1, false, false}, {38, SkipRule::kNone, 0, false, true},
      {39, SkipRule::kNone, 0, false, true},  {46, SkipRule::kHalfStep, 0, false, false},
      {47, SkipRule::kAdd, 2, false, false},  {49, SkipRule::kNone, 0, false, true},
      {50, SkipRule::kAdd, 1, false, false},  {53, SkipRule::kNone, 0, true, false},
      {58, SkipRule::kAdd, 1, false, false},  {62, SkipRule::kAdd, 2, false, false},
      {63, SkipRule::kAdd, 1, false, false},  {64, SkipRule::kAdd, 1, false, false},
      {67, SkipRule::kAdd, 1, false, false},  {70, SkipRule::kAdd, 1, false, false},
      {78, SkipRule::kAdd, 1, false, false}};
  for (int32_t n = 37; n <= 78; ++n) {
    // Only 37 to 67, 70 and 78 are checked. Numbers 68, 69 and 71 to 77 are passed over.
    if (n > 67 && n != 70 && n != 78) continue;
    const effects::EffectEntry* e = effects::FindEffect(effects::EffectTable(), n);
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->draw, nullptr) << n;
    // A number missing from the special rows must be a real-level, mono effect with no skip.
    Row want{n, SkipRule::kNone, 0, false, false};
    for (const Row& r : special)
      if (r.number == n) want = r;
    EXPECT_EQ(e->skip.rule, want.rule) << n;
    EXPECT_EQ(e->skip.amount, want.amount) << n;
    EXPECT_EQ(e->level, want.integer ? effects::LevelForm::kInteger : effects::LevelForm::kReal) << n;
    EXPECT_EQ(e->stereo, want.stereo) << n;
    EXPECT_FALSE(e->takesBand) << n;
  }
}

}  // namespace
