#pragma once
// The pieces of all effect kits (effects/EffectKit.h) that the figure effects
// of the first half of the table use, brought into their namespace: the
// constants, the loop ceiling, the sign and side tests, the pixel setter and
// the random CMY and jittered master colours.

#include "effects/EffectKit.h"

namespace effects::figures {

using kit::IsSide;
using kit::JitteredMaster;
using kit::kMaxLoopLevel;
using kit::kPi;
using kit::Plot;
using kit::RandomCmy;
using kit::Sign;

}  // namespace effects::figures
