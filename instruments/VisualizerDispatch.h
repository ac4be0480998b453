#pragma once
// The effect passes of one visualizer frame: the selected effect is called
// once per band of every channel of the level frame.
//
// The loop counters are the main window's shared properties, handed in by
// reference: the paint sets each before use, and the effects may raise the
// band counter (their band skip) so that a channel's loop ends sooner. The
// read position moves on by one level per pass whatever the band number, so
// after a skip the passes of a channel read the levels that follow the ones
// read before, running on from channel 0 into channel 1.

#include <cstdint>
#include <span>
#include <string>

#include "effects/EffectContext.h"
#include "effects/EffectTable.h"
#include "instruments/LevelFrame.h"
#include "instruments/MeteringLevels.h"

namespace instruments {

struct PassState {
  int32_t& channel;
  int32_t& band;
  int32_t& nCounter;  // byte offset of the next level, from the first level
  double& freqValue;  // the level read for the current pass
  double& lastPeek;   // set to 0 before every effect call
  std::string& vizualFxName;  // display name of the effect last called
};

// Runs every pass of one frame. While `showViz` is false the passes still
// read the levels but call no effect. A `currentViz` with no entry in
// `table` calls nothing.
void RunVisualizerPasses(const LevelFrame& levels, bool showViz, int32_t currentViz,
                         std::span<const effects::EffectEntry> table, effects::EffectContext& fx,
                         PassState state);
// The same for the frame a metering block holds.
inline void RunVisualizerPasses(const MeteringLevels& block, bool showViz, int32_t currentViz,
                                std::span<const effects::EffectEntry> table, effects::EffectContext& fx,
                                PassState state) {
  RunVisualizerPasses(LevelFrame::FromLevels(block), showViz, currentViz, table, fx, state);
}

}  // namespace instruments
