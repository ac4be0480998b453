#include "instruments/VisualizerDispatch.h"

#include <algorithm>
#include <limits>

namespace instruments {

void RunVisualizerPasses(const MeteringLevels& levels, bool showViz, int32_t currentViz,
                         std::span<const effects::EffectEntry> table, effects::EffectContext& fx,
                         PassState s) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const effects::EffectEntry* entry = effects::FindEffect(table, currentViz);
  s.nCounter = 0;
  s.channel = 0;
  // Both counts are read again at every test; a counter that has reached the
  // 32-bit limit ends its loop, so no count can keep a loop going for ever.
  while (s.channel <= int64_t{levels.Channels()} - 1) {
    s.band = 0;
    while (s.band <= int64_t{levels.Bands()} - 1) {
      s.freqValue = levels.LevelAt(s.nCounter);
      if (showViz && entry) {
        s.lastPeek = 0.0;
        effects::RunEffect(*entry, fx, s.freqValue, s.band, s.channel == 0 ? "left" : "right");
        s.vizualFxName = std::string(entry->name);
      }
      s.nCounter = static_cast<int32_t>(std::min<int64_t>(int64_t{s.nCounter} + 4, kMax));
      if (s.band == kMax) break;
      ++s.band;
    }
    if (s.channel == kMax) break;
    ++s.channel;
  }
}

}  // namespace instruments
