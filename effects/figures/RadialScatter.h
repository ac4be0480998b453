#pragma once
// Radial scatter effects: 100 steps of pixels about the centre at random
// distances r = v + Rnd v (between the level and twice the level), in one
// jittered colour per call. v is the level x 100.

#include "effects/EffectContext.h"

namespace effects {

// 15 "Black Hole": one dot per step n = 100 ... 1 at the angle 2 pi v / n.
void Drawblackhole(EffectContext& fx, double v);
// 16 "Spiral": two opposite dots per step on one line through the centre at
// the angle 2 pi v / 100.
void DrawSpiralShell(EffectContext& fx, double v);
// 17 "Wave": two opposite dots per step, r across and r cos(2 pi v / 100)
// down from the centre.
void DrawRainbowWave(EffectContext& fx, double v);

}  // namespace effects
