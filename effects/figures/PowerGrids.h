#pragma once
// Power grid effects: points on an upright grid about the centre whose
// column and row offsets grow as powers of a base (1, 2, 4 ... or 1, 5, 25
// ...) and lean with the level taken as an angle in radians: the grid point
// (u, w) is (Int32(cx - sin(v) u), Int32(cy - cos(v) w)) with the centre
// made whole first. v is the level x 100.

#include "effects/EffectContext.h"

namespace effects {

// 13 "Geomagnetic": a pixel on every point of the base-2 grid, each in a
// new jittered colour.
void DrawFlow(EffectContext& fx, double v);
// 14 "Power Core": one random pixel, then a zigzag of lines between the
// neighbouring columns of the base-5 grid.
void DrawPowerCore(EffectContext& fx, double v);
// 27 "Atom": a circle 10 v across about the centre in a random CMY colour,
// and white pixels on the base-5 grid.
void DrawCircle(EffectContext& fx, double v);
// Unlisted: the zigzag on an even grid of step 65 with sine and cosine
// exchanged, in a random CMY colour.
void DrawWeb(EffectContext& fx, double v);

}  // namespace effects
