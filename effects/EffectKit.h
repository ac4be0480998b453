#pragma once
// The small pieces that the figure, curve and point-cloud effects all use:
// the constants, the ceiling of level-driven loops, the sign and side tests,
// setting one pixel from real coordinates, the CMY, random CMY and jittered
// master colours, the whole-number centre of a side and the black line. The
// helper kits of those effects bring them into their own namespaces, so every
// effect draws them the same way.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

#include "effects/EffectContext.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Conversion.h"
#include "platform/numbers/Random.h"

namespace effects::kit {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kPhi = 1.618033988749895;

// Loops whose number of steps follows the level (the steps i <= v of a
// spiral, the vertices of a wheel, a curve's points) run for levels up to
// this bound, ten times the loudest level a meter gives: a broken meter's
// enormous, infinite or NaN level must neither hang the paint nor ask for
// gigabytes. Levels up to the bound draw every step.
inline constexpr double kMaxLoopLevel = 1000;

// -1, 0 or 1 by the sign of x (0 for NaN).
inline double Sign(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Sides compare as the program's strings do, ignoring letter case.
inline bool IsSide(std::string_view side, std::string_view name) {
  return std::equal(side.begin(), side.end(), name.begin(), name.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// Sets the pixel at (x, y) through the surface, which converts both
// coordinates with the checked conversion: a position that is not finite,
// beyond the 32-bit range or off the picture sets nothing.
inline void Plot(EffectContext& fx, double x, double y, platform::Color c) {
  fx.surf.SetPixel(x, y, c);
}

// CMY of three whole numbers from lo to hi drawn in the order cyan, magenta,
// yellow.
inline platform::Color DrawCmy(platform::Random& r, int32_t lo, int32_t hi) {
  const int32_t c = r.InRange(lo, hi);
  const int32_t m = r.InRange(lo, hi);
  const int32_t y = r.InRange(lo, hi);
  return platform::CMY(c, m, y);
}

// The random CMY colour kept in `lastColor`: a loud call (v above
// `lastPeek`) draws a fresh one, DrawCmy(randy, lo, hi); a silent call, or a
// bound without a value, keeps the colour of the last loud call. With `peak`
// given, `lastPeek` becomes it afterwards (a peak that grows from the old one
// is formed from `lastPeek` as the call reads it); without, it stays.
inline platform::Color RandomCmy(EffectContext& fx, double v, std::optional<int32_t> lo = 0,
                                 std::optional<int32_t> hi = 1,
                                 std::optional<double> peak = std::nullopt) {
  if (v > fx.lastPeek && lo && hi) fx.lastColor = DrawCmy(fx.randy, *lo, *hi);
  if (peak) fx.lastPeek = *peak;
  return fx.lastColor;
}

// `masterColor` with each of red, green and blue moved by its own
// InRange(-k, k), drawn in that order; the sums are whole numbers (formed as
// reals, so no k can overflow them) and parts out of range are clamped by RGB.
inline platform::Color JitteredMaster(EffectContext& fx, int32_t k) {
  const platform::Color base = fx.masterColor;
  const int32_t red = fx.randy.InRange(-k, k);
  const int32_t green = fx.randy.InRange(-k, k);
  const int32_t blue = fx.randy.InRange(-k, k);
  return platform::RGB(static_cast<double>(base.red) + red, static_cast<double>(base.green) + green,
                       static_cast<double>(base.blue) + blue);
}

// Half a side of the picture made whole (0 where it has no value), used as a
// real centre coordinate.
inline double HalfWhole(int32_t side) { return platform::Int32Or(side / 2.0, 0); }

// A black line from (x1, y1) to (x2, y2); it leaves the fore colour black.
inline void BlackLine(platform::Graphics& g, double x1, double y1, double x2, double y2) {
  g.SetForeColor(platform::Color());
  g.DrawLine(x1, y1, x2, y2);
}

}  // namespace effects::kit
