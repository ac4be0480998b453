// The point-cloud and trace effects as the visualizer's passes call them.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "CloudScene.h"
#include "effects/EffectTable.h"
#include "effects/clouds/PointClouds.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"

namespace {

using testing_support::EffectScene;
using testing_support::MeteringBlock;

// Level i of the block is (i + 1) / 60.
std::vector<float> Rising() {
  std::vector<float> v;
  for (int i = 0; i < 60; ++i) v.push_back(static_cast<float>(i + 1) / 60.0f);
  return v;
}

struct Frame {
  int32_t channel = 0, band = 0, nCounter = 0;
  double freqValue = 0;
  std::string name;
  void Run(EffectScene& s, int32_t effect, const platform::MemoryBlock& block) {
    auto fx = s.Context();
    instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), true, effect,
                                     effects::EffectTable(), fx,
                                     {channel, band, nCounter, freqValue, s.lastPeek, name});
  }
};

TEST(CloudPasses, EveryPointCloudAndTraceRowDraws) {
  std::set<int32_t> rows;
  for (const effects::EffectEntry& e : effects::EffectTable()) {
    if (e.family != "point clouds and traces") continue;
    rows.insert(e.number);
    EXPECT_NE(e.draw, nullptr) << e.number;
    EXPECT_EQ(e.level, effects::LevelForm::kReal) << e.number;
    EXPECT_FALSE(e.stereo) << e.number;
    EXPECT_EQ(e.takesBand, e.number == 76) << e.number;  // "Fire"
  }
  std::set<int32_t> expected = {68, 69};
  for (int32_t n = 71; n <= 110; ++n)
    if (n != 78) expected.insert(n);
  EXPECT_EQ(rows, expected);
  // The trace rows' band skips; the clouds' are checked against their table.
  const std::pair<int32_t, int32_t> skips[] = {{68, 1}, {69, 2}, {73, 1},  {74, 1},
                                               {75, 0}, {76, 0}, {102, 0}, {110, 4}};
  for (const auto& [number, amount] : skips) {
    const effects::EffectEntry* e = effects::FindEffect(effects::EffectTable(), number);
    EXPECT_EQ(effects::BandAfterSkip(e->skip, 0, 50), amount) << number;
  }
}

TEST(CloudPasses, DomeThreeGetsThreePassesPerChannelOnTheFirstSixLevels) {
  const platform::MemoryBlock block = MeteringBlock(2, 30, Rising());
  platform::SeedRnd(12);
  EffectScene painted;
  Frame frame;
  frame.Run(painted, 106, block);
  EXPECT_EQ(frame.name, "Dome 3");
  EXPECT_EQ(clouds_test::RndDrawsSince(12), 6);  // one jittered level per call

  // The same picture as six direct calls on levels 1 to 6 of the block.
  platform::SeedRnd(12);
  EffectScene direct;
  auto fx = direct.Context();
  for (int i = 0; i < 6; ++i)
    effects::DrawDome3(fx, static_cast<double>(static_cast<float>(i + 1) / 60.0f) * 100);
  EXPECT_EQ(clouds_test::Ink(painted), clouds_test::Ink(direct));
  for (const auto& [x, y] : clouds_test::Ink(direct)) ASSERT_EQ(painted.At(x, y), direct.At(x, y));
  EXPECT_GT(clouds_test::Ink(direct).size(), 50u);
}

TEST(CloudPasses, BandPlusOneAndHalfSkipsOneBand) {
  // "Splash", "Digital Flower 2" and "Angelic" become band + 1 made whole:
  // fifteen calls per channel. Splash and Angelic draw Rnd once per call.
  for (int32_t effect : {92, 98}) {
    platform::SeedRnd(3);
    EffectScene s;
    Frame frame;
    frame.Run(s, effect, MeteringBlock(2, 30, Rising()));
    EXPECT_EQ(clouds_test::RndDrawsSince(3), 30) << effect;
  }
  // Digital Flower 2 draws three offsets from the shared generator per call.
  EffectScene s;
  const platform::Random before = s.randy;
  Frame frame;
  frame.Run(s, 94, MeteringBlock(2, 30, Rising()));
  platform::Random probe = before;
  for (int i = 0; i < 30 * 3; ++i) probe.InRange(-255, 255);
  EXPECT_EQ(probe.Number(), s.randy.Number());
}

}  // namespace
