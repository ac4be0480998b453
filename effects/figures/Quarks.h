#pragma once
// 18 "Quarks": the 101 particles of fx.starX / fx.starY, which live from
// frame to frame. Each call plots every particle as one pixel where it is and
// then moves it by a random whole step on each axis, from -2 v / 100 to
// 2 v / 100 made whole (v is the level x 100), keeping it on the picture:
// below 0 it goes to 1, beyond W (or H) to W - 1 (H - 1).

#include "effects/EffectContext.h"

namespace effects {

void DrawQuarks(EffectContext& fx, double v);

}  // namespace effects
