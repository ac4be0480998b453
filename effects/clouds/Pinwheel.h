#pragma once
// 110 "Pinwheel": two interleaved spirals of single pixels about the centre,
// one on a ring that grows outward and one on a ring that shrinks inward, at
// the same angle; the level sets how fast the rings move.

#include "effects/EffectContext.h"

namespace effects {

// n = 80 * (W + H); for o = 1, 126, ... up to n the angle is
// ((2 * o) * pi) / (n / 40) and the radii are r1 = (40 * o) / (n * v) and
// r2 = 1 - (40 * o) / (n * v), each held in single precision; each pixel
// lies at (cx * (1 + r * cos(th)), cy * (1 + r * sin(th))). The random CMY
// colour is renewed for later effects; the pixels take
// RGB(255 - c * 3.5, 255 - c * 2, 255 - c * 1.07) from the jittered level c.
void DrawPinWheel(EffectContext& fx, double v);

}  // namespace effects
