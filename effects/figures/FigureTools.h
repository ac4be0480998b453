#pragma once
// Small pieces the figure effects of the first half of the table share: their
// two colour idioms, the side test of the stereo effects and the ceiling on
// loops whose length follows the level.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "effects/EffectContext.h"
#include "platform/Color.h"
#include "platform/Conversion.h"
#include "platform/RGBSurface.h"
#include "platform/Random.h"

namespace effects::figures {

inline constexpr double kPi = 3.141592653589793;

// Loops whose number of steps follows the level (the steps i <= v of a
// spiral, the vertices of a wheel) stop after the steps of level 1000, ten
// times full scale: a broken meter's enormous or infinite level must neither
// hang the paint nor ask for gigabytes. Levels up to 1000 draw every step.
inline constexpr double kLevelStepCeiling = 1000;

// The master colour with each component moved by its own whole number from
// -k to k, drawn red, green, blue; the sums are clamped by RGB.
inline platform::Color JitteredMasterColor(EffectContext& fx, int32_t k) {
  const platform::Color m = fx.masterColor;
  const int32_t red = fx.randy.InRange(-k, k);
  const int32_t green = fx.randy.InRange(-k, k);
  const int32_t blue = fx.randy.InRange(-k, k);
  return platform::RGB(static_cast<double>(m.red) + red, static_cast<double>(m.green) + green,
                       static_cast<double>(m.blue) + blue);
}

// A loud call (level above fx.lastPeek) takes a new colour, CMY of three
// whole numbers drawn from lo to 1 (cyan, magenta, yellow), and keeps it in
// fx.lastColor; a silent one reuses the colour of the last loud one.
inline platform::Color RandomCmyColour(EffectContext& fx, double level, int32_t lo = 0) {
  if (level > fx.lastPeek) {
    const int32_t c = fx.randy.InRange(lo, 1);
    const int32_t m = fx.randy.InRange(lo, 1);
    const int32_t y = fx.randy.InRange(lo, 1);
    fx.lastColor = platform::CMY(c, m, y);
  }
  return fx.lastColor;
}

// Sides compare as the program's strings do, ignoring letter case.
inline bool IsSide(std::string_view side, std::string_view name) {
  return std::equal(side.begin(), side.end(), name.begin(), name.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// Sets the pixel at the whole-number position of (x, y); a coordinate
// without a 32-bit value sets nothing (the surface converts and checks).
inline void SetPixelAt(EffectContext& fx, double x, double y, platform::Color c) {
  fx.surf.SetPixel(x, y, c);
}

// -1, 0 or 1 by the sign of x (0 for NaN).
inline double Sign(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

}  // namespace effects::figures
