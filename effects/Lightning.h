#pragma once
// Jagged lightning bolts, drawn by splitting a segment at a displaced midpoint
// until the pieces are small.

#include <cstdint>

#include "effects/EffectContext.h"
#include "platform/drawing/Color.h"

namespace effects {

// Sizes above this are drawn at this size: a bolt never has more than
// 2^8 = 256 straight pieces, whatever level reaches it.
inline constexpr int32_t kMaxBoltSize = 4096;

// A bolt from (x1, y1) to (x2, y2) in pale colours, with a 1 x 1 pen.
// A bolt of size 17 or less is one straight line in a pale colour drawn from
// `fx.randy`. A larger one moves the midpoint of its ends by up to size / 2
// either way (two draws of platform::Rnd(), x first) and draws two bolts of
// half the size from each end to that point, the far end's second.
void Lightning(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size);

// The same bolt with every line in `colour`; it draws nothing from
// `fx.randy`, since it has no colour to choose.
void ColorLightning(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    int32_t size, platform::Color colour);

}  // namespace effects
