#include "effects/figures/WhirlPool.h"

#include <cmath>
#include <cstdint>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

void DrawWhirlPool(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  const double w = g.Width(), h = g.Height();
  const int64_t n = 40 * (int64_t{g.Width()} + g.Height());
  const platform::Color colour = figures::RandomCmy(fx, v);
  // The angle and the radius fraction are held in single precision.
  const auto arm = [&](float t, float theta) {
    figures::Plot(fx, (w / 2) * (1 + t * std::cos(static_cast<double>(theta))),
                        (h / 2) * (1 + t * std::sin(static_cast<double>(theta))), colour);
  };
  for (int64_t o = 0; o <= n; o += 325) {
    const double alpha = static_cast<double>(2 * o) * figures::kPi / (static_cast<double>(n) / 20);
    const float t = static_cast<float>(1 - static_cast<double>(o) / static_cast<double>(n));
    arm(t, static_cast<float>(alpha + v));
    arm(t, static_cast<float>(alpha - v));
  }
}

void DrawAttack(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  g.SetForeColor(figures::RandomCmy(fx, v));
  const double w = g.Width(), h = g.Height();
  const auto x = platform::TryInt32(w / 2 - v / 2), y = platform::TryInt32(h / 2 - v / 2);
  const auto size = platform::TryInt32(std::tan(v));
  // A size below 1 or without a 32-bit value (near the tangent's poles)
  // draws nothing.
  if (x && y && size) g.DrawOval(*x, *y, *size, *size);
}

}  // namespace effects
