#pragma once
// Small pieces shared by the figure and curve effects: the constants, the
// colour rules, the side test and the bounds of level-driven loops.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "effects/EffectContext.h"
#include "platform/Color.h"
#include "platform/Conversion.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/RGBSurface.h"

namespace effects::curves {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kPhi = 1.618033988749895;

// Loops whose length follows the level run for levels up to this bound (ten
// times the loudest level a meter gives); a larger level, an infinite one or
// NaN draws none of them, so a broken meter cannot stall a paint.
inline constexpr double kMaxLoopLevel = 1000;

// Whether `bound` can drive a loop of about `bound` steps.
inline bool LoopableLevel(double bound) { return std::abs(bound) <= kMaxLoopLevel; }

// Sides compare as the program's strings do, ignoring letter case.
inline bool IsSide(std::string_view side, std::string_view name) {
  return std::equal(side.begin(), side.end(), name.begin(), name.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Three whole numbers from lo to hi drawn in the order cyan, magenta, yellow.
inline platform::Color DrawCmy(platform::Random& r, int32_t lo, int32_t hi) {
  const int32_t c = r.InRange(lo, hi);
  const int32_t m = r.InRange(lo, hi);
  const int32_t y = r.InRange(lo, hi);
  return platform::CMY(c, m, y);
}

// The random CMY colour: when v is above LastPeek, LastColor becomes a colour
// drawn from lo to hi. A bound without a value keeps the last colour. The
// caller then writes LastPeek as its own rule says.
inline platform::Color RandomCmy(EffectContext& fx, double v, std::optional<int32_t> lo,
                                 std::optional<int32_t> hi) {
  if (v > fx.lastPeek && lo && hi) fx.lastColor = DrawCmy(fx.randy, *lo, *hi);
  return fx.lastColor;
}

// The lower colour bound most effects use: v / 100 made whole.
inline std::optional<int32_t> LevelFloor(double v) { return platform::TryInt32(v / 100); }

// MasterColor with each component moved by its own draw from -255 to 255, in
// the order red, green, blue.
inline platform::Color JitteredMaster(EffectContext& fx) {
  const platform::Color m = fx.masterColor;
  const double red = m.red + fx.randy.InRange(-255, 255);
  const double green = m.green + fx.randy.InRange(-255, 255);
  const double blue = m.blue + fx.randy.InRange(-255, 255);
  return platform::RGB(red, green, blue);
}

// -1, 0 or 1 (0 for NaN).
inline double Sign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// One pixel at a real position, made whole coordinate by coordinate; a
// position without a value draws nothing.
inline void Plot(EffectContext& fx, double x, double y, platform::Color c) {
  fx.surf.SetPixel(x, y, c);
}

}  // namespace effects::curves
