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

namespace {

using testing_support::EffectScene;
using testing_support::MeteringBlock;

// Every pass drawing: the plain loop of the visualizer's paint.
void EveryPassDraws(const platform::MemoryBlock& block, const effects::EffectEntry& entry,
                    EffectScene& scene) {
  auto fx = scene.Context();
  const instruments::MeteringLevels levels(&block);
  int32_t counter = 0;
  for (int32_t channel = 0; channel < levels.Channels(); ++channel) {
    for (int32_t band = 0; band < levels.Bands(); ++band) {
      scene.lastPeek = 0;
      const double level = levels.LevelAt(counter);
      effects::RunEffect(entry, fx, level, band, channel == 0 ? "left" : "right");
      counter += 4;
    }
  }
}

void ThroughTheDispatcher(const platform::MemoryBlock& block, const effects::EffectEntry& entry,
                          EffectScene& scene) {
  auto fx = scene.Context();
  int32_t channel = 0, band = 0, nCounter = 0;
  double freqValue = 0;
  std::string name;
  instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), true, entry.number,
                                   std::span<const effects::EffectEntry>(&entry, 1), fx,
                                   {channel, band, nCounter, freqValue, scene.lastPeek, name});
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
      EveryPassDraws(block, entry, plain);
      ThroughTheDispatcher(block, entry, hidden);
      SCOPED_TRACE("effect " + std::to_string(entry.number) + ", frame " + std::to_string(f));
      EXPECT_TRUE(plain.picture.Image() == hidden.picture.Image());
      EXPECT_EQ(plain.randy.InRange(0, 1 << 30), hidden.randy.InRange(0, 1 << 30));
      EXPECT_EQ(plain.lastx, hidden.lastx);
      EXPECT_FALSE(hidden.picture.Graphics().Hidden());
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
