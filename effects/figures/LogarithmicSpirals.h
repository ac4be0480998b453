#pragma once
// Logarithmic spiral effects: points i = 1, 2 ... up to the level v (the
// level x 100) on the spiral r = v^(i / v), whose angle advances a whole
// number of radians per point, k = Int32(2 q pi) with q = Int32(100 / v).
// Each draws in the random CMY colour; none skips bands.

#include <cstdint>
#include <string_view>

#include "effects/EffectContext.h"
#include "platform/drawing/Color.h"

namespace effects {

// 29 "Event Horizon": a black disc with a white ring at the centre, then the
// spiral's pixels about the centre.
void DrawLogSpiral(EffectContext& fx, double v);
// 26 "Stage Show": the spiral hung from the top edge (its row is r itself),
// then a dotted bolt v above the bottom from v in from the left to v in
// from the right.
void DrawShow(EffectContext& fx, double v);
// The dotted bolt of "Stage Show": like a lightning bolt, but only the end
// pixels of its pieces are set. Sizes below 18 set the two ends; larger ones
// move the midpoint by up to size / 2 either way (Rnd, x first) and draw the
// two halves at half the size, the far end's second. Sizes above
// kMaxBoltSize are drawn at that size. `v` is passed on unchanged.
void DrawShow2(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size,
               platform::Color colour, double v);
// 28 "Lazer Fest": lines from the centre to the top edge in two fixed
// colours, a laser from the side's bottom corner to the spiral's last point
// and two lines from the side edges to random heights.
void Drawlazerfest(EffectContext& fx, double v, std::string_view side);

}  // namespace effects
