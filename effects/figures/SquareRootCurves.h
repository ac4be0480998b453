#pragma once
// Single pixels along curves whose offsets from a centre come from the
// square root, cosine, sine or sign of a = f / v (f * v in "Comet Spider"),
// f running over the picture's width or height (or down from the level):
// wings mirrored about the centre column, a tunnel, two dotted rows,
// hourglass arms, a plume from the top edge and a one-sided comet.

#include "effects/EffectContext.h"

namespace effects {

void DrawCometSpider(EffectContext& fx, double v);     // 57 "Comet Spider"
void DrawRopeWings(EffectContext& fx, double v);       // 58 "Rope Wings"
void DrawRopeWings2(EffectContext& fx, double v);      // 59 "Rope Wings 2"
void DrawWingCoils(EffectContext& fx, double v);       // 60 "Wing Coils"
void DrawWaveTunnel(EffectContext& fx, double v);      // 61 "Wave Tunnel"
void DrawRainbowRoad(EffectContext& fx, double v);     // 62 "Rainbow Road"
void DrawExplosiveWave(EffectContext& fx, double v);   // 63 "Explosive Wave "
void DrawHourGlass(EffectContext& fx, double v);       // 67 "Hour Glass"
void DrawSignWave(EffectContext& fx, double v);        // unlisted
void DrawExplosiveWave2(EffectContext& fx, double v);  // unlisted
void DrawVolcano(EffectContext& fx, double v);         // unlisted

}  // namespace effects
