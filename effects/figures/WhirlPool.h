#pragma once
// Whirl Pool and Attack: one plain figure each, in the random CMY colour.
// v is the level x 100.

#include "effects/EffectContext.h"

namespace effects {

// 23 "Whirl Pool": two dotted arms on ellipses fitted to the picture that
// wind from the border into the centre, turned forward and backward by v
// radians (the table skips two bands after every call).
void DrawWhirlPool(EffectContext& fx, double v);
// 30 "Attack": an oval outline tan(v) across whose corner moves up and left
// with the level; nothing where tan(v) makes no positive size.
void DrawAttack(EffectContext& fx, double v);

}  // namespace effects
