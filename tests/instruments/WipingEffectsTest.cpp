// The effects that wipe the whole picture on every call show only what the
// last wiping call of a frame drew; the dispatcher runs the calls before it
// with the drawing hidden. The frame must come out exactly as if every call
// had drawn: the same pixels, the same random numbers drawn, the same
// counters and band skips.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "EffectScene.h"
#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"
#include "platform/drawing/Graphics.h"
#include "platform/numbers/Random.h"

namespace {

using testing_support::EffectScene;
using testing_support::MeteringBlock;

// Where the frame's loops stopped: the paint's channel, band, level counter
// and last level read.
struct LoopEnd {
  int32_t channel = 0, band = 0, nCounter = 0;
  double freqValue = 0;
};

// Every pass drawing: the plain loop of the visualizer's paint.
LoopEnd EveryPassDraws(const platform::MemoryBlock& block, const effects::EffectEntry& entry,
                       EffectScene& scene) {
  auto fx = scene.Context();
  const instruments::MeteringLevels levels(&block);
  LoopEnd end;
  for (end.channel = 0; end.channel < levels.Channels(); ++end.channel) {
    for (end.band = 0; end.band < levels.Bands(); ++end.band) {
      scene.lastPeek = 0;
      end.freqValue = levels.LevelAt(end.nCounter);
      effects::RunEffect(entry, fx, end.freqValue, end.band, end.channel == 0 ? "left" : "right");
      end.nCounter += 4;
    }
  }
  return end;
}

LoopEnd ThroughTheDispatcher(const platform::MemoryBlock& block, const effects::EffectEntry& entry,
                             EffectScene& scene) {
  auto fx = scene.Context();
  LoopEnd end;
  std::string name;
  instruments::RunVisualizerPasses(
      instruments::MeteringLevels(&block), true, entry.number,
      std::span<const effects::EffectEntry>(&entry, 1), fx,
      {end.channel, end.band, end.nCounter, end.freqValue, scene.lastPeek, name});
  return end;
}

// Everything a frame leaves for the next one, compared field by field: the
// picture, both random sequences, the colour, peak, counter and particle
// state, the drawing context's pen and colour and the paint's loop counters.
void ExpectSameFrameEnd(EffectScene& plain, const LoopEnd& plainEnd, double plainRnd,
                        EffectScene& hidden, const LoopEnd& hiddenEnd, double hiddenRnd) {
  EXPECT_TRUE(plain.picture.Image() == hidden.picture.Image());
  for (int draw = 0; draw < 3; ++draw)
    EXPECT_EQ(plain.randy.InRange(0, 1 << 30), hidden.randy.InRange(0, 1 << 30));
  EXPECT_EQ(plainRnd, hiddenRnd);
  EXPECT_EQ(plain.masterColor, hidden.masterColor);
  EXPECT_EQ(plain.lastColor, hidden.lastColor);
  EXPECT_EQ(plain.lastPeek, hidden.lastPeek);
  EXPECT_EQ(plain.lastx, hidden.lastx);
  EXPECT_EQ(plain.lasty, hidden.lasty);
  EXPECT_EQ(plain.starX, hidden.starX);
  EXPECT_EQ(plain.starY, hidden.starY);
  platform::Graphics& a = plain.picture.Graphics();
  platform::Graphics& b = hidden.picture.Graphics();
  EXPECT_EQ(a.ForeColor(), b.ForeColor());
  EXPECT_EQ(a.PenWidth(), b.PenWidth());
  EXPECT_EQ(a.PenHeight(), b.PenHeight());
  EXPECT_EQ(a.UseOldRenderer(), b.UseOldRenderer());
  EXPECT_FALSE(b.Hidden());
  EXPECT_EQ(plainEnd.channel, hiddenEnd.channel);
  EXPECT_EQ(plainEnd.band, hiddenEnd.band);
  EXPECT_EQ(plainEnd.nCounter, hiddenEnd.nCounter);
  EXPECT_EQ(plainEnd.freqValue, hiddenEnd.freqValue);
}

// The table's entries and the unlisted effects that wipe the picture.
std::vector<effects::EffectEntry> WipingEffects() {
  std::vector<effects::EffectEntry> wiping;
  for (const effects::EffectEntry& entry : effects::EffectTable())
    if (entry.wipe != effects::WipeRule::kNever) wiping.push_back(entry);
  for (const effects::UnlistedEffect& effect : effects::AllUnlistedEffects())
    if (effect.wipe != effects::WipeRule::kNever)
      wiping.push_back(effects::AsTableEntry(effect, 1000 + static_cast<int32_t>(wiping.size())));
  return wiping;
}

TEST(WipingEffects, HiddenCallsLeaveTheFrameAsIfEveryCallHadDrawn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::vector<float>> frames;
  frames.push_back(std::vector<float>(60, 0.0f));  // silence: nothing wipes
  std::vector<float> music(60);
  for (int i = 0; i < 60; ++i) music[i] = 0.05f + 0.6f * std::abs(std::sin(i * 0.7f));
  frames.push_back(music);
  std::vector<float> leftOnly = music;  // the last wiping call in channel 0
  for (int i = 30; i < 60; ++i) leftOnly[i] = 0.0f;
  frames.push_back(leftOnly);
  std::vector<float> trailingSilence = music;
  for (int i = 45; i < 60; ++i) trailingSilence[i] = 0.0f;
  trailingSilence[50] = nan;
  frames.push_back(trailingSilence);

  for (const effects::EffectEntry& entry : WipingEffects()) {
    for (size_t f = 0; f < frames.size(); ++f) {
      const platform::MemoryBlock block = MeteringBlock(2, 30, frames[f]);
      EffectScene plain, hidden;
      platform::SeedRnd(5);
      const LoopEnd plainEnd = EveryPassDraws(block, entry, plain);
      const double plainRnd = platform::Rnd();
      platform::SeedRnd(5);
      const LoopEnd hiddenEnd = ThroughTheDispatcher(block, entry, hidden);
      const double hiddenRnd = platform::Rnd();
      SCOPED_TRACE("effect " + std::to_string(entry.number) + ", frame " + std::to_string(f));
      ExpectSameFrameEnd(plain, plainEnd, plainRnd, hidden, hiddenEnd, hiddenRnd);
    }
  }
}

TEST(WipingEffects, OnlyTheEffectsThatWipeEveryCallAreMarked) {
  std::vector<std::string> marked;
  for (const effects::EffectEntry& entry : WipingEffects()) marked.emplace_back(entry.function);
  EXPECT_EQ(marked, (std::vector<std::string>{"DrawRockCircles", "DrawRockCircles2",
                                              "DrawWackyWave", "DrawRockCircles3"}));
}

}  // namespace
