#include "effects/figures/PolygonEffects.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using figures::JitteredMaster;
using figures::kPi;
using platform::TryInt32;

// A vertex array in the drawing context's polygon form (element 0 unused),
// all elements 0 to start with. `whole` turns false when an element has no
// 32-bit value: such a polygon is not drawn.
struct Vertices {
  explicit Vertices(size_t elements) : p(elements, 0) {}
  void Set(size_t element, double value) {
    if (const auto v = TryInt32(value)) {
      p[element] = *v;
    } else {
      whole = false;
    }
  }
  std::vector<int32_t> p;
  bool whole = true;
};

// Black over the whole picture, with the old renderer chosen as these
// effects leave it.
void Wipe(platform::Graphics& g) {
  g.SetUseOldRenderer(true);
  g.SetForeColor(platform::RGB(0, 0, 0));
  g.FillRect(0, 0, g.Width(), g.Height());
}

// The outline in one jittered colour, then the fill in a second one.
void OutlineAndFill(EffectContext& fx, const Vertices& shape) {
  fx.g.SetForeColor(JitteredMaster(fx, 200));
  if (shape.whole) fx.g.DrawPolygon(shape.p);
  fx.g.SetForeColor(JitteredMaster(fx, 200));
  if (shape.whole) fx.g.FillPolygon(shape.p);
}

}  // namespace

void DrawRockCircles(EffectContext& fx, double v) {
  Vertices shape(101);
  if (v == 0) return;
  const double w = fx.g.Width(), h = fx.g.Height();
  double s = 0;
  for (double d = 1; d <= 100; d += 1) {
    const double t = d * v;
    s = s + t * 0.01;
    const size_t element = static_cast<size_t>(d);
    if (element % 2 > 0) {
      shape.Set(element, h / 2 - s * std::sin(t));
    } else {
      shape.Set(element, w / 2 + s * std::cos(t));
    }
  }
  Wipe(fx.g);
  OutlineAndFill(fx, shape);
}

void DrawFerris(EffectContext& fx, double v) {
  // The array has elements 0 to Int32(v); a level without a 32-bit value
  // makes no array and draws nothing.
  const auto last = TryInt32(v);
  if (!last) return;
  const int32_t kept = std::min<int32_t>(*last, static_cast<int32_t>(figures::kMaxLoopLevel));
  Vertices shape(kept < 0 ? 0 : static_cast<size_t>(kept) + 1);
  const double h = fx.g.Height();
  // The counter runs v, v - 1, ... down to 0; elements above the ceiling are
  // not formed, so the count starts at the first i that lands below it
  // (v - j is exact for whole j, as the repeated subtraction would be).
  double i = v;
  if (*last > kept) i = v - std::floor(v - figures::kMaxLoopLevel);
  for (; i >= 0; i -= 1) {
    const size_t element = static_cast<size_t>(*TryInt32(i));
    if (element < shape.p.size()) shape.Set(element, h / 2 + v * std::sin(i));
  }
  fx.g.SetForeColor(JitteredMaster(fx, 255));
  if (shape.whole) fx.g.DrawPolygon(shape.p);
}

void DrawRockCircles2(EffectContext& fx, double v, std::string_view side) {
  Vertices shape(181);
  if (v == 0) return;
  const double w = fx.g.Width();
  const double r = (v * kPi) * std::sqrt(v * kPi) / kPi;
  const bool right = figures::IsSide(side, "right"), left = figures::IsSide(side, "left");
  for (double d = 1; d <= 180; d += 1) {
    const double t = d * v / kPi;
    const size_t element = static_cast<size_t>(d);
    if (right) {
      shape.Set(element, w / 2 + r * std::cos(t * kPi));
    } else if (left) {
      shape.Set(element, w / 2 + r * std::sin(t * kPi));
    }
  }
  Wipe(fx.g);
  OutlineAndFill(fx, shape);
}

}  // namespace effects
