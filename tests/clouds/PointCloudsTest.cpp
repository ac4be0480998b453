// The point-cloud template and its members, drawn on a 334 x 230 picture.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "CloudScene.h"
#include "effects/EffectTable.h"
#include "effects/clouds/PointClouds.h"

namespace {

using clouds_test::Changed;
using clouds_test::CoinDraws;
using clouds_test::Fill;
using clouds_test::kGrey;
using clouds_test::Pixels;
using clouds_test::Trunc;
using effects::clouds::CloudMember;
using platform::Color;
using testing_support::EffectScene;

constexpr double kPi = 3.141592653589793;

const CloudMember& Member(std::string_view method) {
  for (const CloudMember& m : effects::clouds::PointCloudMembers())
    if (m.method == method) return m;
  ADD_FAILURE() << method;
  return effects::clouds::PointCloudMembers()[0];
}

// A grey scene, one call of `m` at level v, and what changed.
struct Drawn {
  EffectScene scene;
  Pixels changed;
};
void DrawOnGrey(Drawn& d, const CloudMember& m, double v) {
  Fill(d.scene, kGrey);
  auto fx = d.scene.Context();
  effects::clouds::DrawPointCloud(fx, v, m);
  d.changed = Changed(d.scene, kGrey);
}

TEST(PointClouds, MembersAreTheTableEntriesOfTheirNumbers) {
  std::set<int32_t> listed;
  for (const CloudMember& m : effects::clouds::PointCloudMembers()) {
    if (m.effect == effects::clouds::kUnlisted) continue;
    listed.insert(m.effect);
    const effects::EffectEntry* e = effects::FindEffect(effects::EffectTable(), m.effect);
    ASSERT_NE(e, nullptr) << m.method;
    EXPECT_EQ(e->name, m.name) << m.effect;
    EXPECT_EQ(e->function, m.method) << m.effect;
    EXPECT_EQ(e->skip.rule, m.skip.rule) << m.effect;
    EXPECT_EQ(e->skip.amount, m.skip.amount) << m.effect;
    EXPECT_EQ(e->level, effects::LevelForm::kReal) << m.effect;
    EXPECT_NE(e->draw, nullptr) << m.effect;
  }
  std::set<int32_t> expected = {71, 72, 77, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89};
  for (int32_t n = 90; n <= 109; ++n)
    if (n != 102) expected.insert(n);
  EXPECT_EQ(listed, expected);
}

TEST(PointClouds, PointCounts) {
  struct Case {
    const char* method;
    double v;
    int32_t n;
  };
  const Case cases[] = {
      {"DrawGeomagnetic", 0, 22560},    {"DrawGeomagnetic", 100, 22560},
      {"DrawPhoenix", 50, 13536},       {"DrawPetals", 3, 45120},
      {"DrawGeomagnetic3", 100, 45120}, {"DrawDigitalFlower", 50, 22560},
      {"DrawDigitalFlower5", 0, 22560}, {"DrawButterFly", 50, 3760},
      {"DrawTheEye", 50, 2820},         {"DrawDigitalFlower6", 50, 33840},
      {"DrawDome3", 100, 45120},        {"DrawDome3", 0, 0},
      {"DrawAngelic", 100, 60972},
  };
  for (const Case& c : cases)
    EXPECT_EQ(effects::clouds::PointCountFor(Member(c.method), c.v, 334, 230), c.n) << c.method;
  // A level without a 32-bit count has none, and draws no loop.
  EXPECT_FALSE(effects::clouds::PointCountFor(Member("DrawDome"), std::nan(""), 334, 230));
  // A level beyond full scale counts as full scale.
  EXPECT_EQ(effects::clouds::PointCountFor(Member("DrawDome"), 1e12, 334, 230), 45120);
  EXPECT_EQ(effects::clouds::PointCountFor(Member("DrawDome"), 1e8, 1, 1), 160);
}

// "Geomagnetic": 151 steps o = 0, 150, ..., 22500 at t = o / 22560 and
// th = ((o * (v / 1000)) * pi) / (22560 / 20), both in single precision; one
// pixel per step at (cx * (1 - t * sin(th * sin(o))), cy * (1 + t * cos(th) * cos(o))).
Pixels GeomagneticPixels(double v) {
  Pixels p;
  int steps = 0;
  for (int o = 0; o <= 22560; o += 150, ++steps) {
    const double t = static_cast<float>(o / 22560.0);
    const double th = static_cast<float>(((o * (v / 1000)) * kPi) / (22560 / 20.0));
    const double x = 167.0 * (1 - t * std::sin(th * std::sin(o)));
    const double y = 115.0 * (1 + t * std::cos(th) * std::cos(o));
    if (x >= 0 && x < 334 && y >= 0 && y < 230) p.insert({Trunc(x), Trunc(y)});
  }
  EXPECT_EQ(steps, 151);
  return p;
}

TEST(PointClouds, GeomagneticWorkedMember) {
  // Silent: every pixel on the centre column, in the colour of the jittered level.
  platform::SeedRnd(4);
  const double c = std::max(0.0, std::min(0 + std::round(platform::Rnd() * 30 - 15), 100.0));
  platform::SeedRnd(4);
  Drawn quiet;
  DrawOnGrey(quiet, Member("DrawGeomagnetic"), 0);
  const Pixels column = GeomagneticPixels(0);
  EXPECT_EQ(quiet.changed, column);
  for (const auto& [x, y] : column) {
    EXPECT_EQ(x, 167);
    EXPECT_EQ(quiet.scene.At(x, y), platform::HSV(c / 100, c / 75, c / 50.5));
  }
  EXPECT_GT(column.size(), 90u);  // steps that share a row share a pixel

  Drawn loud;
  DrawOnGrey(loud, Member("DrawGeomagnetic"), 100);
  EXPECT_EQ(loud.changed, GeomagneticPixels(100));
  EXPECT_GT(loud.changed.size(), 140u);
}

// Positions before conversion that the members' own descriptions work out.
TEST(PointClouds, WorkedPositions) {
  struct Case {
    const char* method;
    double v;
    Pixels among;
  };
  const Case cases[] = {
      {"DrawDome", 100, {{174, 140}}},                // o = 22500
      {"DrawVision", 100, {{174, 114}, {159, 114}}},  // o = 22500
      {"DrawDigitalFlower", 50, {{166, 115}, {167, 115}}},
      {"DrawCross2", 50, {{167, 112}, {166, 117}}},    // o = 150
      {"DrawButterFly", 50, {{312, 114}, {21, 114}}},  // o = 3750, the last step
      {"DrawDigitalFlower6", 50, {{167, 114}}},        // o = 50
      {"DrawSuperNova3", 50, {{166, 115}}},            // o = 25
  };
  for (const Case& c : cases) {
    Drawn d;
    DrawOnGrey(d, Member(c.method), c.v);
    for (const auto& p : c.among) EXPECT_EQ(d.changed.count(p), 1u) << c.method << " " << p.first;
  }
}

// The pixels a member's trailers change on a grey picture.
Pixels TrailerPixels(const CloudMember& m) {
  Pixels p;
  for (effects::clouds::Trailer t : m.trailers) {
    if (t == effects::clouds::Trailer::kBlackCorner) p.insert({0, 0});
    if (t == effects::clouds::Trailer::kBlackTopMiddle) p.insert({167, 0});
    if (t == effects::clouds::Trailer::kBlackLeftEdge)
      for (int y = 0; y < 230; ++y) p.insert({0, y});
    if (t == effects::clouds::Trailer::kBlackCentreLine)
      for (int y = 0; y < 230; ++y) p.insert({167, y});
  }
  return p;
}

TEST(PointClouds, SilentBandOfALevelCountDrawsOnlyItsTrailers) {
  int members = 0;
  for (const CloudMember& m : effects::clouds::PointCloudMembers()) {
    if (m.count.rule != effects::clouds::PointCount::kLevel) continue;
    ++members;
    Drawn d;
    const platform::Random before = d.scene.randy;
    DrawOnGrey(d, m, 0);
    Pixels expected = TrailerPixels(m);
    if (m.whitePixelFirst) expected.insert({167, 92});  // (165 + phi * phi, 90 + phi * phi)
    EXPECT_EQ(d.changed, expected) << m.method;
    for (const auto& [x, y] : TrailerPixels(m)) ASSERT_EQ(d.scene.At(x, y), Color()) << m.method;
    if (m.whitePixelFirst) {
      EXPECT_EQ(d.scene.At(167, 92), Color(255, 255, 255));
    }
    // The colour is still drawn: three coins for a fresh CMY colour.
    const int coins = CoinDraws(before, d.scene.randy);
    if (m.colour.rule == effects::clouds::CloudColour::kFreshCmy)
      EXPECT_EQ(coins, 3) << m.method;
    else if (m.colour.rule == effects::clouds::CloudColour::kJitteredMaster)
      EXPECT_NE(coins, 0) << m.method;
    else
      EXPECT_EQ(coins, 0) << m.method;

    // The band skip still happens when the table runs it.
    if (m.effect != effects::clouds::kUnlisted) {
      const effects::EffectEntry* e = effects::FindEffect(effects::EffectTable(), m.effect);
      EffectScene s;
      auto fx = s.Context();
      int32_t band = 3;
      effects::RunEffect(*e, fx, 0.0, band, "");
      const int32_t skip = m.skip.rule == effects::SkipRule::kHalfStep ? 1 : m.skip.amount;
      EXPECT_EQ(band, 3 + skip) << m.method;
    }
  }
  EXPECT_EQ(members, 30);
}

TEST(PointClouds, FixedCountsWithLogOfASilentAngleDrawNothing) {
  for (const char* method : {"DrawDigitalFlower5", "DrawDigitalFlower6"}) {
    Drawn d;
    DrawOnGrey(d, Member(method), 0);
    EXPECT_TRUE(d.changed.empty()) << method;
  }
}

// A level so small that the count is below the step: only o = 0 runs, at the
// centre, where the members that take the logarithm of th = 0 set nothing.
TEST(PointClouds, OneStepSetsTheCentreUnlessItTakesLogOfZero) {
  const std::set<std::string_view> logAtStart = {
      "DrawDome",  "DrawSuperNova2", "DrawDigitalFlower2", "DrawDigitalFlower3", "DrawAngelic",
      "DrawCross", "DrawCross2",     "DrawDome5",          "DrawSuperNova3"};
  for (const CloudMember& m : effects::clouds::PointCloudMembers()) {
    if (m.count.rule != effects::clouds::PointCount::kLevel) continue;
    const double v = 0.05;
    const auto n = effects::clouds::PointCountFor(m, v, 334, 230);
    ASSERT_TRUE(n && *n >= 1 && *n < m.step) << m.method;
    Drawn d;
    DrawOnGrey(d, m, v);
    Pixels middle;
    for (const auto& p : d.changed)
      if (p.first >= 100 && p.first <= 234 && p.second >= 100 && p.second <= 130) middle.insert(p);
    if (logAtStart.count(m.method))
      EXPECT_TRUE(middle.empty()) << m.method;
    else
      EXPECT_EQ(middle, (Pixels{{167, 115}})) << m.method;
  }
}

TEST(PointClouds, FixedPaletteRestartsOnAGeneratorOfItsOwn) {
  // "Phoenix ": the shared generator is not touched; the step colours repeat
  // whatever the level, so a louder call uses only the silent call's colours.
  Drawn quiet;
  const platform::Random before = quiet.scene.randy;
  DrawOnGrey(quiet, Member("DrawPhoenix"), 0);
  EXPECT_EQ(CoinDraws(before, quiet.scene.randy), 0);
  std::set<uint32_t> quietColours;
  for (const auto& [x, y] : quiet.changed) {
    EXPECT_EQ(x, 167);  // a line of dots from the centre down
    quietColours.insert(quiet.scene.At(x, y).Hex());
  }
  EXPECT_GT(quietColours.size(), 15u);

  Drawn again;
  again.scene.randy = platform::Random(99.0);
  DrawOnGrey(again, Member("DrawPhoenix"), 0);
  EXPECT_EQ(again.changed, quiet.changed);
  for (const auto& p : quiet.changed)
    EXPECT_EQ(again.scene.At(p.first, p.second), quiet.scene.At(p.first, p.second));

  Drawn loud;
  DrawOnGrey(loud, Member("DrawPhoenix"), 60);
  for (const auto& [x, y] : loud.changed)
    EXPECT_EQ(quietColours.count(loud.scene.At(x, y).Hex()), 1u);

  // DrawSpider renews the random CMY colour first: three coins when loud.
  Drawn spider;
  const platform::Random spiderBefore = spider.scene.randy;
  DrawOnGrey(spider, Member("DrawSpider"), 40);
  EXPECT_EQ(CoinDraws(spiderBefore, spider.scene.randy), 3);
  EXPECT_EQ(spider.scene.lastPeek, 40);
  Drawn spiderQuiet;
  DrawOnGrey(spiderQuiet, Member("DrawSpider"), 0);
  EXPECT_EQ(spiderQuiet.changed, (Pixels{{167, 115}}));  // every step on the centre
}

TEST(PointClouds, TornadoHidesItsSilentCloudUnderTheCentreLine) {
  Pixels centreColumn;
  for (int y = 0; y < 230; ++y) centreColumn.insert({167, y});
  Drawn quiet;
  const platform::Random before = quiet.scene.randy;
  DrawOnGrey(quiet, Member("DrawTornado"), 0);
  EXPECT_EQ(quiet.changed, centreColumn);
  EXPECT_EQ(CoinDraws(before, quiet.scene.randy), 0);
  EXPECT_EQ(quiet.scene.picture.Graphics().ForeColor(), Color());

  // Loud: the last step has t = 1; its pixel at x = 0 lands on the top row.
  Drawn loud;
  DrawOnGrey(loud, Member("DrawTornado"), 50);
  EXPECT_EQ(loud.changed.count({0, 0}), 1u);
  for (int y = 0; y < 230; ++y) EXPECT_EQ(loud.scene.At(167, y), Color());
}

TEST(PointClouds, WhirlPoolKeepsTheLastColourOnASilentBand) {
  Drawn quiet;
  quiet.scene.lastColor = Color(255, 0, 255);
  quiet.scene.lastPeek = 0;
  const platform::Random before = quiet.scene.randy;
  DrawOnGrey(quiet, Member("DrawWhirlPool2"), 0);
  // Both pixels of a step on the centre row, from the centre to the right edge.
  Pixels expected;
  for (int o = 0; o <= 22560; o += 325)
    expected.insert({Trunc(167.0 * (1 + static_cast<float>(o / 22560.0))), 115});
  EXPECT_EQ(quiet.changed, expected);
  for (const auto& [x, y] : quiet.changed) EXPECT_EQ(quiet.scene.At(x, y), Color(255, 0, 255));
  EXPECT_EQ(quiet.scene.lastColor, Color(255, 0, 255));
  EXPECT_EQ(CoinDraws(before, quiet.scene.randy), 0);

  Drawn loud;
  DrawOnGrey(loud, Member("DrawWhirlPool2"), 30);
  EXPECT_EQ(loud.scene.lastPeek, 30);
  for (const auto& [x, y] : loud.changed) EXPECT_EQ(loud.scene.At(x, y), loud.scene.lastColor);
}

TEST(PointClouds, PetalsIgnoreTheLevelButColourEveryPixel) {
  Drawn quiet, loud;
  quiet.scene.lastColor = Color(0, 255, 0);
  const platform::Random before = quiet.scene.randy;
  DrawOnGrey(quiet, Member("DrawPetals"), 0);
  DrawOnGrey(loud, Member("DrawPetals"), 77);
  EXPECT_EQ(quiet.changed, loud.changed);
  EXPECT_GT(quiet.changed.size(), 200u);
  // 139 steps of two pixels, three coins each; nothing renewed when silent.
  EXPECT_EQ(CoinDraws(before, quiet.scene.randy, 900), 834);
  EXPECT_EQ(quiet.scene.lastColor, Color(0, 255, 0));
  EXPECT_EQ(quiet.scene.lastPeek, 0);
  EXPECT_EQ(loud.scene.lastPeek, 77);
}

}  // namespace
