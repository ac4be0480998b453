// Pentagon effects 20 and 21 with the matrix background, and the unlisted
// DNA and light rain.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "../instruments/EffectScene.h"
#include "effects/EffectTable.h"
#include "effects/figures/PentagonEffects.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using Ink = std::vector<std::pair<int, int>>;

const Color kGreen = platform::RGB(0, 100, 0);

TEST(PentagonEffects, StarsAtLevelZeroIsOneDotOverGreenRain) {
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawPointStar(fx, 0);
  EXPECT_FALSE(s.At(167, 115) == Color());
  int green = 0;
  for (const auto& [x, y] : s.Ink()) {
    if (x == 167 && y == 115) continue;
    EXPECT_EQ(s.At(x, y), kGreen);
    EXPECT_EQ(x % 4, 1);  // columns 1, 5, 9 ...
    ++green;
  }
  EXPECT_LE(green, 84);
  EXPECT_GT(green, 70);  // a few rows come out as 230, below the picture
}

TEST(PentagonEffects, StarsAtFullLevelSitsAHundredPixelsOut) {
  // Centre (Int32(167 + 100 cos 100), Int32(115 + 100 sin 100)) = (253, 64),
  // radius 10: the pentagram's tip at 0 degrees (4 pi, whose sine is a hair
  // below 0) is (263, 63).
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawPointStar(fx, 100);
  EXPECT_EQ(static_cast<int>(64 + 10 * std::sin(5 * 2.5132741228718345)), 63);
  EXPECT_FALSE(s.At(263, 63) == Color());
  int star = 0;
  for (const auto& [x, y] : s.Ink()) {
    if (s.At(x, y) == kGreen || s.At(x, y) == Color(255, 255, 255)) continue;
    EXPECT_LE(std::hypot(x - 253, y - 64), 11) << x << "," << y;
    ++star;
  }
  EXPECT_GT(star, 20);
}

TEST(PentagonEffects, MatrixDigitsAppearWhenTheRoundedLevelIsDrawn) {
  // Each of the 84 columns draws r from 1 to 334; when r = Round(v) the
  // column also gets a white pixel and a digit, leaving the pen white.
  int calls = 0;
  bool white = false;
  while (!white && calls < 200) {
    EffectScene s;
    s.randy.Seed(calls++);
    auto fx = s.Context();
    effects::DrawMatrixBG(fx, 4.6);
    for (const auto& [x, y] : s.Ink()) white = white || s.At(x, y) == Color(255, 255, 255);
    if (white) {
      EXPECT_EQ(fx.g.ForeColor(), Color(255, 255, 255));
      EXPECT_EQ(fx.g.TextSize(), 3);
    }
  }
  EXPECT_TRUE(white);
}

std::set<std::pair<int, int>> BrightLightDots(double v) {
  std::set<std::pair<int, int>> dots;
  const int ax = static_cast<int>(167 + v * std::cos(v)),
            ay = static_cast<int>(115 + v * std::sin(v));
  const int bx = static_cast<int>(167 + v * std::sin(v)),
            by = static_cast<int>(115 + v * std::cos(v));
  // Counters 1 to 100 give k = 1 to 51: the directions repeat every five,
  // but the sines and cosines of the repeats differ in their last bits,
  // which can move a truncated coordinate by one.
  for (int k = 1; k <= 51; ++k) {
    const double t = k * 2.5132741228718345;
    dots.emplace(static_cast<int>(ax + 7 * std::cos(t)), static_cast<int>(ay + 7 * std::sin(t)));
    dots.emplace(static_cast<int>(bx + 7 * std::sin(t)), static_cast<int>(by + 7 * std::cos(t)));
  }
  return dots;
}

TEST(PentagonEffects, BrightLightDrawsTwoMirroredPentagons) {
  for (double v : {50.0, 0.7853981633974483, 99.0}) {
    EffectScene s;
    s.masterColor = Color(128, 128, 128);
    auto fx = s.Context();
    effects::DrawLightLife(fx, v);
    const Ink ink = s.Ink();
    const std::set<std::pair<int, int>> dots(ink.begin(), ink.end());
    EXPECT_EQ(dots, BrightLightDots(v)) << v;
  }
}

TEST(PentagonEffects, BrightLightIsSilentAndSkipsNothingWithoutALevel) {
  const effects::EffectEntry& entry = effects::EffectTable()[20];
  ASSERT_EQ(entry.number, 21);
  for (double level : {0.0, -0.2, std::numeric_limits<double>::quiet_NaN()}) {
    EffectScene s;
    const platform::Random before = s.randy;
    auto fx = s.Context();
    int32_t band = 4;
    effects::RunEffect(entry, fx, level, band, "");
    EXPECT_EQ(band, 4) << level;
    EXPECT_TRUE(s.Ink().empty()) << level;
    platform::Random after = s.randy, same = before;
    EXPECT_EQ(after.Number(), same.Number()) << level;
  }
  EffectScene s;
  auto fx = s.Context();
  int32_t band = 4;
  effects::RunEffect(entry, fx, 0.3, band, "");
  EXPECT_EQ(band, 6);
}

TEST(PentagonEffects, DnaLeavesThePictureNearTheTangentsPoles) {
  // v = 0.5: tan(pi / 2) is about 1.6e16, so the centre has no 32-bit value.
  EffectScene pole;
  pole.masterColor = Color(128, 128, 128);
  auto fp = pole.Context();
  effects::DrawDNA(fp, 0.5);
  EXPECT_TRUE(pole.Ink().empty());
  // v = 0: five dots 7 from the centre (a few doubled where the repeated
  // directions' last bits move a truncated coordinate).
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawDNA(fx, 0);
  const Ink ink = s.Ink();
  EXPECT_GE(ink.size(), 5u);
  EXPECT_LE(ink.size(), 10u);
  for (const auto& [x, y] : ink) EXPECT_NEAR(std::hypot(x - 167, y - 115), 7, 1.5);
}

TEST(PentagonEffects, LightRainRunsDownInColumns) {
  EffectScene s;
  s.lastColor = Color(0, 255, 0);
  auto fx = s.Context();
  effects::DrawLightRainBG(fx, 0);  // silent: the last colour, centre (167, 76)
  std::set<int> columns;
  int lowest = 0;
  for (const auto& [x, y] : s.Ink()) {
    EXPECT_EQ(s.At(x, y), Color(0, 255, 0));
    columns.insert(x);
    lowest = std::max(lowest, y);
  }
  // The five directions share three columns: 167 + 7 cos 144 = 161.3 (and
  // 216), 167 + 7 cos 72 = 169.2 (and 288), and 174.
  EXPECT_EQ(columns, (std::set<int>{161, 169, 174}));
  // Counter 100 has k = 51, the lowest dot.
  EXPECT_EQ(lowest, static_cast<int>(76 + 7 * std::sqrt(51 * 2.5132741228718345)));
}

}  // namespace
