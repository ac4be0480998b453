// Whirl Pool (23) and Attack (30).

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "LoudScene.h"
#include "effects/EffectTable.h"
#include "effects/figures/WhirlPool.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using testing_support::LoudScene;
using Ink = std::vector<std::pair<int, int>>;

std::set<std::pair<int, int>> ArmPixels(double v) {
  std::set<std::pair<int, int>> pixels;
  const int n = 40 * (334 + 230);
  for (int o = 0; o <= n; o += 325) {
    const double alpha = (2.0 * o) * 3.141592653589793 / (n / 20.0);
    const float t = static_cast<float>(1 - static_cast<double>(o) / n);
    for (float theta : {static_cast<float>(alpha + v), static_cast<float>(alpha - v)}) {
      const int x = static_cast<int>(167.0 * (1 + t * std::cos(static_cast<double>(theta))));
      const int y = static_cast<int>(115.0 * (1 + t * std::sin(static_cast<double>(theta))));
      if (x >= 0 && x < 334 && y >= 0 && y < 230) pixels.emplace(x, y);
    }
  }
  return pixels;
}

TEST(WhirlPool, ArmsWindInFromTheBorder) {
  for (double v : {0.0, 1.0, 37.5}) {
    LoudScene s;
    auto fx = s.Context();
    effects::DrawWhirlPool(fx, v);
    const Ink ink = s.Ink();
    const std::set<std::pair<int, int>> drawn(ink.begin(), ink.end());
    EXPECT_EQ(drawn, ArmPixels(v)) << v;
    EXPECT_LE(ink.size(), 140u);
  }
  // At v = 0 both arms share their points, and the first one, (334, 115),
  // lies one past the last column.
  EXPECT_LE(ArmPixels(0).size(), 70u);
  EXPECT_FALSE(ArmPixels(0).count({334, 115}));
}

TEST(WhirlPool, SkipsTwoBandsEvenWhenSilent) {
  const effects::EffectEntry& entry = effects::EffectTable()[22];
  ASSERT_EQ(entry.number, 23);
  for (double level : {0.0, 0.5}) {
    EffectScene s;
    auto fx = s.Context();
    int32_t band = 3;
    effects::RunEffect(entry, fx, level, band, "");
    EXPECT_EQ(band, 5) << level;
  }
}

TEST(Attack, OvalFollowsTheTangent) {
  // v = 1.5: tan 1.5 = 14.1, a 14 x 14 outline at (Int32(167 - 0.75),
  // Int32(115 - 0.75)) = (166, 114).
  LoudScene s;
  auto fx = s.Context();
  effects::DrawAttack(fx, 1.5);
  EffectScene oval;
  oval.picture.Graphics().SetForeColor(Color(255, 255, 255));
  oval.picture.Graphics().DrawOval(166, 114, 14, 14);
  EXPECT_EQ(s.Ink(), oval.Ink());

  // No positive size: level 0, a negative tangent (tan 50 = -0.27), and the
  // pole at pi / 2 whose tangent has no 32-bit value.
  for (double v : {0.0, 50.0, 1.5707963267948966}) {
    LoudScene quiet;
    auto fq = quiet.Context();
    effects::DrawAttack(fq, v);
    EXPECT_TRUE(quiet.Ink().empty()) << v;
  }
}

}  // namespace
