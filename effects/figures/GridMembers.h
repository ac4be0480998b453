#pragma once
// Effects placed on a power grid: u and w run through the powers of a factor
// (1, 2, 4, ... or 1, 5, 25, ...) up to the picture's width and height, and
// each cell (u, w) sets pixels, a dot or a line end scaled by a function of
// the level.

#include "effects/EffectContext.h"

namespace effects {

// 47 "LazerWeb": four pixels per cell at the corners offset by tan(v) u and
// tan(v) w, each in its own jittered MasterColor, and one white pixel.
void DrawLazerWeb(EffectContext& fx, double v);
// 50 "Neuro Grid": four pixels per cell from sqrt(v / u) and sqrt(v / w).
void DrawNeuroGrid(EffectContext& fx, double v);
// 52 "Space Bridge": lines joining the cells' points (factor 5), one random
// pixel.
void DrawSpaceBridge(EffectContext& fx, double v);
// 54 "God's Ratio": five pixels per cell from cos(v / u) and sin(v / w).
void DrawGodsRatio(EffectContext& fx, double v);
// Unlisted: one dot per cell from cos(v + u) and sin(v + w).
void DrawNuclearAtom(EffectContext& fx, double v);

}  // namespace effects
