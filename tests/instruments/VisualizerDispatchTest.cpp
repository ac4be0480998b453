// The effect table and the effect passes of one visualizer frame.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "EffectScene.h"
#include "effects/EffectTable.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"

namespace {

using effects::EffectEntry;
using effects::LevelForm;
using effects::SkipRule;
using testing_support::EffectScene;
using testing_support::MeteringBlock;

TEST(EffectTable, HoldsTheHundredAndTenEffects) {
  const auto table = effects::EffectTable();
  ASSERT_EQ(table.size(), 110u);
  std::set<int32_t> stereo;
  for (const EffectEntry& e : table) {
    if (e.stereo) stereo.insert(e.number);
    // Every entry draws: the dispatcher calls the function unchecked.
    EXPECT_NE(e.draw, nullptr) << e.number;
  }
  // Exactly these eight numbers are stereo. The pass tests below show stereo effect 2 getting
  // "left" and "right" and effects 106, 50 and 46 getting an empty side.
  EXPECT_EQ(stereo, (std::set<int32_t>{1, 2, 7, 28, 36, 38, 39, 49}));

  struct Row {
    int32_t number;
    std::string name;
    LevelForm form;
    bool band;
    SkipRule skip;
    int32_t amount;
  };
  // Names compare exactly, so the trailing spaces in "Explosive Wave " and "Phoenix " and the
  // spelling "Sesismic" must match the table. Effects 13 and 79 share the name "Geomagnetic".
  const Row rows[] = {
      {1, "Lazer Show", LevelForm::kInteger, false, SkipRule::kNone, 0},
      {7, "Star", LevelForm::kInteger, true, SkipRule::kNone, 0},
      {9, "Sound Wave", LevelForm::kInteger, true, SkipRule::kNone, 0},
      {10, "Rock Circles", LevelForm::kTenth, false, SkipRule::kNone, 0},
      {13, "Geomagnetic", LevelForm::kReal, false, SkipRule::kNone, 0},
      {21, "Bright Light", LevelForm::kReal, false, SkipRule::kAddUnlessSilent, 2},
      {34, "Archimedes Spiral", LevelForm::kReal, true, SkipRule::kNone, 0},
      {37, "SnowFlake", LevelForm::kReal, false, SkipRule::kAddUnlessSilent, 1},
      {46, "StarLight", LevelForm::kReal, false, SkipRule::kHalfStep, 0},
      {53, "Warp Speed", LevelForm::kInteger, false, SkipRule::kNone, 0},
      {54, "God's Ratio", LevelForm::kReal, false, SkipRule::kNone, 0},
      {63, "Explosive Wave ", LevelForm::kReal, false, SkipRule::kAdd, 1},
      {68, "Sesismic Wave", LevelForm::kReal, false, SkipRule::kAdd, 1},
      {72, "Phoenix ", LevelForm::kReal, false, SkipRule::kNone, 0},
      {76, "Fire", LevelForm::kReal, true, SkipRule::kNone, 0},
      {79, "Geomagnetic", LevelForm::kReal, false, SkipRule::kNone, 0},
      {106, "Dome 3", LevelForm::kReal, false, SkipRule::kAdd, 10},
      {110, "Pinwheel", LevelForm::kReal, false, SkipRule::kAdd, 4},
  };
  for (const Row& r : rows) {
    const EffectEntry* e = effects::FindEffect(table, r.number);
    ASSERT_NE(e, nullptr) << r.number;
    EXPECT_EQ(e->number, r.number);
    EXPECT_EQ(e->name, r.name) << r.number;
    EXPECT_EQ(e->level, r.form) << r.number;
    EXPECT_EQ(e->takesBand, r.band) << r.number;
    EXPECT_EQ(e->skip.rule, r.skip) << r.number;
    EXPECT_EQ(e->skip.amount, r.amount) << r.number;
  }
  // The numbers just outside the table, 0 and 111, find nothing.
  EXPECT_EQ(effects::FindEffect(table, 0), nullptr);
  EXPECT_EQ(effects::FindEffect(table, 111), nullptr);
}

TEST(EffectTable, LevelFormsAndBandSkips) {
  const auto table = effects::EffectTable();
  const EffectEntry& integer = *effects::FindEffect(table, 1);
  const EffectEntry& real = *effects::FindEffect(table, 11);
  const EffectEntry& tenth = *effects::FindEffect(table, 10);
  // The integer form is level times 100 cut toward zero, so 0.509 gives 50 and -0.509 gives -50.
  // The real form keeps 50.9, and the tenth form is level times 10.
  EXPECT_EQ(*effects::EffectLevel(integer, 0.509), 50);  // truncated
  EXPECT_EQ(*effects::EffectLevel(integer, -0.509), -50);
  EXPECT_DOUBLE_EQ(*effects::EffectLevel(real, 0.509), 50.9);
  EXPECT_DOUBLE_EQ(*effects::EffectLevel(tenth, 1.0), 10.0);
  // The integer form yields nothing for NaN and for 1e9, whose 1e11 does not fit an int32; the
  // real form passes NaN through.
  EXPECT_FALSE(effects::EffectLevel(integer, std::nan("")));
  EXPECT_FALSE(effects::EffectLevel(integer, 1e9));
  EXPECT_TRUE(std::isnan(*effects::EffectLevel(real, std::nan(""))));

  struct Skip {
    SkipRule rule;
    int32_t amount, band;
    double level;
    int32_t after;
  };
  // kAdd adds the amount, and kAddUnlessSilent adds it only when the level is not 0, so 0.01
  // already counts. kHalfStep takes band + 1.5 cut toward zero: 0 gives 1, and -1 gives 0.5, then
  // 0. Adding 4 to INT32_MAX - 1 saturates at INT32_MAX.
  const Skip skips[] = {
      {SkipRule::kNone, 0, 4, 50, 4},
      {SkipRule::kAdd, 10, 0, 50, 10},
      {SkipRule::kAdd, 2, 5, 0, 7},
      {SkipRule::kAddUnlessSilent, 2, 5, 0, 5},
      {SkipRule::kAddUnlessSilent, 2, 5, 0.01, 7},
      {SkipRule::kHalfStep, 0, 0, 50, 1},  // 1.5 made whole
      {SkipRule::kHalfStep, 0, -1, 50, 0},
      {SkipRule::kAdd, 4, std::numeric_limits<int32_t>::max() - 1, 50,
       std::numeric_limits<int32_t>::max()},
  };
  for (const Skip& s : skips)
    EXPECT_EQ(effects::BandAfterSkip({s.rule, s.amount}, s.band, s.level), s.after)
        << static_cast<int>(s.rule) << " " << s.band;
}

// What the recording effects saw.
struct Call {
  double level;
  int32_t band;
  std::string side;
  double lastPeekOnEntry;
};
// Record is set as every entry's draw and has no fixture argument, so it reaches `calls` through
// this pointer, which SetUp sets and TearDown clears.
std::vector<Call>* recorded = nullptr;

void Record(effects::EffectContext& fx, const effects::EffectCall& c) {
  recorded->push_back({c.level, c.band, std::string(c.side), fx.lastPeek});
  fx.lastPeek = 7;  // effects may change it; the next call must see 0 again
}

class Passes : public ::testing::Test {
 protected:
  void SetUp() override {
    recorded = &calls;
    // Each entry is copied by value, so replacing draw with Record leaves the real table untouched
    // while the dispatcher still sees every number, form and skip rule.
    for (EffectEntry e : effects::EffectTable()) {
      e.draw = &Record;
      table.push_back(e);
    }
  }
  void TearDown() override { recorded = nullptr; }

  // Level number i (c * 30 + b) is i / 100 plus a little, so that every
  // form of the level, made whole, tells where it was read.
  static std::vector<float> Numbered() {
    std::vector<float> v;
    // The 0.001 keeps float error from putting a level below its hundredth: 0.29f alone is just
    // under 0.29. With it, level 12 is 0.121 and reads as 12 in both the integer and the real
    // form.
    for (int i = 0; i < 60; ++i) v.push_back(static_cast<float>(i) / 100.0f + 0.001f);
    return v;
  }

  // The loop variables and the name are passed in, and the dispatcher leaves the frame's end in
  // them, which the tests read after Run.
  void Run(int32_t currentViz, const platform::MemoryBlock& block, bool showViz = true) {
    auto fx = pictures.Context();
    instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), showViz, currentViz,
                                     table, fx,
                                     {channel, band, nCounter, freqValue, pictures.lastPeek, name});
  }

  std::vector<int32_t> Bands() const {
    std::vector<int32_t> b;
    for (const Call& c : calls) b.push_back(c.band);
    return b;
  }
  // The levels read (level x 100), as the number of the level in the block.
  std::vector<int> Read() const {
    std::vector<int> r;
    // Flooring makes a real level such as 12.1 read as 12, the same as the integer form.
    for (const Call& c : calls) r.push_back(static_cast<int>(std::floor(c.level)));
    return r;
  }

  std::vector<Call> calls;
  EffectScene pictures;
  std::vector<EffectEntry> table;
  // The -5 start values and the "before" name show whether the dispatcher wrote to each of them.
  int32_t channel = -5, band = -5, nCounter = -5;
  double freqValue = -5;
  std::string name = "before";
};

// Range includes `to`, so Range(0, 5) holds six numbers.
std::vector<int> Range(int from, int to, int step = 1) {
  std::vector<int> v;
  for (int i = from; i <= to; i += step) v.push_back(i);
  return v;
}

// Record sets lastPeek to 7, yet every call sees 0 on entry, so the dispatcher resets it before
// each pass.
TEST_F(Passes, StereoEffectGetsEachChannelWithItsSide) {
  Run(2, MeteringBlock(2, 30, Numbered()));
  ASSERT_EQ(calls.size(), 60u);
  for (size_t i = 0; i < 60; ++i) {
    EXPECT_EQ(calls[i].side, i < 30 ? "left" : "right");
    EXPECT_EQ(calls[i].lastPeekOnEntry, 0.0);
  }
  // Integer form: level x 100 made whole; every level of both channels in order.
  EXPECT_EQ(Read(), Range(0, 59));
  EXPECT_EQ(name, "Pumping Stereo");
  // The loop ends one past its last index: channel 2 and band 30. nCounter steps 4 per level, so
  // 60 levels give 240. freqValue is the last level read, 0.59 + 0.001.
  EXPECT_EQ(channel, 2);
  EXPECT_EQ(band, 30);
  EXPECT_EQ(nCounter, 240);
  EXPECT_FLOAT_EQ(freqValue, 0.591f);
}

// The read index advances one level per pass while the band jumps. With +10, each channel makes
// three passes, so the two channels read levels 0 to 5 in order, and channel 1 never reaches its
// own levels.
TEST_F(Passes, BandSkipsKeepTheReadPositionMoving) {
  struct Case {
    int32_t effect;
    std::vector<int32_t> bandsPerChannel;
    std::vector<int> read;
  };
  const std::vector<int32_t> everySecond = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
  const Case cases[] = {
      // +10: three passes per channel reading the first six levels.
      {106, {0, 11, 22}, Range(0, 5)},
      // +1: fifteen passes per channel reading channel 0's thirty levels.
      {50, everySecond, Range(0, 29)},
      // band + 1.5 made whole: one band skipped as well.
      {46, everySecond, Range(0, 29)},
  };
  for (const Case& c : cases) {
    calls.clear();
    Run(c.effect, MeteringBlock(2, 30, Numbered()));
    // The band restarts at 0 for each channel, so the expected bands repeat once.
    std::vector<int32_t> bands = c.bandsPerChannel;
    bands.insert(bands.end(), c.bandsPerChannel.begin(), c.bandsPerChannel.end());
    EXPECT_EQ(Bands(), bands) << c.effect;
    EXPECT_EQ(Read(), c.read) << c.effect;
    for (const Call& call : calls) EXPECT_EQ(call.side, "") << c.effect;
  }
}

TEST_F(Passes, SilentSnowFlakeSkipsNothing) {
  // SnowFlake adds its skip only on a non-silent level, so all 30 bands of both channels are
  // called.
  Run(37, MeteringBlock(2, 30, std::vector<float>(60, 0.0f)));
  EXPECT_EQ(calls.size(), 60u);
}

TEST_F(Passes, LevelFormsReachTheEffects) {
  const platform::MemoryBlock block = MeteringBlock(1, 1, {1.0f});
  struct Case {
    int32_t effect;
    double level;
  };
  // With one level of 1.0, the tenth form gives 10 and the real form gives 100.
  for (const Case& c : {Case{10, 10.0}, Case{11, 100.0}, Case{3, 100.0}}) {
    calls.clear();
    Run(c.effect, block);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].level, c.level) << c.effect;
  }
}

TEST_F(Passes, NothingIsCalledWithoutAnEffectOrAPass) {
  const platform::MemoryBlock block = MeteringBlock(2, 30, Numbered());
  Run(0, block);
  Run(111, block);
  Run(5, block, /*showViz=*/false);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(name, "before");
  // The levels are still read.
  EXPECT_EQ(nCounter, 240);
  EXPECT_FLOAT_EQ(freqValue, 0.591f);

  // Zero channels or zero bands leave no pass.
  for (const auto& empty : {MeteringBlock(0, 30, {}), MeteringBlock(2, 0, {})}) {
    Run(5, empty);
    EXPECT_TRUE(calls.empty());
  }
  // A header that promises more levels than the block holds reads as empty.
  platform::MemoryBlock lying = MeteringBlock(2, 30, Numbered());
  // Offset 4 holds the band count. Two channels of 1 << 30 bands need far more than the block
  // holds.
  lying.SetInt32Value(4, 1 << 30);
  Run(5, lying);
  EXPECT_TRUE(calls.empty());
  // Three bytes cannot hold even the two header values.
  Run(5, platform::MemoryBlock(3));
  EXPECT_TRUE(calls.empty());
}

TEST_F(Passes, IntegerEffectWithoutAWholeLevelIsNotCalled) {
  // The NaN at band 0 has no whole level, so that pass is skipped. Only band 1, with 0.5, reaches
  // the effect, as 50.
  Run(3, MeteringBlock(1, 2, {std::numeric_limits<float>::quiet_NaN(), 0.5f}));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].level, 50);
  EXPECT_EQ(calls[0].band, 1);
}

}  // namespace
