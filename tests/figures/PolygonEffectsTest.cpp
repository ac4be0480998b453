// Polygon effects 10, 22 and 36 on a black 334 x 230 picture.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "../instruments/EffectScene.h"
#include "effects/figures/PolygonEffects.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using Ink = std::vector<std::pair<int, int>>;

// The three jittered colours (k = 200 or 255) that the next draws of a copy
// of `randy` make, in the order red, green, blue.
Color Jittered(platform::Random& randy, Color master, int k) {
  const int r = randy.InRange(-k, k), g = randy.InRange(-k, k), b = randy.InRange(-k, k);
  return platform::RGB(master.red + r, master.green + g, master.blue + b);
}

TEST(PolygonEffects, RockCirclesAtLevelZeroKeepThePicture) {
  for (int effect : {10, 36}) {
    EffectScene s;
    s.picture.RGBSurface().SetPixel(3, 4, Color(9, 9, 9));
    auto fx = s.Context();
    if (effect == 10) effects::DrawRockCircles(fx, 0);
    if (effect == 36) effects::DrawRockCircles2(fx, 0, "right");
    EXPECT_EQ(s.Ink(), (Ink{{3, 4}})) << effect;
    EXPECT_FALSE(fx.g.UseOldRenderer()) << effect;
  }
}

TEST(PolygonEffects, RockCirclesWipeAndFillInTwoColours) {
  EffectScene s;
  s.picture.RGBSurface().SetPixel(0, 0, Color(9, 9, 9));
  platform::Random expect = s.randy;
  const Color outline = Jittered(expect, s.masterColor, 200);
  const Color fill = Jittered(expect, s.masterColor, 200);
  auto fx = s.Context();
  effects::DrawRockCircles(fx, 10);
  EXPECT_EQ(s.At(0, 0), Color());  // wiped
  EXPECT_TRUE(fx.g.UseOldRenderer());
  EXPECT_EQ(fx.g.ForeColor(), fill);
  // The first vertices: d = 1 gives x = Int32(115 - 0.1 sin 10) = 115, d = 2
  // gives y = Int32(167 + 0.3 cos 20) = 167, so the spiral starts near
  // (115, 167) and the outline passes through that vertex.
  const Color first = s.At(115, 167);
  EXPECT_TRUE(first == outline || first == fill);
  size_t both = 0;
  for (const auto& [x, y] : s.Ink()) {
    const Color c = s.At(x, y);
    ASSERT_TRUE(c == outline || c == fill) << x << "," << y;
    both += c == fill;
  }
  EXPECT_GT(both, 0u);
}

TEST(PolygonEffects, RockCircles2EllipsesBySide) {
  // Another side leaves every vertex at (0, 0): one dot after the wipe.
  EffectScene other;
  other.picture.RGBSurface().SetPixel(50, 50, Color(9, 9, 9));
  auto o = other.Context();
  effects::DrawRockCircles2(o, 20, "middle");
  EXPECT_EQ(other.Ink(), (Ink{{0, 0}}));

  // "right" puts the vertices about (W/2, W/2) = (167, 167); "LEFT" compares
  // as "left" and draws the sine ellipse there too.
  // r = 20 sqrt(20 pi) = 158.5, so nothing lies above row 8 or outside
  // columns 8 to 325.
  std::vector<Ink> inks;
  for (const char* side : {"right", "LEFT", "left"}) {
    EffectScene s;
    auto fx = s.Context();
    effects::DrawRockCircles2(fx, 20, side);
    inks.push_back(s.Ink());
    ASSERT_FALSE(inks.back().empty()) << side;
    for (const auto& [x, y] : inks.back()) {
      EXPECT_GE(y, 8) << side;
      EXPECT_TRUE(x >= 8 && x <= 325) << side;
    }
  }
  EXPECT_NE(inks[0], inks[1]);
  EXPECT_EQ(inks[1], inks[2]);
}

TEST(PolygonEffects, FerrisWheelVertices) {
  // v = 4: elements 1 to 4 are Int32(115 + 4 sin i): 118, 118, 115, 111, so
  // the wheel is the two vertices (118, 118) and (115, 111): one line.
  EffectScene s;
  auto fx = s.Context();
  effects::DrawFerris(fx, 4);
  EffectScene line;
  line.picture.Graphics().SetForeColor(Color(255, 255, 255));
  line.picture.Graphics().DrawLine(118, 118, 115, 111);
  EXPECT_EQ(s.Ink(), line.Ink());

  // Below 1 there is no vertex; an odd whole level leaves its last x unpaired.
  for (double v : {0.0, 0.7, -3.0, std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity()}) {
    EffectScene quiet;
    auto q = quiet.Context();
    effects::DrawFerris(q, v);
    EXPECT_TRUE(quiet.Ink().empty()) << v;
  }
  EffectScene odd;
  auto fo = odd.Context();
  effects::DrawFerris(fo, 5);  // (119, 119) and (115, 111), element 5 unpaired
  EffectScene oddLine;
  oddLine.picture.Graphics().SetForeColor(Color(255, 255, 255));
  oddLine.picture.Graphics().DrawLine(119, 119, 115, 111);
  EXPECT_EQ(odd.Ink(), oddLine.Ink());
}

TEST(PolygonEffects, HugeLevelsEndQuickly) {
  // Above level 1000 the wheel keeps the elements 0 to 1000 only: element k
  // is Int32(H/2 + v sin(k + f)), written by the counter value k + f, where
  // f is the fraction of v. At 1500.5 a 3200 x 3200 picture holds the wheel;
  // the vertices of the larger levels lie far outside the usual picture.
  const std::pair<double, int> cases[] = {{1500.5, 3200}, {2.0e9, 230}, {1.0e6, 230}};
  for (const auto& [v, height] : cases) {
    EffectScene s(height == 230 ? 334 : height, height);
    auto fx = s.Context();
    platform::Random colours = s.randy;
    effects::DrawFerris(fx, v);
    std::vector<int32_t> elements(1001);
    for (int k = 0; k <= 1000; ++k)
      elements[k] = static_cast<int32_t>(height / 2.0 + v * std::sin(k + (v - std::floor(v))));
    EffectScene wheel(s.picture.Width(), height);
    wheel.picture.Graphics().SetForeColor(Jittered(colours, s.masterColor, 255));
    wheel.picture.Graphics().DrawPolygon(elements);
    if (height == 230) {
      EXPECT_TRUE(wheel.Ink().empty()) << v;
    } else {
      EXPECT_FALSE(wheel.At(elements[1], elements[2]) == Color()) << v;
    }
    EXPECT_TRUE(s.picture.Image() == wheel.picture.Image()) << v;
    EXPECT_EQ(s.randy.Number(), colours.Number()) << v;
  }

  // The Rock Circles' vertices have no 32-bit value: each call wipes the
  // picture and draws its two colours but no polygon.
  for (int effect : {10, 36}) {
    EffectScene s;
    s.picture.Graphics().SetForeColor(Color(9, 9, 9));
    s.picture.Graphics().FillRect(0, 0, 334, 230);
    platform::Random colours = s.randy;
    auto fx = s.Context();
    if (effect == 10) effects::DrawRockCircles(fx, 1.0e300);
    else effects::DrawRockCircles2(fx, std::numeric_limits<double>::infinity(), "left");
    EXPECT_TRUE(s.Ink().empty()) << effect;
    Jittered(colours, s.masterColor, 200);
    EXPECT_EQ(s.picture.Graphics().ForeColor(), Jittered(colours, s.masterColor, 200)) << effect;
    EXPECT_EQ(s.randy.Number(), colours.Number()) << effect;
  }
}

}  // namespace
