#pragma once
// Stretches of the Archimedean spiral r = r0 + b t drawn as single pixels
// about the picture's centre: one point for every whole i from 0 to the
// level, at t = t0 + b i, so a louder band draws more points (and, where t0
// grows with the level, further out). All of them draw in one random CMY
// colour per call.

#include <cstdint>
#include <optional>

#include "effects/EffectContext.h"
#include "effects/figures/CurveKit.h"

namespace effects {

// The spiral's growth per unit of t and its step in t.
inline const double kSpiralB = 1 + 0.0009;

// The divisor n = sqrt(0.6) k + v / d made whole; none without a value.
std::optional<int32_t> StretchDivisor(double v, double k, double d);

// Walks the stretch used by the centred members: for i = 0 up to v,
// t = b i + v n + v and r = 5 + b t, calling step(t, r) in order of i.
// Levels beyond the loop bound of the figure effects walk nothing.
template <class Step>
void WalkStretch(double v, int32_t n, Step&& step);

// 40 "Time Machine": two arms, the angle pi t, offsets r atan(cos / n).
void DrawTimeMachine(EffectContext& fx, double v);
// 51 "Neon Disk": arcs at sqrt(phi t), each pixel mirrored through the centre.
void DrawNeonDisk(EffectContext& fx, double v);
// 53 "Warp Speed": the spiral itself from near its start, magnified n / 2.
void DrawWarpSpeed(EffectContext& fx, int32_t v);
// Unlisted: "Time Machine" at the angle pi^2 t, seven arms.
void DrawWhirlWind(EffectContext& fx, double v);

}  // namespace effects

namespace effects {

template <class Step>
void WalkStretch(double v, int32_t n, Step&& step) {
  if (!curves::LoopableLevel(v)) return;
  for (int32_t i = 0; i <= v; ++i) {
    const double t = kSpiralB * i + v * n + v;
    const double r = 5 + kSpiralB * t;
    step(t, r);
  }
}

}  // namespace effects
