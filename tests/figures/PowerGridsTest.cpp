// Power grid effects 13, 14 and 27 and the unlisted web.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "LoudScene.h"
#include "effects/figures/PowerGrids.h"

namespace {

using platform::Color;
using testing_support::EffectScene;
using testing_support::LoudScene;
using Ink = std::vector<std::pair<int, int>>;

Ink LinesInk(std::initializer_list<std::array<int, 4>> lines) {
  EffectScene s;
  s.picture.Graphics().SetForeColor(Color(255, 255, 255));
  for (const auto& l : lines) s.picture.Graphics().DrawLine(l[0], l[1], l[2], l[3]);
  return s.Ink();
}

TEST(PowerGrids, GeomagneticAtLevelZeroClimbsTheCentreColumn) {
  // sin 0 = 0, cos 0 = 1: rows 115 - 1, 2, 4 ... 64 of column 167 (128 is
  // above the picture), each point set 9 times, once per column of the grid.
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawFlow(fx, 0);
  EXPECT_EQ(s.Ink(),
            (Ink{{167, 51}, {167, 83}, {167, 99}, {167, 107}, {167, 111}, {167, 113}, {167, 114}}));
}

TEST(PowerGrids, AtomAtLevelZeroKeepsItsColourAndDrawsWhiteGridPixels) {
  EffectScene s;
  s.lastColor = Color(1, 2, 3);
  const platform::Random before = s.randy;
  auto fx = s.Context();
  effects::DrawCircle(fx, 0);
  EXPECT_EQ(s.lastColor, Color(1, 2, 3));
  platform::Random after = s.randy, same = before;
  EXPECT_EQ(after.Number(), same.Number());  // no random draw
  EXPECT_EQ(s.Ink(), (Ink{{167, 90}, {167, 110}, {167, 114}}));
  for (const auto& [x, y] : s.Ink()) EXPECT_EQ(s.At(x, y), Color(255, 255, 255));
}

TEST(PowerGrids, AtomCircleIsTenTimesTheLevelAcross) {
  // v = 4: sin and cos are both negative, so the grid lies right of and
  // below the centre; the circle (147, 95, 40, 40) is drawn in a new colour.
  LoudScene s;
  auto fx = s.Context();
  effects::DrawCircle(fx, 4);
  const Color ring = s.lastColor;
  ASSERT_FALSE(ring == Color());
  EXPECT_EQ(s.At(147, 115), ring);
  EXPECT_EQ(s.At(186, 115), ring);
  EXPECT_EQ(s.At(167, 95), ring);
  EXPECT_EQ(s.At(167, 134), ring);
  // Grid point (5, 5): (Int32(167 + 0.7568 * 5), Int32(115 + 0.6536 * 5)).
  EXPECT_EQ(s.At(170, 118), Color(255, 255, 255));
  for (const auto& [x, y] : s.Ink()) {
    EXPECT_GE(x, 147);
    EXPECT_GE(y, 95);
  }
}

TEST(PowerGrids, PowerCoreZigzagsBetweenColumns) {
  // v = 0: every point lies on column 167, so all lines run up that column
  // from the centre to row 115 - 25 = 90 (125 is above the picture).
  EffectScene s;
  s.masterColor = Color(128, 128, 128);
  auto fx = s.Context();
  effects::DrawPowerCore(fx, 0);
  const Ink columnInk = LinesInk({{167, -10, 167, 115}});
  const std::set<std::pair<int, int>> column(columnInk.begin(), columnInk.end());
  int off = 0;
  for (const auto& p : s.Ink()) off += !column.count(p);
  EXPECT_LE(off, 1);  // the random pixel
  EXPECT_FALSE(s.At(167, 0) == Color());

  // v = 1.5 leans the columns out to the left: the zigzag's lines run from
  // (166, 115) [u = 1, w = 1 ... ] between columns 166, 162, 142 and 42.
  EffectScene lean;
  lean.masterColor = Color(128, 128, 128);
  auto fl = lean.Context();
  effects::DrawPowerCore(fl, 1.5);
  for (int x : {166, 162, 142, 42}) {
    bool any = false;
    for (int y = 0; y < 230; ++y) any = any || !(lean.At(x, y) == Color());
    EXPECT_TRUE(any) << x;
  }
}

TEST(PowerGrids, WebAtLevelZeroRunsAlongTheCentreRow) {
  // cos 0 = 1 and sin 0 = 0: points (167 - u, 115), u = 1, 66, 131 (196 is
  // off the left edge); the lines join them along row 115.
  EffectScene s;
  auto fx = s.Context();
  effects::DrawWeb(fx, 0);
  EXPECT_EQ(s.Ink(), LinesInk({{0, 115, 167, 115}}));
}

}  // namespace
