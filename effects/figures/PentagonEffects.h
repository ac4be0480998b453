#pragma once
// Pentagon effects: five-pointed figures whose points sit at multiples of
// 144 degrees about a centre that the level moves. The point of counter i
// has the angle (i \ 2 + 1) 0.8 pi, so five successive k = i \ 2 + 1 visit
// the directions 144, 288, 72, 216 and 0 degrees. v is the level x 100.

#include "effects/EffectContext.h"

namespace effects {

// 20 "Stars": a filled pentagram of radius v / 10 made whole, about a
// centre v from the middle in the direction v, over DrawMatrixBG.
void DrawPointStar(EffectContext& fx, double v);
// The background of "Stars": one dark green pixel in every fourth column at
// a random row, and rarely a white pixel and a tiny white "0" or "1".
void DrawMatrixBG(EffectContext& fx, double v);
// 21 "Bright Light": two five-dot pentagons of radius 7 mirrored across the
// diagonal; nothing at a level that is not above 0 (the table skips two
// bands after every other call).
void DrawLightLife(EffectContext& fx, double v);
// Unlisted: a pentagon of dots about a centre that tan(v pi) throws about.
void DrawDNA(EffectContext& fx, double v);
// Unlisted: five short columns of dots running downward, about a centre a
// third of the way down that tan(v) throws about.
void DrawLightRainBG(EffectContext& fx, double v);

}  // namespace effects
