#pragma once
// Polygon effects: one polygon per call from sine and cosine terms of the
// level, outlined (and for the two Rock Circles also filled) in a jittered
// master colour.
//
// 10 "Rock Circles" and 36 "Rock Circles 2" wipe the whole picture black
// before they draw, so only the last loud call of a paint stays visible; a
// call at level 0 returns before the wipe. 22 "FerrisWheel" neither wipes
// nor fills.

#include <string_view>

#include "effects/EffectContext.h"

namespace effects {

// 10 "Rock Circles": v is the level x 10 (0 to 10). A spiral of 50 vertices
// whose x coordinates swing about H/2 and y coordinates about W/2.
void DrawRockCircles(EffectContext& fx, double v);
// 22 "FerrisWheel": v is the level x 100. Vertices whose two coordinates are
// both H/2 + v sin i, for i counting down from v.
void DrawFerris(EffectContext& fx, double v);
// 36 "Rock Circles 2": v is the level x 100; the cosine ellipse for side
// "right", the sine ellipse for "left", every vertex (0, 0) for another side.
void DrawRockCircles2(EffectContext& fx, double v, std::string_view side);

}  // namespace effects
