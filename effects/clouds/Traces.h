#pragma once
// The trace effects: one pixel per column of the picture (per row for "Optic
// Tree" and "Rift"), moved off a base line by the level times a product of
// sines, tangents or signs of the step number i, taken as radians, so that
// neighbouring pixels scatter over a band whose width follows the level.
// cx and cy are W / 2 and H / 2 made whole once per call.

#include <cstdint>

#include "effects/EffectContext.h"

namespace effects {

// 68 "Sesismic Wave": sin(i)^2 * sin(i) * v about row cy, right to left, in
// the random CMY colour.
void DrawSeismicWave(EffectContext& fx, double v);
// 69 "Feather Optics": the same offset below row cy, shifted right by v, in
// HSV(v / 100, v / 100, v / 100).
void DrawFeather(EffectContext& fx, double v);
// 73 "Optic Tree": the offset about column cx down the rows from row v, a
// colour per step, then a black line down column cx.
void DrawOpticTree(EffectContext& fx, double v);
// 74 "Fountain Lights": sin(i)^2 * Sign(i) * v * 2 up from the bottom row,
// right to left, in the random CMY colour.
void DrawFountainLights(EffectContext& fx, double v);
// 75 "Rift": sin(i)^2 * tan(i) * v about column cx down the rows, in the
// random CMY colour, then a black line down column cx.
void DrawRift(EffectContext& fx, double v);
// 76 "Fire": Sign(i)^2 * sin(i) * v * 2.5 up from row H in an orange from the
// jittered level; the band number does not change the drawing.
void DrawFire(EffectContext& fx, double v, int32_t band);
// Unlisted: the trace of "Rift" along the columns about row cy, then a black
// line along row cy.
void DrawRift2(EffectContext& fx, double v);

// 102 "Seismic Wave 2": every second column from the right edge to the left,
// swung about row cy by sin(i)^2 * sin(i) * v; renews the random CMY colour
// for later effects, but draws in RGB(255 - c * 2.5, 255 - c * 2,
// 255 - c * 1.07) from the jittered level c.
void DrawSeismicWave2(EffectContext& fx, double v);
// Unlisted: the trace of "Feather Optics" shifted right by tan(v) instead of v.
void DrawFeather2(EffectContext& fx, double v);

}  // namespace effects
