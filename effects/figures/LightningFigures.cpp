/*
 * Draws bolts and rays that run from the picture's centre to four points set v pixels in from the
 * corners, so they close on the centre as the level rises. TargetsFor works out the centre and
 * those four points once per call and drops any point with no 32-bit value. FromCentre then calls
 * a drawer for a chosen list of corners. ColorConfetti supplies a bolt whose two halves cross
 * over, handing each half to ColorLightning.
 */
#include "effects/figures/LightningFigures.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "effects/Lightning.h"
#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using platform::Color;
using platform::TryInt32;

struct Point {
  int32_t x, y;
};

// A point of two reals made whole; none when either has no value.
std::optional<Point> Whole(double x, double y) {
  const auto ix = TryInt32(x), iy = TryInt32(y);
  if (!ix || !iy) return std::nullopt;
  return Point{*ix, *iy};
}

// The centre made whole and the four points v in from the corners.
struct Targets {
  Point centre;
  // The order is top-left, top-right, bottom-left, bottom-right; FromCentre's corner numbers index
  // this array.
  std::optional<Point> inset[4];
};

Targets TargetsFor(const platform::Graphics& g, double v) {
  const double w = g.Width(), h = g.Height();
  // The centre falls back to 0 for a coordinate with no value, so it is always present, unlike the
  // corner points. For example, w = 640, h = 480 and v = 100 give (100, 100), (540, 100), (100,
  // 380) and (540, 380).
  return Targets{Point{platform::Int32Or(w / 2, 0), platform::Int32Or(h / 2, 0)},
                 {Whole(v, v), Whole(w - v, v), Whole(v, h - v), Whole(w - v, h - v)}};
}

// The random CMY colour from 0 to 1; LastPeek then becomes 2 v.
Color BoltColour(EffectContext& fx, double v) {
  return curves::RandomCmy(fx, v, 0, 1, v + v);
}

template <class Draw>
void FromCentre(const Targets& t, std::initializer_list<int> corners, Draw&& draw) {
  // A corner whose point has no value is skipped; a corner listed twice is drawn twice, as Flux
  // and DX do with corner 0.
  for (int k : corners)
    if (t.inset[k]) draw(t.centre, *t.inset[k]);
}

}  // namespace

void ColorConfetti(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   int32_t size, Color colour) {
  platform::Graphics& g = fx.g;
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  // Below size 18 a plain line is drawn and nothing recurses.
  if (size < 18) {
    g.SetForeColor(colour);
    g.DrawLine(x1, y1, x2, y2);
    return;
  }
  size = std::min(size, kMaxBoltSize);  // as for every bolt
  // The midpoint is summed in double, so x1 + x2 cannot overflow 32 bits before it is halved.
  const double midX = platform::Int32Or((static_cast<double>(x1) + x2) / 2, 0);
  const double midY = platform::Int32Or((static_cast<double>(y1) + y2) / 2, 0);
  const auto mx = TryInt32(midX + (platform::Rnd() - 0.5) * size);
  const auto my = TryInt32(midY + (platform::Rnd() - 0.5) * size);
  if (!mx || !my) return;
  // Each half gets half the size; for example, size 40 gives two bolts of size 20.
  const int32_t half = platform::Int32Or(size / 2.0, 0);
  ColorLightning(fx, x1, *my, *mx, y1, half, colour);
  ColorLightning(fx, *mx, y2, x2, *my, half, colour);
}

void DrawNucleus(EffectContext& fx, double v) {
  const Color c = BoltColour(fx, v);
  platform::Graphics& g = fx.g;
  const Targets t = TargetsFor(g, v);
  // This bolt runs from the centre to itself and is skipped when v has no 32-bit value, while the
  // pixels and ring below still draw.
  if (const auto size = TryInt32(v))
    Lightning(fx, t.centre.x, t.centre.y, t.centre.x, t.centre.y, *size);
  g.SetForeColor(c);
  const double hw = g.Width() / 2.0, hh = g.Height() / 2.0;
  // The level becomes the angle v / pi and the radius v pi, so v = 10 gives radius 31.4. Swapping
  // sin and cos mirrors the first point about the diagonal, and negating both reflects it through
  // the centre.
  const double a = v / curves::kPi;
  const double cs = std::cos(a) * v * curves::kPi, sn = std::sin(a) * v * curves::kPi;
  curves::Plot(fx, hw + cs, hh + sn, c);
  curves::Plot(fx, hw + sn, hh + cs, c);
  curves::Plot(fx, hw - sn, hh - cs, c);
  curves::Plot(fx, hw - cs, hh - sn, c);
  // The ring's left edge is a random column between hw - v and hw + v on the centre row; if either
  // bound has no value, no ring is drawn.
  const auto lo = TryInt32(hw - v), hi = TryInt32(hw + v);
  if (!lo || !hi) return;
  const int32_t x = fx.randy.InRange(*lo, *hi);
  g.DrawOval(x, platform::Int32Or(hh, 0), 5, 5);
}

void DrawFlux(EffectContext& fx, double v) {
  const Color c = BoltColour(fx, v);
  const Targets t = TargetsFor(fx.g, v);
  // BoltColour has already run, so LastPeek is set to 2 v even when no bolt is drawn.
  const auto size = TryInt32(v);
  if (!size) return;
  FromCentre(t, {0, 1, 2, 3, 0}, [&](Point from, Point to) {
    ColorLightning(fx, from.x, from.y, to.x, to.y, *size, c);
  });
}

void DrawDX(EffectContext& fx, double v) {
  const Color c = BoltColour(fx, v);
  platform::Graphics& g = fx.g;
  const int32_t x = fx.randy.InRange(0, g.Width());
  const int32_t y = fx.randy.InRange(0, g.Height());
  curves::Plot(fx, x, y, c);
  g.SetForeColor(c);
  const Targets t = TargetsFor(g, v);
  const auto ray = [&](Point from, Point to) { g.DrawLine(from.x, from.y, to.x, to.y); };
  // The top-left ray is drawn twice here; with the four below, the total is nine.
  FromCentre(t, {0, 1, 2, 3, 0}, ray);
  const double hw = g.Width() / 2.0, h = g.Height();
  // These four end v below the top or v above the bottom, v to either side of the centre column.
  for (const auto& end : {Whole(hw - v, v), Whole(hw + v, v), Whole(hw - v, h - v),
                          Whole(hw + v, h - v)})
    if (end) ray(t.centre, *end);
}

void DrawPandemonium(EffectContext& fx, double v) {
  const Color c = BoltColour(fx, v);
  // The colour is taken first, so LastPeek changes even when nothing draws; the negated test also
  // stops on NaN.
  if (!(v > 18)) return;
  const Targets t = TargetsFor(fx.g, v);
  const auto size = TryInt32(v);
  if (!size) return;
  FromCentre(t, {0, 1, 2, 3}, [&](Point from, Point to) {
    ColorConfetti(fx, from.x, from.y, to.x, to.y, *size, c);
  });
}

}  // namespace effects
