#pragma once
// The seismic trace: every second column from the right edge to the left, one
// pixel swung about the middle row by v * sin(i)^3 of the column counter.

#include "effects/EffectContext.h"

namespace effects {

// 102 "Seismic Wave 2": renews the random CMY colour for later effects, but
// draws in RGB(255 - c * 2.5, 255 - c * 2, 255 - c * 1.07) from the jittered
// level c; columns W - i for i = 0, 2, ... up to the width.
void DrawSeismicWave2(EffectContext& fx, double v);
// Unlisted: every column, swung the other way, shifted right by tan(v), in
// HSV(v / 100, v / 100, v / 100).
void DrawFeather2(EffectContext& fx, double v);

}  // namespace effects
