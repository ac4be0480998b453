#include "effects/figures/OrbitDots.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using curves::kPi;
using platform::Color;
using platform::TryInt32;

// Dots k = floor(i / 2) + 1 for i = 1 to W at (px + sqrt(k a) 7, py +
// sin(k a) 7) from a start point thrown by the level about the centre.
void OrbitDots(EffectContext& fx, double v, double a) {
  const Color c = curves::JitteredMaster(fx, 255);
  const int32_t w = fx.g.Width();
  const auto px = TryInt32(w / 2.0 + std::tan(v * kPi) * v);
  const auto py = TryInt32(fx.g.Height() / 2.0 + std::sin(v * kPi) * v);
  if (!px || !py) return;
  for (int32_t i = 1; i <= w; ++i) {
    const int32_t k = i / 2 + 1;
    curves::Plot(fx, *px + std::sqrt(k * a) * 7, *py + std::sin(k * a) * 7, c);
  }
}

// The angle at distance i: two terms made whole each and added.
std::optional<double> RayAngle(double first, double v, int32_t i) {
  const auto a = TryInt32(first), b = TryInt32(v / i);
  if (!a || !b) return std::nullopt;
  return static_cast<double>(*a) + *b;
}

// Pixel pairs mirrored through the centre at every distance i = 0 to W, in
// the random CMY colour; LastPeek then becomes v. `first` is the angle's
// first term at distance i.
template <class First>
void StarRays(EffectContext& fx, double v, First&& first) {
  const Color c = curves::RandomCmy(fx, v, 0, 1, v);
  const int32_t w = fx.g.Width();
  const double cx = platform::Int32Or(w / 2.0, 0);
  const double cy = platform::Int32Or(fx.g.Height() / 2.0, 0);
  // Further out many distances share an angle: its cosine and sine are
  // kept until it changes.
  double angle = 0, cosine = 1, sine = 0;
  for (int32_t i = 0; i <= w; ++i) {
    // At distance 0 both pixels are the centre, whatever the angle.
    const auto theta = i == 0 ? std::optional<double>(0) : RayAngle(first(i), v, i);
    if (!theta) continue;
    if (*theta != angle) angle = *theta, cosine = std::cos(angle), sine = std::sin(angle);
    const double dx = cosine * i, dy = sine * i;
    curves::Plot(fx, cx + dx, cy + dy, c);
    curves::Plot(fx, cx - dx, cy - dy, c);
  }
}

}  // namespace

void DrawHelix(EffectContext& fx, double v) { OrbitDots(fx, v, (v * kPi) / 90); }
void DrawPowerBlast(EffectContext& fx, double v) { OrbitDots(fx, v, 2.5132741228718345); }

void DrawNinjaStar(EffectContext& fx, double v) {
  StarRays(fx, v, [v](int32_t i) { return ((v / i) * kPi) * 5; });
}

void DrawNinjaStar2(EffectContext& fx, double v) {
  StarRays(fx, v, [v](int32_t i) { return ((v / i) * kPi) * (v / 15); });
}

void DrawSpeedMeter(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  g.SetForeColor(Color::FromHex(0x000000));
  g.FillRect(0, 0, g.Width(), g.Height());
  g.SetForeColor(Color::FromHex(0xFF0000));
  const double h = g.Height();
  g.DrawLine(platform::Int32Or(g.Width() / 2.0, 0), h - 1, v * 20 + 1, h - 150);
}

}  // namespace effects
