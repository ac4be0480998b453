#pragma once
// The main window's effect state as an effect context.

#include <optional>

#include "effects/EffectContext.h"

class Window1;

namespace platform {
class Graphics;
}

namespace instruments {

// The context of the main window's shared effect state, drawing on `g`
// (pixels still go to the off-screen picture). Nothing before the window's
// opening sequence has made the picture and the shared generator.
std::optional<effects::EffectContext> EffectContextOf(Window1& w, platform::Graphics& g);

}  // namespace instruments
