// How the instruments read a level frame, from plain values: which level
// each pass reads, what it drives, and the counters the passes leave.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "instruments/FrameReading.h"
#include "instruments/LevelFrame.h"
#include "platform/core/MemoryBlock.h"

namespace {

using instruments::LevelFrame;

LevelFrame Frame(int32_t channels, int32_t bands, std::vector<float> levels) {
  LevelFrame f;
  f.channels = channels;
  f.bands = bands;
  f.levels = std::move(levels);
  return f;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Counters {
  int32_t channel, band, nCounter;
  double freqValue;
};

void ExpectCounters(const MeterState& s, const Counters& c) {
  EXPECT_EQ(s.channel, c.channel);
  EXPECT_EQ(s.band, c.band);
  EXPECT_EQ(s.nCounter, c.nCounter);
  EXPECT_EQ(s.freqValue, c.freqValue);
}

TEST(FrameReading, Equalizer) {
  using Bars = std::vector<std::pair<int32_t, int32_t>>;  // value, band
  struct Case {
    LevelFrame frame;
    bool left;
    Bars bars;
    Counters after;
  };
  const LevelFrame stereo = Frame(2, 3, {0.25f, 0.5f, 1.5f, 0.75f, 0.125f, 0.0f});
  const Case cases[] = {
      {stereo, true, {{25, 0}, {50, 1}, {150, 2}}, {2, 3, 24, 0.0}},
      {stereo, false, {{75, 0}, {12, 1}, {0, 2}}, {2, 3, 24, 0.0}},
      // A level without a whole value draws no bar; the passes go on.
      {Frame(1, 3, {0.25f, kNaN, 0.5f}), true, {{25, 0}, {50, 2}}, {1, 3, 12, 0.5}},
      // Channels past the second are right-hand ones too.
      {Frame(3, 1, {0.25f, 0.5f, 0.75f}), false, {{50, 0}, {75, 0}}, {3, 1, 12, 0.75}},
      {Frame(0, 30, {}), true, {}, {0, 7, 0, 9.0}},
      {Frame(2, 0, {}), true, {}, {2, 0, 0, 9.0}},
  };
  for (const Case& c : cases) {
    MeterState s;
    s.band = 7;
    s.freqValue = 9;
    Bars bars;
    instruments::ReadEqualizer(c.frame, c.left, s, [&](int32_t v, int32_t b) { bars.emplace_back(v, b); });
    EXPECT_EQ(bars, c.bars) << c.frame.channels << "x" << c.frame.bands << " left " << c.left;
    ExpectCounters(s, c.after);
  }
}

TEST(FrameReading, VoiceColumn) {
  using Steps = std::vector<std::pair<double, int32_t>>;  // level, band
  struct Case {
    LevelFrame frame;
    Steps steps;
  };
  const Case cases[] = {
      // Each channel's running sum, rounded half away from zero.
      {Frame(2, 3, {0.5f, 1.0f, 2.25f, 4.0f, -1.5f, 0.0f}),
       {{1, 0}, {2, 1}, {4, 2}, {4, 0}, {3, 1}, {3, 2}}},
      {Frame(1, 2, {kNaN, 1.0f}), {{std::nan(""), 0}, {std::nan(""), 1}}},
      {Frame(0, 3, {}), {}},
  };
  for (const Case& c : cases) {
    MeterState s;
    s.nCounter = 5;
    Steps steps;
    instruments::ReadVoiceColumn(c.frame, s, [&](double l, int32_t b) { steps.emplace_back(l, b); });
    ASSERT_EQ(steps.size(), c.steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
      if (std::isnan(c.steps[i].first)) {
        EXPECT_TRUE(std::isnan(steps[i].first)) << i;
      } else {
        EXPECT_EQ(steps[i].first, c.steps[i].first) << i;
      }
      EXPECT_EQ(steps[i].second, c.steps[i].second) << i;
    }
    EXPECT_EQ(s.channel, c.frame.channels);
    EXPECT_EQ(s.nCounter, 5) << "the columns keep no reading position";
  }
}

TEST(FrameReading, RpmAndLedLevel) {
  struct Case {
    LevelFrame frame;
    double trim;
    bool compact;
    std::vector<std::string> readOuts;
    std::optional<int32_t> arc;
    double rpmtot;
  };
  const Case cases[] = {
      // The arc follows the last channel's sum; the digits change as the
      // sum grows, and repeats are left out.
      {Frame(2, 3, {1, 1, 1, 4, 4, 4.5f}), 0, false, {"001", "002", "003", "004", "008", "013"}, 12, 12.5},
      {Frame(2, 3, {1, 1, 1, 0.25f, 0.25f, 0.25f}), 0, false, {"001", "002", "003", "000", "001"}, 0, 0.75},
      {Frame(1, 2, {2, 3}), 5.1, false, {"007", "010"}, 5, 5},
      {Frame(1, 2, {2, 3}), 0, true, {"002", "005"}, std::nullopt, 5},
      // A sum without a whole value keeps the arc of the channel before.
      {Frame(2, 1, {3, kNaN}), 0, false, {"003", "000"}, 3, std::nan("")},
      {Frame(0, 30, {}), 0, false, {}, std::nullopt, -1},
  };
  for (const Case& c : cases) {
    MeterState s;
    s.rpmtot = -1;
    const instruments::RpmReading r = instruments::ReadRpm(c.frame, s, c.trim, c.compact);
    EXPECT_EQ(r.readOuts, c.readOuts) << c.frame.channels << "x" << c.frame.bands;
    EXPECT_EQ(r.arc, c.arc) << c.frame.channels << "x" << c.frame.bands;
    if (std::isnan(c.rpmtot)) {
      EXPECT_TRUE(std::isnan(s.rpmtot));
    } else {
      EXPECT_EQ(s.rpmtot, c.rpmtot);
    }
  }
}

TEST(FrameReading, TakeFrameKeepsItAndSetsTheLoopCounters) {
  struct Case {
    LevelFrame frame;
    bool repaint, right;
    int32_t channel, band;
  };
  const Case cases[] = {
      {Frame(2, 30, std::vector<float>(60, 0.5f)), true, true, 2, 30},
      {Frame(1, 4, std::vector<float>(4, 0.5f)), true, false, 1, 4},
      {Frame(2, 0, {}), false, false, 2, 0},
      {Frame(0, 30, {}), false, false, 0, 9},
  };
  for (const Case& c : cases) {
    MeterState s;
    s.band = 9;
    const instruments::FrameRepaints r = instruments::TakeFrame(s, c.frame);
    EXPECT_EQ(r.instruments, c.repaint);
    EXPECT_EQ(r.rightEqualizer, c.right);
    EXPECT_EQ(s.channel, c.channel);
    EXPECT_EQ(s.band, c.band);
    EXPECT_EQ(s.levels.levels, c.frame.levels);
  }
}

// A block's frame, and the block made from a frame again; a block whose
// counts promise more levels than it holds gives an empty frame.
TEST(FrameReading, FrameOfABlock) {
  const LevelFrame f = Frame(2, 2, {0.25f, kNaN, 3.0f, -1.0f});
  const platform::MemoryBlock block = f.ToBlock();
  EXPECT_EQ(block.Size(), 8u + 16);
  const LevelFrame back = LevelFrame::FromBlock(&block, 1.5);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.bands, 2);
  EXPECT_EQ(back.time, 1.5);
  EXPECT_EQ(back.Level(1, 0), 3.0);
  EXPECT_TRUE(std::isnan(back.Level(0, 1)));
  EXPECT_EQ(back.LevelAt(4), 0.0) << "past the last level";

  platform::MemoryBlock lying = f.ToBlock();
  lying.SetInt32Value(4, 3);
  const LevelFrame none = LevelFrame::FromBlock(&lying);
  EXPECT_EQ(none.channels, 0);
  EXPECT_EQ(none.bands, 0);
  EXPECT_TRUE(none.levels.empty());
  EXPECT_EQ(LevelFrame::FromBlock(nullptr).channels, 0);
}

}  // namespace
