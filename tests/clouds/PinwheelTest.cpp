// The pinwheel on a 334 x 230 picture.

#include <gtest/gtest.h>

#include <cmath>

#include "CloudScene.h"
#include "effects/EffectTable.h"
#include "effects/clouds/Pinwheel.h"

namespace {

using clouds_test::Changed;
using clouds_test::CoinDraws;
using clouds_test::Fill;
using clouds_test::kGrey;
using clouds_test::Pixels;
using platform::Color;
using testing_support::EffectScene;

TEST(Pinwheel, WorkedSteps) {
  struct Case {
    double v;
    Pixels among;
  };
  const Case cases[] = {
      // o = 1: (167, 115); o = 126: (167.28, 115.17) and (294.25, 189.08).
      {50, {{167, 115}, {294, 189}}},
      // the last step, o = 45001: (298.29, 44.42) and (167.35, 114.81).
      {40, {{298, 44}, {167, 114}}},
  };
  for (const Case& c : cases) {
    platform::SeedRnd(6);
    const double lvl = std::max(0.0, std::min(c.v + std::round(platform::Rnd() * 30 - 15), 100.0));
    const Color colour =
        platform::RGB(static_cast<int>(255 - lvl * 3.5), static_cast<int>(255 - lvl * 2),
                      static_cast<int>(255 - lvl * 1.07));
    platform::SeedRnd(6);
    EffectScene s;
    Fill(s, kGrey);
    const platform::Random before = s.randy;
    auto fx = s.Context();
    effects::DrawPinWheel(fx, c.v);
    const Pixels changed = Changed(s, kGrey);
    for (const auto& p : c.among) EXPECT_EQ(changed.count(p), 1u) << c.v << " " << p.first;
    for (const auto& [x, y] : changed) ASSERT_EQ(s.At(x, y), colour);
    EXPECT_GT(changed.size(), 300u);
    // The random CMY colour goes to lastColor only.
    EXPECT_EQ(CoinDraws(before, s.randy), 3);
    EXPECT_EQ(s.lastPeek, c.v);
  }
}

// The angle and radii are single precision, but the sums are worked in
// double: at v = 57 the second pixel of o = 22626 lies at x = 267.99999749
// (268.000005 if the products were single) and lands in column 267.
TEST(Pinwheel, SinglePrecisionRadiiWidenedWhereUsed) {
  EffectScene s;
  Fill(s, kGrey);
  auto fx = s.Context();
  effects::DrawPinWheel(fx, 57);
  const Pixels changed = Changed(s, kGrey);
  EXPECT_EQ(changed.count({267, 141}), 1u);
  EXPECT_EQ(changed.count({268, 141}), 0u);
}

TEST(Pinwheel, SilentBandDrawsNothingAndStillSkips) {
  EffectScene s;
  Fill(s, kGrey);
  s.lastColor = Color(0, 255, 255);
  const platform::Random before = s.randy;
  auto fx = s.Context();
  int32_t band = 0;
  effects::RunEffect(*effects::FindEffect(effects::EffectTable(), 110), fx, 0.0, band, "");
  EXPECT_TRUE(Changed(s, kGrey).empty());
  EXPECT_EQ(band, 4);
  EXPECT_EQ(s.lastColor, Color(0, 255, 255));
  EXPECT_EQ(s.lastPeek, 0);
  EXPECT_EQ(CoinDraws(before, s.randy), 0);
}

}  // namespace
