#pragma once
// The visualizer's shared effect state as an effect context.

#include <optional>

#include "effects/EffectContext.h"
#include "effects/VisualizerState.h"

namespace platform {
class Canvas;
class Graphics;
}  // namespace platform

namespace instruments {

// The context of the visualizer's shared effect state, drawing on `g`
// (pixels still go to the off-screen picture) within the size of the
// visualizer canvas `viz`. Nothing before the window's opening sequence has
// made the picture and the shared generator.
std::optional<effects::EffectContext> EffectContextOf(VisualizerState& v, const platform::Canvas* viz,
                                                      platform::Graphics& g);

}  // namespace instruments
