#pragma once
// Rays and bolts from the centre of the picture towards four points that lie
// v pixels in from its corners, so that they close in as the band gets louder.

#include <cstdint>

#include "effects/EffectContext.h"
#include "platform/drawing/Color.h"

namespace effects {

// A broken bolt: the first split is made as in ColorLightning, but its two
// halves run along the other diagonals of their boxes, from (x1, my) to
// (mx, y1) and from (mx, y2) to (x2, my); each half is an ordinary coloured
// bolt of half the size.
void ColorConfetti(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   int32_t size, platform::Color colour);

// 42 "DX": nine straight rays from the centre and one random pixel.
void DrawDX(EffectContext& fx, double v);
// 43 "Nucleus": a pale bolt from the centre to itself, four pixels on a
// spiral and its mirror images, and a small ring near the centre.
void DrawNucleus(EffectContext& fx, double v);
// 44 "Flux": five coloured bolts from the centre, the top-left one twice.
void DrawFlux(EffectContext& fx, double v);
// 55 "Pandemonium": four confetti bolts from the centre when v is above 18.
void DrawPandemonium(EffectContext& fx, double v);

}  // namespace effects
