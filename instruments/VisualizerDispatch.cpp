#include "instruments/VisualizerDispatch.h"

#include <algorithm>
#include <limits>

#include "platform/drawing/Graphics.h"

namespace instruments {

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Walks the passes of one frame: sets the counters as the paint does and
// calls `pass` where the effect is called; `pass` may move the band counter
// on (the band skip). nCounter counts bytes, four per level, from the first
// level. A counter that has reached the 32-bit limit ends its loop, so no
// count can keep a loop going for ever.
template <typename Pass>
void WalkPasses(const LevelFrame& levels, int32_t& channel, int32_t& band, int32_t& nCounter,
                double& freqValue, Pass&& pass) {
  nCounter = 0;
  channel = 0;
  while (channel <= int64_t{levels.channels} - 1) {
    band = 0;
    while (band <= int64_t{levels.bands} - 1) {
      freqValue = levels.LevelAt(nCounter / 4);
      pass();
      nCounter = static_cast<int32_t>(std::min<int64_t>(int64_t{nCounter} + 4, kMax));
      if (band == kMax) break;
      ++band;
    }
    if (channel == kMax) break;
    ++channel;
  }
}

// For an effect that wipes the whole picture when it draws: the number of
// the last pass of the frame that wipes it (counted from 0), or -1.
int64_t LastWipingPass(const LevelFrame& levels, const effects::EffectEntry& entry) {
  int32_t channel = 0, band = 0, nCounter = 0;
  double freqValue = 0;
  int64_t pass = 0, last = -1;
  WalkPasses(levels, channel, band, nCounter, freqValue, [&] {
    if (effects::CallWipes(entry, freqValue)) last = pass;
    band = effects::BandAfterCall(entry, band, freqValue);
    ++pass;
  });
  return last;
}

}  // namespace

void RunVisualizerPasses(const LevelFrame& levels, bool showViz, int32_t currentViz,
                         std::span<const effects::EffectEntry> table, effects::EffectContext& fx,
                         PassState s) {
  const effects::EffectEntry* entry = effects::FindEffect(table, currentViz);
  const bool calls = showViz && entry;
  // What the calls before the last wipe draw is wiped away before anyone
  // sees it: those calls run with the drawing hidden (their colours, random
  // numbers and counters move on just the same).
  const int64_t lastWipe =
      calls && entry->wipe != effects::WipeRule::kNever ? LastWipingPass(levels, *entry) : -1;
  const bool wasHidden = fx.g.Hidden();
  int64_t pass = 0;
  WalkPasses(levels, s.channel, s.band, s.nCounter, s.freqValue, [&] {
    if (!calls) return;
    s.lastPeek = 0.0;
    fx.g.SetHidden(wasHidden || pass < lastWipe);
    effects::RunEffect(*entry, fx, s.freqValue, s.band, s.channel == 0 ? "left" : "right");
    s.vizualFxName.assign(entry->name);
    ++pass;
  });
  fx.g.SetHidden(wasHidden);
}

}  // namespace instruments
