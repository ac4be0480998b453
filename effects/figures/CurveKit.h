#pragma once
// Small pieces shared by the figure and curve effects: the level test of
// level-driven loops and the level floor of their colours, with the
// constants, the loop ceiling, the side test, the pixel setter and the
// colours of all effect kits (effects/EffectKit.h).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "effects/EffectContext.h"
#include "effects/EffectKit.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Conversion.h"
#include "platform/numbers/Random.h"

namespace effects::curves {

using kit::DrawCmy;
using kit::IsSide;
using kit::JitteredMaster;
using kit::kMaxLoopLevel;
using kit::kPhi;
using kit::kPi;
using kit::Plot;
using kit::RandomCmy;
using kit::Sign;

// Whether `bound` can drive a loop of about `bound` steps: a level beyond
// kMaxLoopLevel, an infinite one or NaN draws none of the loop.
inline bool LoopableLevel(double bound) { return std::abs(bound) <= kMaxLoopLevel; }

// The lower colour bound most effects use: v / 100 made whole.
inline std::optional<int32_t> LevelFloor(double v) { return platform::TryInt32(v / 100); }

}  // namespace effects::curves
