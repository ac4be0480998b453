#pragma once
// The first nine effects of the visualizer's table: lasers, pumping circles,
// a 3-D equalizer, the machine, a corridor of boxes, lightning, a star, party
// boxes and a sound wave.
//
// Each takes the level v as a whole number (0 to 100 while playing), and the
// band number or the side ("left" for the first channel, "right" for the
// others) as its table row says. W and H are the size of fx.g unless a
// function says it uses the visualizer canvas's size.

#include <cstdint>
#include <string_view>

#include "effects/EffectContext.h"

namespace effects {

// 1 "Lazer Show": a line from a bottom corner to (v, v) and a random-coloured
// oval outline at a random place.
void DrawLazers(EffectContext& fx, int32_t v, std::string_view side);
// 2 "Pumping Stereo": two circle outlines v across per side, mirrored about
// the middle of the visualizer canvas.
void DrawStereoCircles(EffectContext& fx, int32_t v, std::string_view side);
// 3 "EQ": a random pixel, a back bar standing on y = 200, a front bar on the
// bottom edge and a line joining their tops.
void Draw3DEQ(EffectContext& fx, int32_t v, int32_t band);
// 4 "The Machine": a blue disc on the line y = 100 with a green rim and, when
// loud, a bolt down its left edge.
void DrawCloud(EffectContext& fx, int32_t v, int32_t band);
// 5 "Coreadore": a rectangle inset by v on every side.
void Drawboxes(EffectContext& fx, int32_t v, int32_t band);
// 6 "Electric": a bolt of size 2v across the middle.
void DrawLightning(EffectContext& fx, int32_t v, int32_t band);
// 7 "Star": two bolts of size v from random points on two edges to the
// centre; the band is not used.
void DrawStar(EffectContext& fx, int32_t v, int32_t band, std::string_view side);
// 8 "Party Box": a random-coloured square outline kept inside the picture.
void DrawSquare(EffectContext& fx, int32_t v, int32_t band);
// 9 "Sound Wave": a random pixel and a bolt in the base colour at height H - v.
void DrawWave(EffectContext& fx, int32_t v, int32_t band);

}  // namespace effects
