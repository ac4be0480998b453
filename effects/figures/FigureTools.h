#pragma once
// Small pieces the figure effects of the first half of the table share: their
// two colour idioms and the ceiling on loops whose length follows the level,
// and the pieces common to all effect kits (effects/EffectKit.h).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "effects/EffectContext.h"
#include "effects/EffectKit.h"
#include "platform/Color.h"
#include "platform/Conversion.h"
#include "platform/RGBSurface.h"
#include "platform/Random.h"

namespace effects::figures {

using kit::IsSide;
using kit::kPi;
using kit::Plot;
using kit::Sign;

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
  if (level > fx.lastPeek) fx.lastColor = kit::DrawCmy(fx.randy, lo, 1);
  return fx.lastColor;
}

}  // namespace effects::figures
