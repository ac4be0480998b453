// The eightfold mirrored pixels and the effects whose particles and counters
// carry over from call to call.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CurveTestKit.h"
#include "effects/EffectTable.h"
#include "effects/figures/MirroredPixels.h"
#include "effects/figures/PersistentParticles.h"

namespace {

using namespace curve_tests;
using platform::Color;

const Color kWhite = Color::FromHex(0xFFFFFF);

// The eight pixels of one step with offsets a, p and q about (167, 115).
void EightPixels(PixelSet& set, double a, double p, double q) {
  // Expect truncates each point and drops any that fall off the 334 x 230 picture, and the set
  // merges points that land on one pixel. The last four points are the first four negated, in
  // swapped order; at a = p = q = 0 all eight fall on (167, 115).
  const double cx = 167, cy = 115;
  Expect(set, cx + a + p, cy + q - a);
  Expect(set, cx + a - p, cy + q + a);
  Expect(set, cx + p + a, cy + a - q);
  Expect(set, cx + p - a, cy + a + q);
  Expect(set, cx - a + p, cy - q - a);
  Expect(set, cx - a - p, cy - q + a);
  Expect(set, cx - p + a, cy - a - q);
  Expect(set, cx - p - a, cy - a + q);
}

// Entry 37 is found once and its skip rule is reused in every case, so the band check runs against
// what the table actually holds.
TEST(MirroredPixels, SnowFlakeDrawsAndSkipsOnlyAboveZero) {
  const effects::EffectEntry& entry = *effects::FindEffect(effects::EffectTable(), 37);
  for (double v : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
    EffectScene s;
    const platform::Random before = s.randy;
    auto fx = s.Context();
    effects::DrawSnowFlake(fx, v);
    EXPECT_TRUE(s.Ink().empty()) << v;
    EXPECT_TRUE(SameSequence(before, s.randy)) << v;
    EXPECT_EQ(s.lastPeek, 0) << v;
    // NaN is expected to behave like a silent level here, so band 4 stays 4; only the positive
    // level 0.5 below moves it to 5.
    EXPECT_EQ(effects::BandAfterSkip(entry.skip, 4, v), 4) << v;
  }
  EXPECT_EQ(effects::BandAfterSkip(entry.skip, 4, 0.5), 5);
}

TEST(MirroredPixels, SnowFlakeStepsLieOnEightRays) {
  // Below 1 only step 0: the centre, in a fresh colour.
  EffectScene one;
  one.lastColor = Color(1, 1, 1);
  auto fx1 = one.Context();
  effects::DrawSnowFlake(fx1, 0.5);
  EXPECT_EQ(one.lastPeek, 1.0);
  // The new colour is drawn at random. If it comes out black, the centre pixel is not ink, so the
  // pixel check is skipped.
  if (!(one.lastColor == Color())) {
    EXPECT_EQ(InkSet(one), (PixelSet{{167, 115}}));
  }

  EffectScene s;
  s.lastPeek = 1000;  // keeps white
  s.lastColor = kWhite;
  auto fx = s.Context();
  effects::DrawSnowFlake(fx, 12.5);
  PixelSet expected;
  // Step i uses offsets sqrt(12.5 i), sqrt(167 i) and sqrt(115 i). Steps 0 to 12 are the whole
  // numbers up to the level 12.5, and step 0 is the centre.
  for (int i = 0; i <= 12; ++i)
    EightPixels(expected, std::sqrt(12.5 * i), std::sqrt(167.0 * i), std::sqrt(115.0 * i));
  EXPECT_EQ(InkSet(s), expected);
  EXPECT_EQ(s.lastPeek, 25);
}

TEST(MirroredPixels, StarLightSilentBandSetsTheStarAndTheCentre) {
  EffectScene s;
  s.lastColor = Color(0, 255, 0);
  // The probe is copied before drawing. Its two position draws must leave it matching the scene's
  // generator, which shows the star's place was the only draw made.
  platform::Random probe = s.randy;
  auto fx = s.Context();
  effects::DrawStarLight(fx, 0);
  const int x = probe.InRange(0, 334), y = probe.InRange(0, 230);
  EXPECT_TRUE(SameSequence(probe, s.randy));  // the star only
  EXPECT_EQ(s.At(167, 115), Color(0, 255, 0));
  PixelSet expected{{167, 115}};
  Expect(expected, x, y);
  EXPECT_EQ(InkSet(s), expected);
  EXPECT_EQ(s.lastPeek, 0);
}

TEST(MirroredPixels, StarLightRunsHalfTheLevelAndHidesPolesOffThePicture) {
  EffectScene s;
  s.lastPeek = 1000;
  s.lastColor = Color(0, 0, 255);
  auto fx = s.Context();
  effects::DrawStarLight(fx, 11);
  // Steps 0 to 5 (11 - 5.5); tan(11 i) is huge near a pole and draws nothing.
  PixelSet expected;
  // Expect drops the non-finite results and the huge values near a pole of tan, so those steps add
  // no pixels.
  for (int i = 0; i <= 5; ++i) EightPixels(expected, std::tan(11.0 * i), std::tan(167.0 * i), std::tan(115.0 * i));
  PixelSet blue;
  // Only pixels in the kept blue are compared, so ink in any other colour is left out of the
  // check.
  for (const auto& p : InkSet(s))
    if (s.At(p.first, p.second) == Color(0, 0, 255)) blue.insert(p);
  EXPECT_EQ(blue, expected);
  EXPECT_EQ(s.lastPeek, 1011);
  const effects::EffectEntry& entry = *effects::FindEffect(effects::EffectTable(), 46);
  EXPECT_EQ(effects::BandAfterSkip(entry.skip, 4, 11), 5);
}

TEST(Particles, QuarksTwoDrawsWhereTheyStandAndSilenceMovesNone) {
  EffectScene s;
  // Particle k starts at (3k, 2k). For k up to 100 that is at most (300, 200), inside the picture.
  for (int k = 0; k <= 100; ++k) s.starX[k] = 3 * k, s.starY[k] = 2 * k;
  s.starX[7] = 334;  // on the column beyond the picture: not drawn
  s.lastColor = kWhite;
  auto fx = s.Context();
  effects::DrawQuarks2(fx, 0);
  PixelSet expected;
  for (int k = 0; k <= 100; ++k) Expect(expected, 3 * k, 2 * k);
  // Particle 7 was moved to column 334, so the (21, 14) that the loop added for it must not be
  // ink.
  expected.erase({21, 14});
  EXPECT_EQ(InkSet(s), expected);
  EXPECT_EQ(s.starX[7], 334);
  EXPECT_EQ(s.starX[50], 150);
  EXPECT_EQ(s.starY[50], 100);
}

TEST(Particles, QuarksTwoDriftStaysOnThePictureAndWraps) {
  EffectScene s;
  for (int k = 0; k <= 100; ++k) s.starX[k] = 330, s.starY[k] = 0;
  // The extreme values must be pulled back into range by the first call, before the range checks
  // run.
  s.starX[0] = std::numeric_limits<int32_t>::max();  // left by something else
  s.starY[1] = std::numeric_limits<int32_t>::min();
  auto fx = s.Context();
  bool wrapped = false, keptAtTop = false;
  for (int call = 0; call < 300; ++call) {
    effects::DrawQuarks2(fx, 100);
    for (int k = 0; k <= 100; ++k) {
      ASSERT_GE(s.starX[k], 0);
      ASSERT_LE(s.starX[k], 334);
      ASSERT_GE(s.starY[k], 0);
      ASSERT_LE(s.starY[k], 230);
    }
    // Particle 5 starts at column 330, so seeing it below 10 means it crossed the right edge and
    // wrapped.
    wrapped = wrapped || s.starX[5] < 10;
    keptAtTop = keptAtTop || s.starY[5] == 1;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_TRUE(keptAtTop);
  // Fewer particles than 101 are moved as they are.
  s.starX.resize(5);
  s.starY.resize(3);
  effects::DrawQuarks2(fx, 100);
  EXPECT_EQ(s.starX.size(), 5u);
}

TEST(Particles, ShardsSilentBandSetsSixPixelsAndCounts) {
  EffectScene s;
  s.lastColor = Color(255, 0, 0);
  auto fx = s.Context();
  effects::DrawShards(fx, 0);
  // At level 0, tan(0) = 0, so the six pixels sit on their anchors. The centre is drawn twice, and
  // the corners (334, 230), (0, 230) and (334, 0) lie off the picture. That leaves two pixels.
  EXPECT_EQ(InkSet(s), (PixelSet{{167, 115}, {0, 0}}));
  EXPECT_EQ(s.At(0, 0), Color(255, 0, 0));
  EXPECT_EQ(s.lastx, 2);
  EXPECT_EQ(s.lasty, 2);
}

TEST(Particles, ShardsStepAwayFromTheirAnchorsAndCountersWrap) {
  // v = 10: t = tan(10) = 0.648, size 10 (single pixels); lx = ly = 5.
  EffectScene s;
  s.lastx = s.lasty = 4;
  s.lastPeek = 1000;
  s.lastColor = kWhite;
  auto fx = s.Context();
  effects::DrawShards(fx, 10);
  const double t = std::tan(10.0);
  PixelSet expected;
  // The counters step from 4 to 5. Each of the six pixels is its anchor moved by t * 5 in a sign
  // pattern; the first two are the centre, the rest are corners.
  Expect(expected, std::trunc(167 - t * 5), std::trunc(115 - t * 5));
  Expect(expected, std::trunc(167 + t * 5), std::trunc(115 + t * 5));
  Expect(expected, std::trunc(0 - t * 5), std::trunc(0 - t * 5));
  Expect(expected, std::trunc(334 - t * 5), std::trunc(230 - t * 5));
  Expect(expected, std::trunc(0 - t * 5), std::trunc(230 + t * 5));
  Expect(expected, std::trunc(334 - t * 5), std::trunc(0 + t * 5));
  EXPECT_EQ(InkSet(s), expected);

  struct Case {
    double before, after;
  };
  // 334 + 1 passes the width; a counter left without a value or below 1.0
  // by another effect starts again too.
  for (const Case& c : {Case{333, 334}, Case{334, 1}, Case{2.75, 3.75},
                        Case{std::numeric_limits<double>::quiet_NaN(), 1}, Case{-50, 1},
                        Case{1e300, 1}}) {
    EffectScene w;
    w.lastx = c.before;
    auto wfx = w.Context();
    effects::DrawShards(wfx, 0);
    EXPECT_EQ(w.lastx, c.after) << c.before;
  }
}

}  // namespace
