// Radial scatter effects 15, 16 and 17 and the Quarks particles of effect 18.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "../instruments/EffectScene.h"
#include "effects/figures/Quarks.h"
#include "effects/figures/RadialScatter.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using Ink = std::vector<std::pair<int, int>>;

using Draw = void (*)(effects::EffectContext&, double);

TEST(RadialScatter, LevelZeroLandsOnTheCentre) {
  for (Draw draw : {effects::Drawblackhole, effects::DrawSpiralShell, effects::DrawRainbowWave}) {
    EffectScene s;
    s.masterColor = Color(128, 128, 128);
    auto fx = s.Context();
    draw(fx, 0);
    EXPECT_EQ(s.Ink(), (Ink{{167, 115}}));
  }
}

TEST(RadialScatter, DotsLieBetweenTheLevelAndTwiceIt) {
  const double v = 40;
  for (Draw draw : {effects::Drawblackhole, effects::DrawSpiralShell}) {
    EffectScene s;
    s.masterColor = Color(128, 128, 128);
    auto fx = s.Context();
    draw(fx, v);
    const Ink ink = s.Ink();
    EXPECT_GT(ink.size(), 40u);
    for (const auto& [x, y] : ink) {
      const double d = std::hypot(x + 0.5 - 167, y + 0.5 - 115);
      EXPECT_GE(d, v - 1.5);
      EXPECT_LE(d, 2 * v + 1.5);
    }
  }
}

TEST(RadialScatter, BlackHolesLastDotLiesLeftOfTheCentre) {
  // v = 10: step n = 1 has a = 2 pi 10, the direction of a = 0, and takes
  // the 100th Rnd of the call: (Int32(167 - r cos a), Int32(115 - r sin a)).
  platform::SeedRnd(21);
  double r = 0;
  for (int n = 100; n >= 1; --n) r = 10 + platform::Rnd() * 10;
  const double a = 10 * 6.283185307179586 / 1;
  const int x = static_cast<int>(167 - r * std::cos(a)),
            y = static_cast<int>(115 - r * std::sin(a));
  EXPECT_EQ(y, 115);
  EXPECT_LE(x, 157);
  platform::SeedRnd(21);
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::Drawblackhole(fx, 10);
  EXPECT_FALSE(s.At(x, y) == Color());
}

TEST(RadialScatter, SpiralAndWaveLieOnOneLine) {
  // "Wave" at v = 50: a = pi, Sign(a) = 1 and cos a = -1, so the pairs are
  // (167 - r, 115 + r) and (167 + r, 115 - r): the diagonal from lower left
  // to upper right.
  EffectScene wave;
  wave.masterColor = Color(128, 128, 128);
  auto w = wave.Context();
  effects::DrawRainbowWave(w, 50);
  for (const auto& [x, y] : wave.Ink()) EXPECT_NEAR(x - 167, -(y - 115), 1) << x << "," << y;

  // "Spiral" at v = 25: a = pi / 2, a vertical line through the centre.
  EffectScene spiral;
  spiral.masterColor = Color(128, 128, 128);
  auto sp = spiral.Context();
  effects::DrawSpiralShell(sp, 25);
  std::set<int> columns;
  for (const auto& [x, y] : spiral.Ink()) columns.insert(x);
  EXPECT_LE(columns.size(), 2u);
  EXPECT_TRUE(columns.count(166) || columns.count(167));
}

TEST(Quarks, SilenceDrawsWithoutMoving) {
  EffectScene s;
  for (int i = 0; i <= 100; ++i) s.starX[i] = 3 * i, s.starY[i] = 2 * i;
  const auto x0 = s.starX, y0 = s.starY;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawQuarks(fx, 0);
  EXPECT_EQ(s.starX, x0);
  EXPECT_EQ(s.starY, y0);
  EXPECT_EQ(s.Ink().size(), 101u);
  EXPECT_FALSE(s.At(300, 200) == Color());
}

TEST(Quarks, StepsStayWithinReachAndTheClampHolds) {
  // At v = 100 the step is -2 to 2. From x = 0 a step below 0 goes to 1;
  // from W - 1 = 333, +1 gives W (kept) and +2 gives W + 1, set to W - 1.
  EffectScene s;
  for (int i = 0; i <= 100; ++i) {
    s.starX[i] = i % 2 == 0 ? 0 : 333;
    s.starY[i] = i % 2 == 0 ? 229 : 0;
  }
  auto fx = s.Context();
  effects::DrawQuarks(fx, 100);
  std::set<int> fromLeft, fromRight;
  for (int i = 0; i <= 100; ++i) (i % 2 == 0 ? fromLeft : fromRight).insert(s.starX[i]);
  EXPECT_EQ(fromLeft, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(fromRight, (std::set<int>{331, 332, 333, 334}));
  // At v = 25 the bounds -0.5 and 0.5 become 0: nothing moves.
  const auto x1 = s.starX, y1 = s.starY;
  effects::DrawQuarks(fx, 25);
  EXPECT_EQ(s.starX, x1);
  EXPECT_EQ(s.starY, y1);
}

TEST(Quarks, ManyLoudCallsKeepEveryParticleOnThePicture) {
  EffectScene s;
  auto fx = s.Context();
  for (int call = 0; call < 2000; ++call) effects::DrawQuarks(fx, 100);
  for (int i = 0; i <= 100; ++i) {
    EXPECT_TRUE(s.starX[i] >= 0 && s.starX[i] <= 334);
    EXPECT_TRUE(s.starY[i] >= 0 && s.starY[i] <= 230);
  }
  effects::DrawQuarks(fx, 1.0e12);  // a step range without a value moves nothing
  effects::DrawQuarks(fx, 5.0e9);   // steps of two billion are clamped too
  for (int i = 0; i <= 100; ++i) EXPECT_TRUE(s.starX[i] >= 0 && s.starX[i] <= 334);
}

}  // namespace
