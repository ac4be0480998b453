#pragma once
// Archimedean spiral effects: the spiral r = a + b theta (b = 1.0009) about
// the centre of the picture, drawn as single pixels or as rays from spiral
// points back to the centre. The steps i = 0, s, 2s ... up to the level put
// the points at theta = b i + theta0, so a louder band draws more of them,
// further along. Every effect draws in the random CMY colour; none skips
// bands, and those that take the band number do not use it.

#include <cstdint>

#include "effects/EffectContext.h"

namespace effects {

// 24 "Archimedes": pixels from the angle v on (v the level x 100).
void DrawArchimedes(EffectContext& fx, double v);
// 25 "Explosion": rays to the centre from every fifth step of that arc.
void DrawArchimedesStar(EffectContext& fx, double v);
// 31 "Dazzel": a small dotted spiral scaled by h / 2 (n the whole level).
void DrawDazzel(EffectContext& fx, int32_t n, int32_t band);
// 32 "SpiralStar": the same with h growing faster with the level.
void DrawSprialStar(EffectContext& fx, int32_t n, int32_t band);
// 33 "Rings of Rock": far along the spiral, shrunk by h: rings of dots.
void DrawRingsOfRock(EffectContext& fx, int32_t n, int32_t band);
// 34 "Archimedes Spiral": rays whose angle is the square root of theta.
void DrawArchimedesSpiral(EffectContext& fx, double v, int32_t band);
// 35 "Pineapple": rings of dots like 33 with a smaller h.
void DrawPineapple(EffectContext& fx, int32_t n, int32_t band);
// Unlisted: two rays toward a centre moved by n / 10 down and right.
void DrawPhoton(EffectContext& fx, int32_t n, int32_t band);

}  // namespace effects
