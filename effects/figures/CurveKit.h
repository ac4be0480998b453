#pragma once
// Small pieces shared by the figure and curve effects: the colour rules and
// the bounds of level-driven loops, with the constants, the side test and the
// pixel setter of all effect kits (effects/EffectKit.h).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "effects/EffectContext.h"
#include "effects/EffectKit.h"
#include "platform/Color.h"
#include "platform/Conversion.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "platform/RGBSurface.h"

namespace effects::curves {

using kit::DrawCmy;
using kit::IsSide;
using kit::kPhi;
using kit::kPi;
using kit::Plot;
using kit::Sign;

// Loops whose length follows the level run for levels up to this bound (ten
// times the loudest level a meter gives); a larger level, an infinite one or
// NaN draws none of them, so a broken meter cannot stall a paint.
inline constexpr double kMaxLoopLevel = 1000;

// Whether `bound` can drive a loop of about `bound` steps.
inline bool LoopableLevel(double bound) { return std::abs(bound) <= kMaxLoopLevel; }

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
inline platform::Color JitteredMaster(EffectContext& fx) { return kit::JitteredMaster(fx, 255); }

}  // namespace effects::curves
