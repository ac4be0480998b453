#pragma once
// Orbit dots (a chain of dots running right from a point that the level
// throws about the centre), star rays (pixel pairs mirrored through the
// centre at whole-radian angles) and a speed-meter needle.

#include "effects/EffectContext.h"

namespace effects {

// 78 "Helix": orbit dots with an angle step growing with the level.
void DrawHelix(EffectContext& fx, double v);
// Unlisted: orbit dots with the fixed angle step 0.8 pi.
void DrawPowerBlast(EffectContext& fx, double v);
// 70 "Ninja Star": star rays, the angle's first term (v / i) pi 5.
void DrawNinjaStar(EffectContext& fx, double v);
// Unlisted: star rays, the angle's first term (v / i) pi (v / 15).
void DrawNinjaStar2(EffectContext& fx, double v);
// Unlisted: blanks the picture and draws a red needle from the bottom
// centre whose far end moves right as the level rises.
void DrawSpeedMeter(EffectContext& fx, double v);

}  // namespace effects
