#include "effects/figures/PlainShapes.h"

#include <cmath>
#include <optional>

#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using curves::kPhi;
using platform::Color;
using platform::TryInt32;

constexpr Color kWhite = Color::FromHex(0xFFFFFF);

// The random CMY colour from 0 to hi; LastPeek then becomes 2 v.
Color ShapeColour(EffectContext& fx, double v, std::optional<int32_t> hi) {
  return curves::RandomCmy(fx, v, 0, hi, v + v);
}

// The orb: on a circle of radius 5 phi sqrt(v) at the angle v, about a point
// right of and above the centre.
void Orb(EffectContext& fx, double v) {
  const double x = fx.g.Width() / 2.0 + (std::cos(v) * std::sqrt(v) + kPhi) * kPhi * 5;
  const double y = fx.g.Height() / 2.0 - 25 + (std::sin(v) * std::sqrt(v) + kPhi) * kPhi * 5;
  curves::Plot(fx, x, y, kWhite);
}

// A whole number from lo to hi with both bounds made whole; none when a
// bound has no value (nothing is drawn from the generator then).
std::optional<int32_t> DrawBetween(EffectContext& fx, double lo, double hi) {
  const auto a = TryInt32(lo), b = TryInt32(hi);
  if (!a || !b) return std::nullopt;
  return fx.randy.InRange(*a, *b);
}

}  // namespace

void DrawSnow(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  const double w = g.Width();
  g.SetForeColor(kWhite);
  const auto x1 = DrawBetween(fx, 0, w - v);
  if (!x1) return;
  g.FillOval(*x1, 1, v / 100 * 90, v / 100 * 10);
  if (!(v > 0)) return;
  const auto x2 = DrawBetween(fx, v, w - v);
  if (!x2) return;
  const int32_t y2 = fx.randy.InRange(1, g.Height());
  const double d = v / 100 * 2 + 2;
  g.DrawOval(*x2, y2, d, d);
}

void DrawConfetti(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  g.SetForeColor(ShapeColour(fx, v, 1));
  const auto x = DrawBetween(fx, v, g.Width() - v);
  if (!x) return;
  const int32_t y = fx.randy.InRange(2, g.Height());
  const double d = v / 100 * 10;
  g.DrawOval(*x, y, d, d);
}

void DrawTransporter(EffectContext& fx, double v) {
  if (v == 0) return;
  platform::Graphics& g = fx.g;
  g.SetForeColor(kWhite);
  g.DrawLine(83, 150, 167, 100);
  g.DrawLine(167, 100, 250, 150);
  g.DrawLine(83, 150, 167, 200);
  g.DrawLine(167, 200, 250, 150);
  g.SetForeColor(ShapeColour(fx, v, TryInt32(v / 10)));
  g.DrawLine(83, 150 - v, 167, 100 - v);
  g.DrawLine(167, 100 - v, 250, 150 - v);
  g.DrawLine(83, 150 - v, 167, 200 - v);
  g.DrawLine(167, 200 - v, 250, 150 - v);
  g.DrawLine(83, 150 - v, 0, 150 - v);
  g.DrawLine(250, 150 - v, g.Width(), 150 - v);
  Orb(fx, v);
}

void DrawORB(EffectContext& fx, double v) { Orb(fx, v); }

}  // namespace effects
