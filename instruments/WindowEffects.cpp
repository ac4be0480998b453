#include "instruments/WindowEffects.h"

#include "app/Window1.h"
#include "platform/Canvas.h"

namespace instruments {

std::optional<effects::EffectContext> EffectContextOf(Window1& w, platform::Graphics& g) {
  if (!w.surf || !w.Randy || !w.Viz()) return std::nullopt;
  return effects::EffectContext{g,        *w.surf,      *w.Randy,       w.MasterColor,
                                w.LastColor, w.LastPeek, w.lastx,        w.lasty,
                                w.StarPositionX, w.StarPositionY, w.Viz()->Width(),
                                w.Viz()->Height()};
}

}  // namespace instruments
