// The trace effects and the seismic trace, drawn on a 334 x 230 picture.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "CloudScene.h"
#include "effects/clouds/Traces.h"

namespace {

using clouds_test::Changed;
using clouds_test::CoinDraws;
using clouds_test::Fill;
using clouds_test::kGrey;
using clouds_test::Pixels;
using clouds_test::Trunc;
using platform::Color;
using testing_support::EffectScene;

using Draw = std::function<void(effects::EffectContext&, double)>;

// Every pixel of row y across the 334-wide picture; 115 is the centre row of 230 and 229 the
// bottom one.
Pixels Row(int y) {
  Pixels p;
  for (int x = 0; x < 334; ++x) p.insert({x, y});
  return p;
}
// Every pixel of column x down the 230-high picture; 167 is the centre column of 334.
Pixels Column(int x) {
  Pixels p;
  for (int y = 0; y < 230; ++y) p.insert({x, y});
  return p;
}

// At level 0 each trace draws at most one flat line, leaves lastColor and lastPeek as they were
// and takes no draw from the scene's generator.
TEST(Traces, SilentBand) {
  const Color kept(255, 255, 0);
  struct Case {
    const char* name;
    Draw draw;
    Pixels changed;
    bool inLastColour;  // else black
  };
  // Fire also takes a band, so a lambda fixes it at 0 to fit Draw; its empty set means a silent
  // Fire changes no pixel.
  const Case cases[] = {
      {"Sesismic Wave", effects::DrawSeismicWave, Row(115), true},
      {"Feather Optics", effects::DrawFeather, Row(115), false},
      {"Optic Tree", effects::DrawOpticTree, Column(167), false},
      {"Fountain Lights", effects::DrawFountainLights, Row(229), true},
      {"Rift", effects::DrawRift, Column(167), false},
      {"DrawRift2", effects::DrawRift2, Row(115), false},
      {"Fire",
       [](effects::EffectContext& fx, double v) { effects::DrawFire(fx, v, 0); },
       {},
       false},
  };
  for (const Case& c : cases) {
    EffectScene s;
    Fill(s, kGrey);
    s.lastColor = kept;
    // A copy of the generator before the call, so that CoinDraws can count the InRange(0, 1) draws
    // the call made.
    const platform::Random before = s.randy;
    auto fx = s.Context();
    c.draw(fx, 0);
    EXPECT_EQ(Changed(s, kGrey), c.changed) << c.name;
    for (const auto& [x, y] : c.changed)
      ASSERT_EQ(s.At(x, y), c.inLastColour ? kept : Color()) << c.name;
    EXPECT_EQ(s.lastColor, kept) << c.name;
    EXPECT_EQ(s.lastPeek, 0) << c.name;
    EXPECT_EQ(CoinDraws(before, s.randy), 0) << c.name;
  }
}

// At level 100 each of the 334 columns gets exactly one pixel, all in the colour left in
// lastColor, and three coin draws pick that colour.
TEST(Traces, OnePixelPerColumnInAFreshColour) {
  for (const Draw& draw : {Draw(effects::DrawSeismicWave), Draw(effects::DrawFountainLights)}) {
    EffectScene s;
    Fill(s, kGrey);
    const platform::Random before = s.randy;
    auto fx = s.Context();
    draw(fx, 100);
    std::vector<int> perColumn(334, 0);
    for (const auto& [x, y] : Changed(s, kGrey)) {
      ++perColumn[static_cast<size_t>(x)];
      EXPECT_EQ(s.At(x, y), s.lastColor);
    }
    for (int n : perColumn) ASSERT_EQ(n, 1);
    EXPECT_EQ(s.lastPeek, 100);
    EXPECT_EQ(CoinDraws(before, s.randy), 3);
  }
}

TEST(Traces, RiftThrowsTheLargeTangentsOffThePicture) {
  EffectScene s;
  Fill(s, kGrey);
  auto fx = s.Context();
  effects::DrawRift(fx, 100);
  std::set<int> rows;
  // Column 167 is skipped because the black centre line fills every row and would hide which rows
  // the curve itself reached.
  for (const auto& [x, y] : Changed(s, kGrey))
    if (x != 167) rows.insert(y);  // the black centre line
  EXPECT_EQ(rows.count(11), 0u);   // tan(11) and tan(33) are large
  EXPECT_EQ(rows.count(33), 0u);
  EXPECT_EQ(rows.count(1), 1u);  // 167 - sin(1)^2 * tan(1) * 100 = 56.7
  // The pen ends on Color(), the black the silent case shows on the centre line.
  EXPECT_EQ(s.picture.Graphics().ForeColor(), Color());
}

TEST(Traces, FireIgnoresItsBandAndRisesFromBelowThePicture) {
  EffectScene a, b;
  platform::SeedRnd(8);
  // The jittered level the effect will see, found by seeding as the call will and drawing Rnd
  // once: round(Rnd * 30 - 15) added to 90, then clamped to 0..100.
  const double c = std::max(0.0, std::min(90 + std::round(platform::Rnd() * 30 - 15), 100.0));
  platform::SeedRnd(8);
  auto fa = a.Context();
  effects::DrawFire(fa, 90, 0);
  platform::SeedRnd(8);
  auto fb = b.Context();
  // Band 29 instead of 0 on the same seed, so matching ink shows that the band is not used.
  effects::DrawFire(fb, 90, 29);
  const Pixels ink = clouds_test::Ink(a);
  EXPECT_EQ(ink, clouds_test::Ink(b));
  for (const auto& [x, y] : ink) {
    ASSERT_GT(std::sin(x), 0);  // the others fall on or below row H
    // For x = 1: sin(1) * 225 = 189.33, and 230 - 189.33 = 40.67, which truncates to row 40.
    ASSERT_EQ(y, Trunc(230 - std::sin(x) * 90 * 2.5));
    ASSERT_EQ(a.At(x, y), platform::RGB(Trunc(5.5 * c), Trunc(3 * c), 0));
  }
  EXPECT_GT(ink.size(), 100u);
}

TEST(SeismicTrace, EverySecondColumnFromTheRight) {
  platform::SeedRnd(2);
  const double c = std::max(0.0, std::min(100 + std::round(platform::Rnd() * 30 - 15), 100.0));
  platform::SeedRnd(2);
  EffectScene s;
  Fill(s, kGrey);
  const platform::Random before = s.randy;
  auto fx = s.Context();
  effects::DrawSeismicWave2(fx, 100);
  const Pixels changed = Changed(s, kGrey);
  // 334 / 2 = 167 even columns, one pixel each.
  EXPECT_EQ(changed.size(), 167u);
  for (const auto& [x, y] : changed) {
    ASSERT_EQ(x % 2, 0);
    ASSERT_EQ(s.At(x, y),
              platform::RGB(Trunc(255 - c * 2.5), Trunc(255 - c * 2), Trunc(255 - c * 1.07)));
  }
  // 115 - 100 * sin(i)^3 at i = 2, 4, 6: 39.817, 158.346, 117.181.
  for (const auto& p : Pixels{{332, 39}, {330, 158}, {328, 117}}) EXPECT_EQ(changed.count(p), 1u);
  // The random CMY colour is renewed for later effects only.
  EXPECT_EQ(s.lastPeek, 100);
  EXPECT_EQ(CoinDraws(before, s.randy), 3);

  EffectScene quiet;
  quiet.lastColor = Color(0, 0, 255);
  auto q = quiet.Context();
  // At level 0 the sine term vanishes, so every pixel lies on row 115 and no new colour replaces
  // lastColor.
  effects::DrawSeismicWave2(q, 0);
  EXPECT_EQ(quiet.lastColor, Color(0, 0, 255));
  for (const auto& [x, y] : clouds_test::Ink(quiet)) ASSERT_EQ(y, 115);
}

TEST(SeismicTrace, FeatherTwoLeavesThePictureNearThePolesOfTan) {
  EffectScene s;
  Fill(s, kGrey);
  auto fx = s.Context();
  effects::DrawFeather2(fx, 0);
  // At level 0 every column sits on the centre row, in black.
  EXPECT_EQ(Changed(s, kGrey), Row(115));  // black: HSV(0, 0, 0)

  EffectScene pole;
  auto fp = pole.Context();
  effects::DrawFeather2(fp, 1.5707);  // tan is about 10381: every column falls off
  EXPECT_TRUE(clouds_test::Ink(pole).empty());
}

}  // namespace
