#pragma once
// Runs of steps out from the centre, eight pixels per step at the four mirror
// images of two offsets built from the step times the level, half the width
// and half the height.

#include "effects/EffectContext.h"

namespace effects {

// 37 "SnowFlake": square roots of the three products, eight rays whose
// angles follow the level; nothing for a level not above 0.
void DrawSnowFlake(EffectContext& fx, double v);
// 46 "StarLight": tangents of the three products, scattered pixels, for half
// the level's steps; and one white pixel at a random place.
void DrawStarLight(EffectContext& fx, double v);

}  // namespace effects
