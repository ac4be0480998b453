#include "effects/figures/PolygonWheels.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "effects/EffectKit.h"
#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using kit::HalfWhole;
using platform::Color;
using platform::TryInt32;

// The polygon array of one call. An element whose value has no 32-bit
// whole number spoils the polygon, which is then not drawn.
class PolygonArray {
 public:
  explicit PolygonArray(int32_t upperBound) : elements_(static_cast<size_t>(upperBound) + 1, 0) {}

  // Writes element whole(counter): the x formula at odd indices, the y
  // formula at even ones.
  template <class X, class Y>
  void Write(double counter, X&& x, Y&& y) {
    const auto index = TryInt32(counter);
    if (!index || *index < 0 || static_cast<size_t>(*index) >= elements_.size()) return;
    const auto value = TryInt32(*index % 2 == 1 ? x(counter) : y(counter));
    if (value) elements_[*index] = *value;
    else complete_ = false;
  }

  // Whether there is something to draw: every element has a value and there
  // are at least three whole vertices (a lone x at the end is ignored).
  bool Drawable() const { return complete_ && (elements_.size() - 1) / 2 >= 3; }
  const std::vector<int32_t>& Elements() const { return elements_; }

 private:
  std::vector<int32_t> elements_;
  bool complete_ = true;
};

// The drawing steps a member takes, in this order.
struct PolygonSteps {
  bool oldRenderer, wipe, tallPen, fill;
};

void DrawArray(EffectContext& fx, const PolygonArray& p, const PolygonSteps& s) {
  platform::Graphics& g = fx.g;
  if (s.oldRenderer) g.SetUseOldRenderer(true);
  if (s.wipe) {
    g.SetForeColor(platform::RGB(0, 0, 0));
    g.FillRect(0, 0, g.Width(), g.Height());
  }
  if (s.tallPen) g.SetPenHeight(5);
  const Color outline = curves::JitteredMaster(fx, 255);
  g.SetForeColor(outline);
  if (p.Drawable()) g.DrawPolygon(p.Elements());
  if (!s.fill) return;
  const Color fill = curves::JitteredMaster(fx, 255);
  g.SetForeColor(fill);
  if (p.Drawable()) g.FillPolygon(p.Elements());
}

// Moves the shared phase on by v / 1000. It only ever grows by a finite
// amount, so it stays a number of at least 1.0 (the shards count with it).
void AdvancePhase(double& lastx, double v) {
  const double next = lastx + v / 1000;
  if (std::isfinite(next) && next >= lastx) lastx = next;
}

// The Ferris members: t = v, v - 1, ... while t >= 0 writes element
// whole(t) of an array whose upper bound is whole(v).
template <class X, class Y>
void Ferris(EffectContext& fx, double v, const PolygonSteps& steps, X&& x, Y&& y) {
  const auto top = TryInt32(v);
  if (!top || !curves::LoopableLevel(v)) return;
  PolygonArray p(std::max(*top, 0));
  for (double t = v; t >= 0; t -= 1) p.Write(t, x, y);
  DrawArray(fx, p, steps);
}

}  // namespace

void DrawWackyWave(EffectContext& fx, double v) {
  AdvancePhase(fx.lastx, v);
  const double h = fx.g.Height(), phase = fx.lastx;
  PolygonArray p(200);
  for (double i = 1; i <= 200; i += 1)
    p.Write(
        i, [&](double c) { return h / 2 + 50 + c * std::sin(c * phase); },
        [&](double c) { return c * curves::Sign(c * phase); });
  DrawArray(fx, p, {true, true, true, true});
  fx.g.SetPenHeight(1);
}

void DrawFerris2(EffectContext& fx, double v) {
  const double cx = HalfWhole(fx.g.Width()), cy = HalfWhole(fx.g.Height());
  Ferris(
      fx, v, {true, false, false, false}, [&](double t) { return cx + v * std::sin(t); },
      [&](double t) { return cy + v * std::cos(t - 1); });
}

void DrawFerris3(EffectContext& fx, double v) {
  const double cx = HalfWhole(fx.g.Width()), cy = HalfWhole(fx.g.Height());
  Ferris(
      fx, v, {true, false, false, false}, [&](double t) { return cx + v * std::sin(t + v); },
      [&](double t) { return cy + v * std::cos(t - v); });
}

void DrawFerris4(EffectContext& fx, double v) {
  const int32_t cx = platform::Int32Or(fx.g.Width() / 2.0, 0);
  const int32_t cy = platform::Int32Or(fx.g.Height() / 2.0, 0);
  const double c = platform::Int32Or((static_cast<double>(cy) + cx) / 2 - 25, 0);
  Ferris(
      fx, v, {false, false, true, true}, [&](double t) { return c + v * std::sin(t); },
      [&](double t) { return c + v * std::cos(t - 1); });
}

void DrawRockCircles3(EffectContext& fx, double v) {
  AdvancePhase(fx.lastx, v);
  if (v == 0) return;
  const double w = fx.g.Width(), h = fx.g.Height(), phase = fx.lastx;
  PolygonArray p(150);
  for (double i = 0; i <= 150; i += 1)
    p.Write(
        i, [&](double c) { return h / 2 + c * std::sin(c * phase); },
        [&](double c) { return w / 2 + c * std::cos(c * phase); });
  DrawArray(fx, p, {true, true, true, true});
}

}  // namespace effects
