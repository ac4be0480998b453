// Pixel spiral effects 11, 12 and 19, the tree's star and the unlisted comet.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "../instruments/EffectScene.h"
#include "effects/figures/PixelSpirals.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using Ink = std::vector<std::pair<int, int>>;

TEST(PixelSpirals, LevelZeroPilesEveryStepOnOnePixel) {
  struct Case {
    void (*draw)(effects::EffectContext&, double);
    Ink ink;
  };
  const Case cases[] = {{effects::DrawPixelSpace, {{167, 115}}},
                        {effects::DrawPixelStarBurst, {{167, 115}}},
                        {effects::DrawPixelCommet, {{167, 115}}},
                        {effects::DrawPixelChristmasTree, {{167, 40}}},  // Sign(0) = 0
                        {effects::DrawPixelStar, {}}};
  for (const Case& c : cases) {
    EffectScene s;
    s.masterColor = Color(100, 100, 100);
    auto fx = s.Context();
    c.draw(fx, 0);
    EXPECT_EQ(s.Ink(), c.ink);
  }
}

TEST(PixelSpirals, SpaceStepsFromTheRunningSum) {
  // v = 1: step d has t = d and S = d (d + 1) / 200; the first steps stay
  // on the centre's pixels: (Int32(167 - sin 1 * 0.01), Int32(115 + cos 1 *
  // 0.01)) = (166, 115), then S = 0.03 gives (166, 114) ...
  EffectScene s;
  auto fx = s.Context();
  effects::DrawPixelSpace(fx, 1);
  const Color c = s.At(166, 115);
  EXPECT_FALSE(c == Color());
  EXPECT_EQ(s.At(166, 114), c);  // t = 2: 167 - 0.027, 115 - 0.0125
  // Step 20: S = 2.1, t = 20: (167 - 2.1 sin 20, 115 + 2.1 cos 20).
  EXPECT_EQ(s.At(static_cast<int>(167 - 2.1 * std::sin(20.0)),
                 static_cast<int>(115 + 2.1 * std::cos(20.0))),
            c);
  for (const auto& [x, y] : s.Ink()) ASSERT_EQ(s.At(x, y), c);  // one colour per call
}

TEST(PixelSpirals, StarburstDrawsOneRayPerOuterStep) {
  // 19 outer steps (a = 1 ... 325) by 13 inner ones (b = 1 ... 217): every
  // pixel of ray a lies in the direction (-sin(a v), cos(a v)) from the centre.
  const double v = 0.5;
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawPixelStarBurst(fx, v);
  EXPECT_TRUE(fx.g.UseOldRenderer());
  const Ink ink = s.Ink();
  ASSERT_GT(ink.size(), 20u);
  for (const auto& [x, y] : ink) {
    bool onARay = false;
    for (int a = 1; a <= 334 && !onARay; a += 18) {
      const double dx = -std::sin(a * v), dy = std::cos(a * v);
      // Distance of the pixel's box from the ray's line through the centre.
      const double px = x + 0.5 - 167, py = y + 0.5 - 115;
      onARay = std::fabs(px * dy - py * dx) <= 1.5 && px * dx + py * dy >= -1.5;
    }
    EXPECT_TRUE(onARay) << x << "," << y;
  }
}

TEST(PixelSpirals, ChristmasTreeWidensDownwardUnderItsStar) {
  EffectScene s;
  s.masterColor = Color(0, 128, 0);
  auto fx = s.Context();
  const Color white(255, 255, 255), cream(255, 255, 180);
  effects::DrawPixelChristmasTree(fx, 3);
  int below = 0;
  for (const auto& [x, y] : s.Ink()) {
    const Color c = s.At(x, y);
    if (c == white || c == cream) continue;  // the star
    EXPECT_GE(y, 40) << x;                   // Sign(t) = 1: y only grows
    below += y > 40;
  }
  EXPECT_GT(below, 10);
  // The star: 36 steps of t = 3a about (167, 30), all white or cream.
  EffectScene star;
  auto st = star.Context();
  effects::DrawPixelStar(st, 3);
  const Ink ink = star.Ink();
  ASSERT_FALSE(ink.empty());
  for (const auto& [x, y] : ink) {
    const Color c = star.At(x, y);
    EXPECT_TRUE(c == white || c == cream);
  }
}

TEST(PixelSpirals, CommetStaysLeftAndSkipsRootsOfNegatives) {
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawPixelCommet(fx, 7);
  ASSERT_FALSE(s.Ink().empty());
  for (const auto& [x, y] : s.Ink()) EXPECT_LE(x, 167);

  EffectScene negative;
  auto n = negative.Context();
  effects::DrawPixelCommet(n, -7);
  EXPECT_TRUE(negative.Ink().empty());
}

}  // namespace
