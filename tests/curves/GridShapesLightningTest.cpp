// The power-grid effects, the plain shapes and the lightning figures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CurveTestKit.h"
#include "effects/Lightning.h"
#include "effects/figures/GridMembers.h"
#include "effects/figures/LightningFigures.h"
#include "effects/figures/PlainShapes.h"
#include "platform/drawing/Graphics.h"

namespace {

using namespace curve_tests;
using platform::Color;

constexpr double kPhi = 1.618033988749895, kPi = 3.141592653589793;
const Color kWhite = Color::FromHex(0xFFFFFF);

// The ink of lines drawn with a 1 x 1 pen.
PixelSet LinesInk(std::initializer_list<std::array<int, 4>> lines) {
  EffectScene s;
  s.picture.Graphics().SetForeColor(kWhite);
  for (const auto& l : lines) s.picture.Graphics().DrawLine(l[0], l[1], l[2], l[3]);
  return InkSet(s);
}

TEST(PowerGrid, SilentBandsPutTheGridOnTheCorners) {
  // LazerWeb: every grid pixel on a corner, (0, 0) the only one inside, and
  // the white pixel phi^2 right of and below the centre.
  EffectScene web;
  platform::Random probe = web.randy;
  auto fx = web.Context();
  effects::DrawLazerWeb(fx, 0);
  EXPECT_EQ(InkSet(web), (PixelSet{{0, 0}, {169, 117}}));
  EXPECT_EQ(web.At(169, 117), kWhite);
  for (int draw = 0; draw < 9 * 8 * 4 * 3; ++draw) probe.InRange(-255, 255);
  EXPECT_TRUE(SameSequence(probe, web.randy));  // one jittered colour per pixel

  EffectScene neuro;
  neuro.lastColor = Color(0, 0, 255);
  auto nfx = neuro.Context();
  effects::DrawNeuroGrid(nfx, 0);
  EXPECT_EQ(InkSet(neuro), (PixelSet{{0, 0}}));
  EXPECT_EQ(neuro.At(0, 0), Color(0, 0, 255));  // the kept colour

  // God's Ratio: b = 0, a = phi u phi: dots on the centre row and the top row.
  EffectScene gods;
  auto gfx = gods.Context();
  effects::DrawGodsRatio(gfx, 0);
  PixelSet expected;
  for (double u = 1; u <= 334; u *= 2) {
    const double a = std::cos(0 / u) * kPhi * u * kPhi;
    Expect(expected, 167 + a, 115);
    Expect(expected, 334 - a, 0);
    Expect(expected, 0 + a, 0);
  }
  EXPECT_EQ(InkSet(gods), expected);
}

TEST(PowerGrid, SpaceBridgeJoinsEachCellToThePreviousColumnAndCell) {
  // v = pi / 4 up to the last bits: tan(v) is about 1 and the points are
  // (167 - u, 115 - w) for u, w in 1, 5, 25, 125.
  const double v = kPi / 4;
  const double t = std::tan(v);
  EffectScene s;
  s.masterColor = kWhite;
  platform::Random probe = s.randy;
  const int x0 = probe.InRange(0, 334), y0 = probe.InRange(0, 230);
  auto fx = s.Context();
  effects::DrawSpaceBridge(fx, v);
  EffectScene lines;
  auto& g = lines.picture.Graphics();
  g.SetForeColor(kWhite);
  double px = 167, py = 115, x = 167;
  for (double u = 1; u <= 334; u *= 5) {
    for (double w = 1; w <= 230; w *= 5) {
      x = 167 - t * u;
      const double y = 115 - t * w;
      g.DrawLine(x, y, px, py);
      py = y;
    }
    px = x;
  }
  PixelSet expected = InkSet(lines);
  PixelSet ink = InkSet(s);
  ink.erase({x0, y0});
  expected.erase({x0, y0});
  EXPECT_EQ(ink, expected);
  EXPECT_TRUE(ink.count({42, 115 - 1}));  // a long line out to the column of u = 125
}

TEST(PowerGrid, NuclearAtomDrawsAtEveryLevel) {
  for (double v : {0.0, 50.0}) {
    EffectScene s;
    s.lastPeek = 1000;  // keeps the colour
    s.lastColor = Color(0, 255, 255);
    auto fx = s.Context();
    effects::DrawNuclearAtom(fx, v);
    PixelSet expected;
    for (double u = 1; u <= 334; u *= 2)
      for (double w = 1; w <= 230; w *= 2)
        Expect(expected, 167 - std::cos(v + u) * kPhi * u, 115 - std::sin(v + w) * kPhi * w);
    EXPECT_EQ(InkSet(s), expected) << v;
    EXPECT_TRUE(AllIn(s, expected, Color(0, 255, 255))) << v;
    EXPECT_EQ(s.lastPeek, 1000 + v);
  }
}

TEST(PlainShapes, SnowAndConfettiAtTheEdgesOfTheLevel) {
  EffectScene quiet;
  platform::Random probe = quiet.randy;
  auto q = quiet.Context();
  effects::DrawSnow(q, 0);
  effects::DrawConfetti(q, 0);  // keeps the colour, ring of diameter 0
  EXPECT_TRUE(quiet.Ink().empty());
  probe.InRange(0, 334);  // Snow's one draw
  probe.InRange(0, 334);  // Confetti's place
  probe.InRange(2, 230);
  EXPECT_TRUE(SameSequence(probe, quiet.randy));

  EffectScene s;
  platform::Random where = s.randy;
  auto fx = s.Context();
  effects::DrawSnow(fx, 100);
  const int x1 = where.InRange(0, 234), x2 = where.InRange(100, 234), y2 = where.InRange(1, 230);
  int left = 334, right = -1, top = 230, bottom = -1;
  for (const auto& [x, y] : InkSet(s)) {
    if (y > 11) continue;  // the ellipse hangs from row 1, 10 high
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  if (y2 > 11) {
    EXPECT_EQ(left, x1);
    EXPECT_EQ(right, x1 + 89);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 10);
    EXPECT_TRUE(s.At(x2 + 1, y2) == kWhite || s.At(x2, y2 + 1) == kWhite);  // the 4 x 4 ring
  }
}

TEST(PlainShapes, TransporterAndTheOrb) {
  EffectScene quiet;
  const platform::Random before = quiet.randy;
  auto q = quiet.Context();
  effects::DrawTransporter(q, 0);
  EXPECT_TRUE(quiet.Ink().empty());
  EXPECT_TRUE(SameSequence(before, quiet.randy));
  effects::DrawORB(q, 0);  // the orb alone draws at level 0
  EXPECT_EQ(InkSet(quiet), (PixelSet{{180, 103}}));

  EffectScene s;
  s.lastPeek = 1000;
  s.lastColor = Color(0, 255, 0);
  auto fx = s.Context();
  effects::DrawTransporter(fx, 100);
  EXPECT_EQ(s.At(83, 150), kWhite);   // the fixed diamond
  EXPECT_EQ(s.At(167, 200), kWhite);
  EXPECT_EQ(s.At(167, 0), Color(0, 255, 0));   // the raised copy's top
  EXPECT_EQ(s.At(40, 50), Color(0, 255, 0));   // the beams along row 50
  EXPECT_EQ(s.At(333, 50), Color(0, 255, 0));
  PixelSet orb;
  Expect(orb, 167 + (std::cos(100.0) * 10 + kPhi) * kPhi * 5, 115 - 25 + (std::sin(100.0) * 10 + kPhi) * kPhi * 5);
  ASSERT_EQ(orb.size(), 1u);
  EXPECT_EQ(s.At(orb.begin()->first, orb.begin()->second), kWhite);
}

TEST(LightningFigures, ConfettiSplitsIntoTheOtherDiagonals) {
  EffectScene straight;
  auto sfx = straight.Context();
  effects::ColorConfetti(sfx, 10, 20, 60, 40, 17, kWhite);
  EXPECT_EQ(InkSet(straight), LinesInk({{10, 20, 60, 40}}));

  platform::SeedRnd(9);
  const double rx = platform::Rnd(), ry = platform::Rnd();
  const int mx = static_cast<int>(std::trunc(35 + (rx - 0.5) * 18));
  const int my = static_cast<int>(std::trunc(30 + (ry - 0.5) * 18));
  platform::SeedRnd(9);
  EffectScene s;
  auto fx = s.Context();
  fx.g.SetPenHeight(3);
  effects::ColorConfetti(fx, 10, 20, 60, 40, 18, kWhite);
  EXPECT_EQ(InkSet(s), LinesInk({{10, my, mx, 20}, {mx, 40, 60, my}}));
  EXPECT_EQ(fx.g.PenHeight(), 1);
}

TEST(LightningFigures, SilentBandsDrawStraightRaysFromTheCentre) {
  EffectScene dx;
  dx.lastColor = kWhite;
  platform::Random probe = dx.randy;
  auto fx = dx.Context();
  effects::DrawDX(fx, 0);
  PixelSet expected = LinesInk({{167, 115, 0, 0}, {167, 115, 334, 0}, {167, 115, 0, 230},
                                {167, 115, 334, 230}, {167, 115, 167, 0}, {167, 115, 167, 230}});
  const int px = probe.InRange(0, 334);
  const int py = probe.InRange(0, 230);
  Expect(expected, px, py);
  EXPECT_EQ(InkSet(dx), expected);

  EffectScene flux;
  flux.lastColor = kWhite;
  auto ffx = flux.Context();
  effects::DrawFlux(ffx, 0);
  EXPECT_EQ(InkSet(flux), LinesInk({{167, 115, 0, 0}, {167, 115, 334, 0}, {167, 115, 0, 230},
                                    {167, 115, 334, 230}}));

  EffectScene pan;
  platform::Random colour = pan.randy;
  auto pfx = pan.Context();
  effects::DrawPandemonium(pfx, 18);  // the colour is drawn, nothing else
  EXPECT_TRUE(pan.Ink().empty());
  EXPECT_EQ(pan.lastColor, NextCmy(colour, 0, 1));
  EXPECT_EQ(pan.lastPeek, 36);
  pan.lastPeek = 0;
  pan.lastColor = kWhite;
  pan.lastPeek = 1000;  // keeps white
  effects::DrawPandemonium(pfx, 18.5);
  EXPECT_FALSE(pan.Ink().empty());
}

TEST(LightningFigures, NucleusPixelsLieOnASpiralAndItsMirrors) {
  // v = 50: whole() of (13.29, 82.63), (134.63, -38.71), (199.37, 268.71)
  // and (320.71, 147.37); the second and third lie outside.
  EffectScene s;
  s.lastPeek = 1000;
  s.lastColor = Color(255, 0, 255);
  auto fx = s.Context();
  effects::DrawNucleus(fx, 50);
  EXPECT_EQ(s.At(13, 82), Color(255, 0, 255));
  EXPECT_EQ(s.At(320, 147), Color(255, 0, 255));
  EXPECT_EQ(fx.g.ForeColor(), Color(255, 0, 255));
  EXPECT_EQ(fx.g.PenWidth(), 1);
}

TEST(LightningFigures, BrokenLevelsDrawNoBolt) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12}) {
    for (auto draw : {effects::DrawFlux, effects::DrawPandemonium, effects::DrawNucleus}) {
      EffectScene s;
      auto fx = s.Context();
      draw(fx, v);
      EXPECT_TRUE(s.Ink().empty()) << v;
    }
  }
}

}  // namespace
