#include "effects/figures/LogarithmicSpirals.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "effects/Lightning.h"
#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using platform::Color;
using platform::TryInt32;

// The angle step k = Int32(2 q pi), with q = Int32(100 / v) and 2 q a whole
// product; only needed (and only asked for) when v >= 1.
std::optional<int64_t> AngleStep(double v) {
  const auto q = TryInt32(100 / v);
  if (!q) return std::nullopt;
  const auto k = TryInt32(static_cast<double>(2 * int64_t{*q}) * figures::kPi);
  if (!k) return std::nullopt;
  return *k;
}

// Point i of the spiral: its radius and its angle i k + v (i k a whole
// product), or nothing when i k has no 32-bit value.
struct SpiralPoint {
  double r, theta;
};
std::optional<SpiralPoint> PointOf(double v, int64_t k, int64_t i) {
  const auto ik = TryInt32(static_cast<double>(i * k));
  if (!ik) return std::nullopt;
  return SpiralPoint{std::pow(v, static_cast<double>(i) / v), *ik + v};
}

// Calls point(i, r, theta) for i = 1, 2 ... while i is not above v (nor above
// the step ceiling).
template <typename Point>
void ForEachSpiralPoint(double v, Point point) {
  if (!(v >= 1)) return;
  const auto k = AngleStep(v);
  if (!k) return;
  for (int64_t i = 1; i <= v && i <= figures::kMaxLoopLevel; ++i)
    if (const auto p = PointOf(v, *k, i)) point(p->r, p->theta);
}

}  // namespace

void DrawLogSpiral(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  const Color colour = figures::RandomCmy(fx, v);
  const int32_t cx = platform::Int32Or(g.Width() / 2.0, 0);
  const int32_t cy = platform::Int32Or(g.Height() / 2.0, 0);
  g.SetForeColor(Color::FromHex(0x000000));
  g.FillOval(cx - 5, cy - 5, 10, 10);
  g.SetForeColor(Color::FromHex(0xFFFFFF));
  g.DrawOval(cx - 5, cy - 5, 11, 11);
  ForEachSpiralPoint(v, [&](double r, double theta) {
    figures::Plot(fx, cx + std::cos(theta) * r, cy + std::sin(theta) * r, colour);
  });
}

void DrawShow(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  const Color colour = figures::RandomCmy(fx, v);
  const int32_t cx = platform::Int32Or(g.Width() / 2.0, 0);
  ForEachSpiralPoint(v, [&](double r, double theta) {
    figures::Plot(fx, cx + std::cos(theta) * r, r, colour);
  });
  const double w = g.Width(), h = g.Height();
  const auto x1 = TryInt32(v), y = TryInt32(h - v), x2 = TryInt32(w - v);
  if (x1 && y && x2) DrawShow2(fx, *x1, *y, *x2, *y, *x1, colour, v);
}

void DrawShow2(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size,
               Color colour, double v) {
  if (size < 18) {
    fx.surf.SetPixel(x1, y1, colour);
    fx.surf.SetPixel(x2, y2, colour);
    return;
  }
  size = std::min(size, kMaxBoltSize);
  const auto midX = TryInt32((static_cast<double>(x1) + x2) / 2);
  const auto midY = TryInt32((static_cast<double>(y1) + y2) / 2);
  const double shiftX = (platform::Rnd() - 0.5) * size;
  const double shiftY = (platform::Rnd() - 0.5) * size;
  // Near the ends of the 32-bit range the displaced midpoint may have no
  // value; then neither half can be drawn.
  const auto mx = midX ? TryInt32(*midX + shiftX) : std::nullopt;
  const auto my = midY ? TryInt32(*midY + shiftY) : std::nullopt;
  if (!mx || !my) return;
  const int32_t half = platform::Int32Or(size / 2.0, 0);
  DrawShow2(fx, x1, y1, *mx, *my, half, colour, v);
  DrawShow2(fx, x2, y2, *mx, *my, half, colour, v);
}

void Drawlazerfest(EffectContext& fx, double v, std::string_view side) {
  platform::Graphics& g = fx.g;
  const Color colour = figures::RandomCmy(fx, v);
  // The laser's target is the spiral's last point, (0, 0) below level 1.
  // Only the last point counts, so it is the only one worked out.
  std::optional<int32_t> tx = 0, ty = 0;
  if (v >= 1) {
    const auto k = AngleStep(v);
    const auto last = TryInt32(std::floor(v));
    const auto p = k && last ? PointOf(v, *k, *last) : std::nullopt;
    tx = p ? TryInt32(platform::Int32Or(g.Width() / 2.0, 0) + std::cos(p->theta) * p->r)
           : std::nullopt;
    ty = p ? TryInt32(p->r) : std::nullopt;
  }
  const double w = g.Width(), h = g.Height();
  const int32_t midX = platform::Int32Or(w / 2, 0), midY = platform::Int32Or(h / 2, 0);
  const auto left = TryInt32(v), right = TryInt32(w - v);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  g.SetForeColor(platform::CMY(0.47, 0, 0.82));
  if (left) g.DrawLine(midX, midY, *left, 0);
  g.SetForeColor(platform::CMY(0.51, 0.02, 0));
  if (right) g.DrawLine(midX, midY, *right, 0);
  g.SetForeColor(colour);
  if (tx && ty && *tx > 0) {
    if (figures::IsSide(side, "left")) {
      g.DrawLine(25, h - 20, *tx, *ty);
    } else {
      g.DrawLine(w - 25, h - 20, *tx, *ty);
    }
  }
  g.SetForeColor(colour);
  const int32_t leftY = fx.randy.InRange(0, g.Height());
  if (left) g.DrawLine(25, midY, *left, leftY);
  g.SetForeColor(colour);
  const int32_t rightY = fx.randy.InRange(0, g.Height());
  if (right) g.DrawLine(w - 25, midY, *right, rightY);
}

}  // namespace effects
