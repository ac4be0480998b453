/*
 * Bundles the drawing target, the visualizer's surface, generator, colours, last positions, star
 * positions and the canvas size into one effect context, or nothing while the surface, the
 * generator or the canvas is missing.
 */
#include "instruments/WindowEffects.h"

#include "platform/controls/Canvas.h"

namespace instruments {

std::optional<effects::EffectContext> EffectContextOf(VisualizerState& v, const platform::Canvas* viz,
                                                      platform::Graphics& g) {
  if (!v.surf || !v.Randy || !viz) return std::nullopt;
  return effects::EffectContext{g,        *v.surf,      *v.Randy,       v.MasterColor,
                                v.LastColor, v.LastPeek, v.lastx,        v.lasty,
                                v.StarPositionX, v.StarPositionY, viz->Width(),
                                viz->Height()};
}

}  // namespace instruments
