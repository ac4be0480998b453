/*
 * Plots pixels about the picture's centre for the three radial scatter effects. Each public draw
 * hands Scatter a lambda that turns the step n and the random distance r into one or two dots.
 * Scatter fixes the jittered colour and the centre before its 100 steps, so every dot of one call
 * shares them. The dots scatter along a spiral or a line depending on how the lambda uses n.
 */
#include "effects/figures/RadialScatter.h"

#include <cmath>
#include <cstdint>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// The common steps: a colour, then for n = 100 down to 1 a distance r drawn
// from the global Rnd and the member's pixels for (n, r).
template <typename Pixels>
void Scatter(EffectContext& fx, double v, Pixels pixels) {
  const platform::Color c = figures::JitteredMaster(fx, 255);
  const double cx = fx.g.Width() / 2.0, cy = fx.g.Height() / 2.0;
  for (int32_t n = 100; n > 0; --n) {
    // Each step draws its own distance; for v = 50 and Rnd = 0.5, r = 75.
    const double r = v + platform::Rnd() * v;
    pixels(cx, cy, static_cast<double>(n), r, c);
  }
}

}  // namespace

void Drawblackhole(EffectContext& fx, double v) {
  Scatter(fx, v, [&](double cx, double cy, double n, double r, platform::Color c) {
    // The angle depends on n, so dots spread around the centre: for v = 25, n = 100 gives pi / 2
    // and n = 50 gives pi.
    const double a = v * kTwoPi / n;
    figures::Plot(fx, cx - r * std::cos(a), cy - r * std::sin(a), c);
  });
}

void DrawSpiralShell(EffectContext& fx, double v) {
  // Fixed for the whole call, so every pair lies on one line through the centre and only r varies.
  const double a = v * kTwoPi / 100;
  Scatter(fx, v, [&](double cx, double cy, double, double r, platform::Color c) {
    figures::Plot(fx, cx - r * std::cos(a), cy - r * std::sin(a), c);
    figures::Plot(fx, cx + r * std::cos(a), cy + r * std::sin(a), c);
  });
}

void DrawRainbowWave(EffectContext& fx, double v) {
  const double a = v * kTwoPi / 100;
  Scatter(fx, v, [&](double cx, double cy, double, double r, platform::Color c) {
    figures::Plot(fx, cx - figures::Sign(a) * r, cy - r * std::cos(a), c);
    figures::Plot(fx, cx + figures::Sign(a) * r, cy + r * std::cos(a), c);
  });
}

}  // namespace effects
