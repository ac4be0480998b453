// Archimedean spiral effects 24, 25 and 31 to 35, and the unlisted photon.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "LoudScene.h"
#include "effects/figures/ArchimedeanSpirals.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using testing_support::LoudScene;
using Ink = std::vector<std::pair<int, int>>;
using Call = std::function<void(effects::EffectContext&, double)>;

Ink LinesInk(std::initializer_list<std::array<int, 4>> lines) {
  EffectScene s;
  s.picture.Graphics().SetForeColor(Color(255, 255, 255));
  for (const auto& l : lines) s.picture.Graphics().DrawLine(l[0], l[1], l[2], l[3]);
  return s.Ink();
}

bool SameSequence(platform::Random a, platform::Random b) { return a.Number() == b.Number(); }

Call Whole(void (*draw)(effects::EffectContext&, int32_t, int32_t)) {
  return [draw](effects::EffectContext& fx, double n) { draw(fx, static_cast<int32_t>(n), 0); };
}
Call Real(void (*draw)(effects::EffectContext&, double, int32_t)) {
  return [draw](effects::EffectContext& fx, double v) { draw(fx, v, 0); };
}

TEST(ArchimedeanSpirals, LevelZeroDrawsTheFirstStepOrNothing) {
  // 24 and 25 have no guard: the step i = 0 lies at theta = 0, r = 5.
  EffectScene pixel;
  pixel.lastColor = Color(0, 255, 255);
  auto fp = pixel.Context();
  effects::DrawArchimedes(fp, 0);
  EXPECT_EQ(pixel.Ink(), (Ink{{172, 115}}));
  EXPECT_EQ(pixel.At(172, 115), Color(0, 255, 255));  // silent: the last colour

  EffectScene ray;
  auto fr = ray.Context();
  effects::DrawArchimedesStar(fr, 0);
  EXPECT_EQ(ray.Ink(), LinesInk({{172, 115, 167, 115}}));

  // The guarded members draw nothing and draw no random number.
  for (const Call& draw :
       {Whole(effects::DrawDazzel), Whole(effects::DrawSprialStar), Whole(effects::DrawRingsOfRock),
        Whole(effects::DrawPineapple), Real(effects::DrawArchimedesSpiral)}) {
    EffectScene s;
    s.lastColor = Color(1, 2, 3);
    const platform::Random before = s.randy;
    auto fx = s.Context();
    draw(fx, 0);
    EXPECT_TRUE(s.Ink().empty());
    EXPECT_EQ(s.lastColor, Color(1, 2, 3));
    EXPECT_TRUE(SameSequence(before, s.randy));
  }
}

TEST(ArchimedeanSpirals, StepsFollowTheLevel) {
  // 7.9: steps 0 to 7 for the pixel member, 0 and 5 for the ray members.
  LoudScene pixels;
  auto fp = pixels.Context();
  effects::DrawArchimedes(fp, 7.9);
  std::set<std::pair<int, int>> expected;
  for (int i = 0; i <= 7; ++i) {
    const double theta = 1.0009 * i + 7.9, r = 5 + 1.0009 * theta;
    expected.emplace(static_cast<int>(167 + r * std::cos(theta)),
                     static_cast<int>(115 + r * std::sin(theta)));
  }
  const Ink ink = pixels.Ink();
  const std::set<std::pair<int, int>> dots(ink.begin(), ink.end());
  EXPECT_EQ(dots, expected);

  // 34 at v = 0.5: one ray, from theta = 0.5 at the angle sqrt(0.5).
  LoudScene one;
  auto fo = one.Context();
  effects::DrawArchimedesSpiral(fo, 0.5, 0);
  const double r = 5 + 1.0009 * 0.5;
  const int x = static_cast<int>(167 + r * std::cos(std::sqrt(0.5)));
  const int y = static_cast<int>(115 + r * std::sin(std::sqrt(0.5)));
  EffectScene line;
  line.picture.Graphics().SetForeColor(Color(255, 255, 255));
  line.picture.Graphics().DrawLine(x, y, 167, 115);
  EXPECT_EQ(one.Ink(), line.Ink());

  LoudScene rays;
  auto fr = rays.Context();
  effects::DrawArchimedesStar(fr, 7.9);
  int drawn = 0;
  for (int i : {0, 5}) {
    const double theta = 1.0009 * i + 7.9, rr = 5 + 1.0009 * theta;
    drawn += !(rays.At(static_cast<int>(167 + rr * std::cos(theta)),
                       static_cast<int>(115 + rr * std::sin(theta))) == Color());
  }
  EXPECT_EQ(drawn, 2);
}

TEST(ArchimedeanSpirals, SpiralStarScaleStepsUpAtFiftySeven) {
  // n = 56: h = 2, theta0 = 56 / 20, k = 1; the first pixel is
  // (Int32(167 + 3.8025 cos 2.8), Int32(115 + 3.8025 sin 2.8)) = (163, 116).
  // n = 57: h = 3, theta0 = 57 / 30, k = 1.5: (165, 119).
  LoudScene s56, s57;
  auto f56 = s56.Context();
  auto f57 = s57.Context();
  effects::DrawSprialStar(f56, 56, 0);
  effects::DrawSprialStar(f57, 57, 0);
  EXPECT_FALSE(s56.At(163, 116) == Color());
  EXPECT_FALSE(s57.At(165, 119) == Color());
}

TEST(ArchimedeanSpirals, RingsOfRockWithoutAScaleSetsNoPixel) {
  // n = 1: h = Int32(0.5513) = 0, and the division by h leaves no position.
  EffectScene s;
  auto fx = s.Context();
  effects::DrawRingsOfRock(fx, 1, 0);
  EXPECT_TRUE(s.Ink().empty());
  // n = 50 has h = 194 and theta0 = 9750: a ring of dots r / h = 50.3 to
  // 50.6 from the centre.
  LoudScene rings;
  auto fr = rings.Context();
  effects::DrawRingsOfRock(fr, 50, 0);
  EXPECT_GT(rings.Ink().size(), 30u);
  for (const auto& [x, y] : rings.Ink()) EXPECT_NEAR(std::hypot(x - 167, y - 115), 50.5, 1.6);
}

TEST(ArchimedeanSpirals, EveryLoudCallTakesOneOfEightColours) {
  std::set<uint32_t> colours;
  EffectScene s;
  auto fx = s.Context();
  for (int call = 0; call < 200; ++call) {
    effects::DrawDazzel(fx, 30, 0);
    colours.insert(s.lastColor.Hex());
  }
  EXPECT_EQ(colours.size(), 8u);
  for (uint32_t c : colours)
    for (int shift : {0, 8, 16}) {
      const uint32_t component = (c >> shift) & 0xFF;
      EXPECT_TRUE(component == 0 || component == 0xFF);
    }
}

TEST(ArchimedeanSpirals, PhotonRaysMeetAtTheMovedCentre) {
  EffectScene zero;
  zero.lastColor = Color(0, 0, 255);
  auto fz = zero.Context();
  effects::DrawPhoton(fz, 0, 0);
  EXPECT_EQ(zero.Ink(), (Ink{{167, 115}}));
  EXPECT_EQ(zero.At(167, 115), Color(0, 0, 255));

  LoudScene s;
  auto fx = s.Context();
  effects::DrawPhoton(fx, 50, 0);  // centre (172, 120)
  EXPECT_FALSE(s.At(172, 120) == Color());
  EXPECT_GT(s.Ink().size(), 10u);
}

TEST(ArchimedeanSpirals, HugeLevelsEndQuickly) {
  EffectScene s;
  auto fx = s.Context();
  const double inf = std::numeric_limits<double>::infinity();
  effects::DrawArchimedes(fx, inf);
  effects::DrawArchimedesStar(fx, 1.0e9);
  effects::DrawArchimedesSpiral(fx, inf, 0);
  for (int32_t n : {std::numeric_limits<int32_t>::max(), -std::numeric_limits<int32_t>::max()}) {
    effects::DrawDazzel(fx, n, 0);
    effects::DrawSprialStar(fx, n, 0);
    effects::DrawRingsOfRock(fx, n, 0);
    effects::DrawPineapple(fx, n, 0);
    effects::DrawPhoton(fx, n, 0);
  }
  // Every step of such a level lies far outside the picture.
  EXPECT_TRUE(s.Ink().empty());
}

TEST(ArchimedeanSpirals, StepsStopAtLevelOneThousand) {
  // Just above the ceiling, on a picture that holds the steps near 1000
  // (about 2000 pixels from the centre): step 1000 is drawn, step 1001 is
  // not, though the level would reach it.
  constexpr int kSide = 4100;
  constexpr double kCentre = kSide / 2.0;
  using Step = std::function<std::pair<int, int>(int)>;
  // 24 at v = 1001.5: theta = 1.0009 i + v, r = 5 + 1.0009 theta.
  const Step archimedes = [&](int i) {
    const double theta = 1.0009 * i + 1001.5, r = 5 + 1.0009 * theta;
    return std::pair<int, int>(static_cast<int>(kCentre + r * std::cos(theta)),
                               static_cast<int>(kCentre + r * std::sin(theta)));
  };
  // 31 at n = 1001: h = Int32(pi sqrt(0.6) + 1.001) = 3, theta = 1.0009 i +
  // 1001 / 3, r = 1 + 1.0009 theta, the offsets times h / 2.
  const Step dazzel = [&](int i) {
    const double theta = 1.0009 * i + 1001.0 / 3, r = 1 + 1.0009 * theta;
    return std::pair<int, int>(static_cast<int>(kCentre + r * std::cos(theta) * 1.5),
                               static_cast<int>(kCentre + r * std::sin(theta) * 1.5));
  };
  const std::tuple<Call, double, Step> cases[] = {
      {[](effects::EffectContext& fx, double v) { effects::DrawArchimedes(fx, v); }, 1001.5,
       archimedes},
      {Whole(effects::DrawDazzel), 1001, dazzel},
  };
  for (const auto& [draw, level, step] : cases) {
    LoudScene s(kSide, kSide);
    auto fx = s.Context();
    draw(fx, level);
    std::set<std::pair<int, int>> drawn;
    for (int i = 0; i <= 1000; ++i) drawn.insert(step(i));
    const auto [lastX, lastY] = step(1000);
    const auto [pastX, pastY] = step(1001);
    ASSERT_EQ(drawn.count(std::make_pair(pastX, pastY)), 0u) << level;
    EXPECT_FALSE(s.At(lastX, lastY) == Color()) << level;
    EXPECT_TRUE(s.At(pastX, pastY) == Color()) << level;
    // Every pixel that is not black, read straight from the picture's rows.
    std::set<std::pair<int, int>> dots;
    const QImage& image = s.picture.Image();
    for (int y = 0; y < kSide; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < kSide; ++x)
        if ((row[x] & 0xFFFFFF) != 0) dots.emplace(x, y);
    }
    EXPECT_EQ(dots, drawn) << level;
  }
}

}  // namespace
