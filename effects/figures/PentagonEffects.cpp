/*
 * Draws five-pointed figures whose points step 144 degrees about a centre moved by the level.
 * PentagonAngle turns a counter into the angle, and CentreAt makes the centre whole, or marks it
 * missing when it has no 32-bit value. DrawPointStar draws DrawMatrixBG first and then the
 * pentagram over it. The dot effects skip any centre that is missing.
 */
#include "effects/figures/PentagonEffects.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using platform::Color;
using platform::TryInt32;

// The pentagon angle of counter i: (i \ 2 + 1) x 0.8 pi, 144 degrees a step.
double PentagonAngle(int32_t i) { return (i / 2 + 1) * 2.5132741228718345; }

// A centre whose coordinates are made whole before the point's offset is
// added; missing when either has no value.
struct WholeCentre {
  std::optional<int32_t> x, y;
  bool Has() const { return x && y; }
};
WholeCentre CentreAt(double x, double y) { return {TryInt32(x), TryInt32(y)}; }

}  // namespace

void DrawPointStar(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  // Element 0 is unused and elements 1-2 through 9-10 hold the five vertices. `whole` stays true
  // only if all five are set.
  std::array<int32_t, 11> vertices{};
  bool whole = true;
  // This colour is drawn from the generator before the background's draws, and the outline colour
  // after them. Both polygon calls are skipped together if any vertex is missing.
  const Color c1 = figures::JitteredMaster(fx, 255);
  const auto rho = TryInt32(v / 10);
  DrawMatrixBG(fx, v);
  const double w = g.Width(), h = g.Height();
  // Odd i gives k = 1 to 5, so the points are taken at 144, 288, 72, 216 and 0 degrees. Joining
  // every second point of the pentagon makes a pentagram.
  for (int32_t i = 1; i <= 9; i += 2) {
    const WholeCentre c = CentreAt(w / 2 + v * std::cos(v), h / 2 + v * std::sin(v));
    const double theta = PentagonAngle(i);
    const auto x = c.Has() && rho ? TryInt32(*c.x + *rho * std::cos(theta)) : std::nullopt;
    const auto y = c.Has() && rho ? TryInt32(*c.y + *rho * std::sin(theta)) : std::nullopt;
    if (x && y) {
      vertices[i] = *x;
      vertices[i + 1] = *y;
    } else {
      whole = false;
    }
  }
  g.SetForeColor(figures::JitteredMaster(fx, 255));
  if (whole) g.DrawPolygon(vertices);
  g.SetForeColor(c1);
  if (whole) g.FillPolygon(vertices);
}

void DrawMatrixBG(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  const int32_t w = g.Width(), h = g.Height();
  const Color white(255, 255, 255);
  // An int64 x keeps x + 4 from overflowing when W is near the 32-bit limit.
  for (int64_t x = 1; x <= w; x += 4) {
    fx.surf.SetPixel(x, fx.randy.InRange(0, h), platform::RGB(0, 100, 0));
    const int32_t r = fx.randy.InRange(1, w);
    // r runs from 1 to W, so a rounded level outside that range never adds the white pixel and
    // digit.
    if (platform::Round(v) == r) {
      // The rows are drawn from 0 to H (the generator is asked low end first).
      fx.surf.SetPixel(x, fx.randy.InRange(0, h), white);
      g.SetForeColor(white);
      g.SetTextSize(3);
      const char* digit = fx.randy.InRange(0, 1) == 0 ? "0" : "1";
      g.DrawString(digit, x, fx.randy.InRange(0, h));
    }
  }
}

void DrawLightLife(EffectContext& fx, double v) {
  if (!(v > 0)) return;
  const Color c = figures::JitteredMaster(fx, 255);
  const double w = fx.g.Width(), h = fx.g.Height();
  // The two centres are the same for every counter.
  const WholeCentre a = CentreAt(w / 2 + v * std::cos(v), h / 2 + v * std::sin(v));
  const WholeCentre b = CentreAt(w / 2 + v * std::sin(v), h / 2 + v * std::cos(v));
  for (int32_t i = 1; i <= 100; ++i) {
    const double theta = PentagonAngle(i);
    if (a.Has()) figures::Plot(fx, *a.x + 7 * std::cos(theta), *a.y + 7 * std::sin(theta), c);
    if (b.Has()) figures::Plot(fx, *b.x + 7 * std::sin(theta), *b.y + 7 * std::cos(theta), c);
  }
}

void DrawDNA(EffectContext& fx, double v) {
  const Color c = figures::JitteredMaster(fx, 255);
  const double w = fx.g.Width(), h = fx.g.Height();
  const WholeCentre centre =
      CentreAt(w / 2 + v * std::tan(v * figures::kPi), h / 2 + v * std::sin(v * figures::kPi));
  if (!centre.Has()) return;  // thrown beyond the 32-bit range near the tangent's poles
  for (int64_t i = 1; i <= fx.g.Width(); ++i) {
    const double theta = PentagonAngle(static_cast<int32_t>(i));
    figures::Plot(fx, *centre.x + 7 * std::cos(theta), *centre.y + 7 * std::sin(theta), c);
  }
}

void DrawLightRainBG(EffectContext& fx, double v) {
  const Color c = figures::RandomCmy(fx, v);
  const double w = fx.g.Width(), h = fx.g.Height();
  const WholeCentre centre = CentreAt(w / 2 + v * std::tan(v), h / 3 + v * std::sin(v));
  if (!centre.Has()) return;
  for (int32_t i = 1; i <= 100; ++i) {
    const double theta = PentagonAngle(i);
    // For example, theta at k = 1 is about 2.51, which puts the dot 11.1 down; at k = 51 it is
    // about 128.2, giving 79.3. The cosine keeps x on five columns.
    figures::Plot(fx, *centre.x + 7 * std::cos(theta), *centre.y + 7 * std::sqrt(theta), c);
  }
}

}  // namespace effects
