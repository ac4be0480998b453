#pragma once
// One polygon per call, built in the program's polygon array (element 0
// unused, then x1, y1, x2, y2 ...) and drawn in jittered MasterColor.

#include "effects/EffectContext.h"

namespace effects {

// 64 "Wacky Wave": wipes the picture and draws a filled wave down rows 2 to
// 200 whose swing follows the phase lastx, which each call advances by
// v / 1000. Leaves the pen height at 1.
void DrawWackyWave(EffectContext& fx, double v);
// 65 "Ferris Wheel 2": the outline of points on the circle of radius v
// around the centre, 2 radians apart.
void DrawFerris2(EffectContext& fx, double v);
// 66 "Ferris Wheel 3": the outline of points on an ellipse whose shape
// changes with v.
void DrawFerris3(EffectContext& fx, double v);
// Unlisted: the "Ferris Wheel 2" figure around another point, outlined with
// a pen 5 high and filled.
void DrawFerris4(EffectContext& fx, double v);
// Unlisted: a filled spiral from the phase lastx that wipes the picture;
// nothing for a silent band.
void DrawRockCircles3(EffectContext& fx, double v);

}  // namespace effects
