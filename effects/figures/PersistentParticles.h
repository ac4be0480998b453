#pragma once
// Effects that draw at positions kept from call to call: the 101 particles
// and the two counters of the shards.

#include "effects/EffectContext.h"

namespace effects {

// 41 "Quarks 2": draws each particle where it stands, then moves it by two
// random steps tilted right and down; a particle past the right or bottom
// edge wraps to column or row 0, one past the left or top stays on column
// or row 1.
void DrawQuarks2(EffectContext& fx, double v);
// 48 "Shards": six small coloured bolts around the centre and the corners,
// offset by tan(v) times the counters lastx and lasty, which count up by one
// per call and fall back to 1 past the picture's width and height.
void DrawShards(EffectContext& fx, double v);

}  // namespace effects
