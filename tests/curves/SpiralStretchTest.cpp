// The spiral stretches and the stereo spirals built on them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string_view>

#include "CurveTestKit.h"
#include "effects/figures/SpiralStretch.h"
#include "effects/figures/StereoSpirals.h"

namespace {

using namespace curve_tests;
using platform::Color;

constexpr double kPi = 3.141592653589793, kPhi = 1.618033988749895, kB = 1 + 0.0009;

using Call = std::function<void(effects::EffectContext&, double)>;

const std::pair<const char*, Call> kStretches[] = {
    {"TimeMachine", effects::DrawTimeMachine},
    {"WhirlWind", effects::DrawWhirlWind},
    {"NeonDisk", effects::DrawNeonDisk},
    {"WarpSpeed", [](effects::EffectContext& fx, double v) { effects::DrawWarpSpeed(fx, static_cast<int32_t>(v)); }},
    {"XWings left", [](effects::EffectContext& fx, double v) { effects::DrawXWings(fx, v, "left"); }},
    {"XWings right", [](effects::EffectContext& fx, double v) { effects::DrawXWings(fx, v, "right"); }},
    {"SuperNova left", [](effects::EffectContext& fx, double v) { effects::DrawSuperNova(fx, v, "left"); }},
    {"BuzzSaw left", [](effects::EffectContext& fx, double v) { effects::DrawBuzzSaw(fx, v, "left"); }},
    {"BuzzSaw right", [](effects::EffectContext& fx, double v) { effects::DrawBuzzSaw(fx, v, "right"); }},
};

TEST(SpiralStretch, SilentBandDrawsNothingAndDrawsNoNumber) {
  for (const auto& [name, draw] : kStretches) {
    EffectScene s;
    s.lastPeek = 7;
    s.lastColor = Color(1, 2, 3);
    const platform::Random before = s.randy;
    auto fx = s.Context();
    draw(fx, 0);
    EXPECT_TRUE(s.Ink().empty()) << name;
    EXPECT_TRUE(SameSequence(before, s.randy)) << name;
    EXPECT_EQ(s.lastPeek, 7) << name;
    EXPECT_EQ(s.lastColor, Color(1, 2, 3)) << name;
  }
}

TEST(SpiralStretch, BrokenLevelsDrawNothingAndEnd) {
  for (const auto& [name, draw] : kStretches)
    for (double v : {-5.0, double(NAN), double(INFINITY), 1e9}) {
      EffectScene s;
      auto fx = s.Context();
      draw(fx, v);
      EXPECT_TRUE(s.Ink().empty()) << name << " " << v;
    }
}

TEST(SpiralStretch, TimeMachineBelowOneSetsOnePixelAboveTheCentre) {
  EffectScene s;
  platform::Random probe = s.randy;
  auto fx = s.Context();
  effects::DrawTimeMachine(fx, 0.5);
  const Color c = NextCmy(probe, 0, 1);
  // n = 2, t = 1.5, r = 5 + 1.5 b, angle 1.5 pi: about 3 pixels above.
  const double r = 5 + kB * 1.5;
  PixelSet expected;
  Expect(expected, 167 + r * std::atan(std::cos(kPi * 1.5) / 2),
         115 + r * std::atan(std::sin(kPi * 1.5) / 2));
  EXPECT_EQ(expected, (PixelSet{{167, 111}}));
  if (!(c == Color())) {
    EXPECT_EQ(InkSet(s), expected);
  }
  EXPECT_EQ(s.lastColor, c);
  EXPECT_EQ(s.lastPeek, 1.0);
}

TEST(SpiralStretch, PixelsPerCallFollowTheLevel) {
  // At v = 50 every "Time Machine" pixel lies inside, 72 to 96 from the centre.
  EffectScene s;
  s.randy.Seed(3);
  auto fx = s.Context();
  s.lastColor = Color(9, 9, 9);
  s.lastPeek = 1000;  // keeps the colour: the test sees every pixel
  effects::DrawTimeMachine(fx, 50);
  const auto ink = InkSet(s);
  EXPECT_GE(ink.size(), 45u);
  EXPECT_LE(ink.size(), 51u);
  for (const auto& [x, y] : ink) {
    const double d = std::hypot(x - 167, y - 115);
    EXPECT_GT(d, 70);
    EXPECT_LT(d, 98);
  }
  EXPECT_EQ(s.lastPeek, 100);  // doubled, whether or not the colour was new
}

TEST(SpiralStretch, NeonDiskMirrorsThroughTheCentreAndAddsToThePeak) {
  EffectScene s;
  s.lastPeek = 1000;
  s.lastColor = Color(255, 255, 255);
  auto fx = s.Context();
  effects::DrawNeonDisk(fx, 0.5);
  // n = 1, t = 1, r = 5 + b, angle sqrt(phi).
  const double r = 5 + kB, a = std::sqrt(kPhi);
  const double dx = r * std::atan(std::cos(a)), dy = r * std::atan(std::sin(a));
  PixelSet expected;
  Expect(expected, 167 + dx, 115 + dy);
  Expect(expected, 167 - dx, 115 - dy);
  EXPECT_EQ(InkSet(s), expected);
  EXPECT_EQ(s.lastPeek, 1000.5);
}

TEST(SpiralStretch, WarpSpeedAtFullLevelLeavesOnlyItsFirstPointsInside) {
  EffectScene s;
  s.lastPeek = 1000;
  auto fx = s.Context();
  effects::DrawWarpSpeed(fx, 100);
  // n = 21: a magnified spiral starting near its beginning.
  PixelSet expected;
  for (int i = 0; i <= 100; ++i) {
    const double t = kB * i + 100.0 / 210, r = 1 + kB * t;
    Expect(expected, 167 + r * std::cos(t) * 21 / 2, 115 + r * std::sin(t) * 21 / 2);
  }
  EXPECT_EQ(InkSet(s), expected);
  EXPECT_GE(expected.size(), 5u);
  EXPECT_LE(expected.size(), 20u);
}

TEST(StereoSpirals, XWingsHalvesLieOnTheirOwnSides) {
  // v = 0.5: n = 2, t = 1.5, r = 5 + 1.5 b; right sets a pixel about 1.8
  // right of the centre on its row and one about 1.8 below it on its column.
  struct Case {
    std::string_view side;
    PixelSet ink;
  };
  for (const Case& c : {Case{"right", {{168, 115}, {167, 116}}},
                        Case{"left", {{165, 115}, {167, 113}}}, Case{"up", {}}}) {
    EffectScene s;
    s.lastPeek = 1000;
    auto fx = s.Context();
    effects::DrawXWings(fx, 0.5, c.side);
    EXPECT_EQ(InkSet(s), c.ink) << c.side;
  }
}

TEST(StereoSpirals, EqualLevelsGivePointSymmetry) {
  // (Buzzsaw's left pixels may be black, so it is left out here.)
  for (auto draw : {effects::DrawSuperNova, effects::DrawXWings}) {
    EffectScene right, left;
    right.lastPeek = left.lastPeek = 1000;
    auto r = right.Context();
    auto l = left.Context();
    draw(r, 37.25, "right");
    draw(l, 37.25, "left");
    const auto a = InkSet(right), b = InkSet(left);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    // Up to the whole-number conversion of each coordinate.
    for (const auto& [x, y] : a) {
      bool twin = false;
      for (int ddx = -1; ddx <= 1 && !twin; ++ddx)
        for (int ddy = -1; ddy <= 1 && !twin; ++ddy) twin = b.count({334 - x + ddx, 230 - y + ddy});
      EXPECT_TRUE(twin) << x << "," << y;
    }
  }
}

TEST(StereoSpirals, BuzzSawLeftPixelsTakeAColourEach) {
  // At v = 100 the lower bound is 1: every left pixel is black, while the
  // call's own colour is still drawn and kept.
  EffectScene s;
  platform::Random probe = s.randy;
  auto fx = s.Context();
  effects::DrawBuzzSaw(fx, 100, "left");
  EXPECT_TRUE(s.Ink().empty());
  EXPECT_EQ(s.lastColor, NextCmy(probe, 0, 1));
  for (int i = 0; i <= 100; ++i) NextCmy(probe, 1, 1);
  EXPECT_TRUE(SameSequence(probe, s.randy));
  EXPECT_EQ(s.lastPeek, 100);  // added to 0

  // The right half is in the call's colour, on a ring 105 to 110 out.
  EffectScene r;
  r.lastPeek = 1000;
  r.lastColor = Color(200, 100, 50);
  auto rfx = r.Context();
  effects::DrawBuzzSaw(rfx, 100, "right");
  const auto ink = InkSet(r);
  EXPECT_GE(ink.size(), 90u);
  EXPECT_TRUE(AllIn(r, ink, Color(200, 100, 50)));
  for (const auto& [x, y] : ink) {
    const double d = std::hypot(x - 167, y - 115);
    EXPECT_GT(d, 103);
    EXPECT_LT(d, 112);
  }
}

}  // namespace
