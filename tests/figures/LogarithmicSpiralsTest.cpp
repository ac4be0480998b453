// Logarithmic spiral effects 26, 28 and 29 and the dotted bolt.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "LoudScene.h"
#include "effects/figures/LogarithmicSpirals.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using testing_support::LoudScene;
using Ink = std::vector<std::pair<int, int>>;

Ink OvalInk(int x, int y, int w, int h) {
  EffectScene s;
  s.picture.Graphics().SetForeColor(Color(255, 255, 255));
  s.picture.Graphics().DrawOval(x, y, w, h);
  return s.Ink();
}

TEST(LogarithmicSpirals, EventHorizonAtLevelZeroIsItsRing) {
  EffectScene s;
  auto fx = s.Context();
  effects::DrawLogSpiral(fx, 0);
  EXPECT_EQ(s.Ink(), OvalInk(162, 110, 11, 11));
}

TEST(LogarithmicSpirals, EventHorizonAtFullLevel) {
  // v = 100: q = 1, k = 6, theta = 6 i + 100 and r = 100^(i / 100).
  LoudScene s;
  auto fx = s.Context();
  effects::DrawLogSpiral(fx, 100);
  const Color colour = s.lastColor;
  std::set<std::pair<int, int>> expected;
  for (int i = 1; i <= 100; ++i) {
    const double r = std::pow(100.0, i / 100.0), theta = 6 * i + 100.0;
    expected.emplace(static_cast<int>(167 + std::cos(theta) * r),
                     static_cast<int>(115 + std::sin(theta) * r));
  }
  for (const auto& p : expected) EXPECT_EQ(s.At(p.first, p.second), colour);
  const Ink ringInk = OvalInk(162, 110, 11, 11);
  const std::set<std::pair<int, int>> ring(ringInk.begin(), ringInk.end());
  for (const auto& p : s.Ink()) {
    EXPECT_TRUE(ring.count(p) || expected.count(p)) << p.first << "," << p.second;
  }
}

TEST(LogarithmicSpirals, StageShowHangsFromTheTop) {
  // v = 0: no spiral and a bolt from (0, 230) to (334, 230), below the
  // picture: nothing inside it changes.
  EffectScene quiet;
  auto fq = quiet.Context();
  effects::DrawShow(fq, 0);
  EXPECT_TRUE(quiet.Ink().empty());
  // v = 100: the spiral's rows are r, 1 to 100; the bolt's 9 points lie
  // about row 130 between columns 100 and 234.
  LoudScene s;
  auto fx = s.Context();
  effects::DrawShow(fx, 100);
  int spiral = 0, bolt = 0;
  for (const auto& [x, y] : s.Ink()) {
    if (y <= 100) {
      ++spiral;
    } else {
      EXPECT_NEAR(y, 130, 75);
      ++bolt;
    }
  }
  EXPECT_GT(spiral, 30);
  EXPECT_GE(bolt, 2);
  EXPECT_LE(bolt, 9);
  EXPECT_FALSE(s.At(100, 130) == Color());
  EXPECT_FALSE(s.At(234, 130) == Color());
}

TEST(LogarithmicSpirals, DottedBoltSplitsBySize) {
  const Color c(10, 200, 30);
  const std::pair<int32_t, size_t> cases[] = {{17, 2}, {0, 2}, {18, 3}, {34, 3}, {100, 9}};
  for (const auto& [size, points] : cases) {
    EffectScene s;
    auto fx = s.Context();
    effects::DrawShow2(fx, 20, 100, 300, 100, size, c, 0);
    const Ink ink = s.Ink();
    EXPECT_LE(ink.size(), points) << size;  // displaced points may coincide or leave
    EXPECT_GE(ink.size(), 2u) << size;
    EXPECT_EQ(s.At(20, 100), c);
    EXPECT_EQ(s.At(300, 100), c);
  }
}

// Sizes above 4096 are drawn at 4096: eight splits (4096 down to 32), so 255
// displaced midpoints of two Rnd draws each and 256 pairs of end pixels.
TEST(LogarithmicSpirals, DottedBoltSizeIsCapped) {
  const Color c(10, 200, 30);
  const int32_t kBig = std::numeric_limits<int32_t>::max();
  platform::SeedRnd(3);
  for (int draw = 0; draw < 510; ++draw) platform::Rnd();
  const double afterTheBolt = platform::Rnd();

  EffectScene capped, largest;
  auto fc = capped.Context();
  auto fl = largest.Context();
  platform::SeedRnd(3);
  effects::DrawShow2(fc, 20, 100, 300, 100, kBig, c, 0);
  EXPECT_EQ(platform::Rnd(), afterTheBolt);
  platform::SeedRnd(3);
  effects::DrawShow2(fl, 20, 100, 300, 100, 4096, c, 0);
  EXPECT_EQ(platform::Rnd(), afterTheBolt);
  EXPECT_TRUE(capped.picture.Image() == largest.picture.Image());
  EXPECT_EQ(capped.At(20, 100), c);
  EXPECT_EQ(capped.At(300, 100), c);

  // From one end of the 32-bit range to the other: the same 255 midpoints.
  EffectScene huge;
  auto fh = huge.Context();
  platform::SeedRnd(3);
  effects::DrawShow2(fh, -kBig, -kBig, kBig, kBig, kBig, c, 0);
  EXPECT_EQ(platform::Rnd(), afterTheBolt);
}

TEST(LogarithmicSpirals, LazerFestLinesAtLevelZero) {
  // Four lines: centre to (0, 0) and to (334, 0) in the fixed colours, and
  // from (25, 115) and (309, 115) to random heights in the last colour; no
  // corner laser.
  EffectScene s;
  s.lastColor = Color(0, 0, 255);
  auto fx = s.Context();
  effects::Drawlazerfest(fx, 0, "left");
  EXPECT_EQ(s.At(0, 0), platform::CMY(0.47, 0, 0.82));
  EXPECT_EQ(s.At(333, 1), platform::CMY(0.51, 0.02, 0));
  EXPECT_EQ(s.At(25, 115), Color(0, 0, 255));
  EXPECT_EQ(s.At(309, 115), Color(0, 0, 255));
  EXPECT_EQ(s.At(25, 210), Color());  // no corner laser
  EXPECT_EQ(s.At(309, 210), Color());
}

TEST(LogarithmicSpirals, LazerFestCornerBySide) {
  // v = 50: q = 2, k = 12; the last point is i = 50: r = 50, theta = 650,
  // so the target is (Int32(167 + 50 cos 650), 50).
  const int tx = static_cast<int>(167 + std::cos(650.0) * 50);
  for (const char* side : {"left", "right"}) {
    LoudScene s;
    auto fx = s.Context();
    effects::Drawlazerfest(fx, 50, side);
    const Color colour = s.lastColor;
    EXPECT_EQ(s.At(tx, 50), colour) << side;
    const bool left = std::string(side) == "left";
    EXPECT_EQ(s.At(25, 210) == colour, left) << side;
    EXPECT_EQ(s.At(309, 210) == colour, !left) << side;
  }
}

}  // namespace
