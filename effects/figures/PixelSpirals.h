#pragma once
// Pixel spiral effects: single pixels along a spiral whose radius is a
// running sum S of the angle t = d v (S grows by t / 100 per step), so the
// radius grows with the square of the step while the angle turns v radians
// per step. v is the level x 100.

#include "effects/EffectContext.h"

namespace effects {

// 11 "Space": one arm of W pixels about the centre, in one jittered colour.
void DrawPixelSpace(EffectContext& fx, double v);
// 12 "Starburst": rays of dots (19 x 13 on the panel), a new colour for each.
void DrawPixelStarBurst(EffectContext& fx, double v);
// 19 "Christmas Tree": a cone of W pixels from 75 above the centre that
// widens downward, topped by DrawPixelStar.
void DrawPixelChristmasTree(EffectContext& fx, double v);
// The 36 pixel star of the tree, 85 above the centre; nothing at level 0.
void DrawPixelStar(EffectContext& fx, double v);
// Unlisted: "Space" with x taken from the square root of the angle, so every
// pixel lies at or left of the centre column.
void DrawPixelCommet(EffectContext& fx, double v);

}  // namespace effects
