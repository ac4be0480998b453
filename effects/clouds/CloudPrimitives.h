#pragma once
// Small pieces that the point-cloud and trace effects share: the colour
// idioms drawn from the level and the random generators and single-precision
// rounding, with the pieces common to all effect kits (effects/EffectKit.h).
// Their random CMY colour draws from 0 to 1 and sets the peak to the level:
// RandomCmy(fx, v, 0, 1, v).

#include <cstdint>
#include <limits>

#include "effects/EffectContext.h"
#include "effects/EffectKit.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Conversion.h"

namespace platform {
class Random;
}

namespace effects::clouds {

using kit::BlackLine;
using kit::DrawCmy;
using kit::JitteredMaster;
using kit::kPhi;
using kit::kPi;
using kit::Plot;
using kit::RandomCmy;
using kit::Sign;

// The seed that the fixed-palette effects restart their generator with.
inline constexpr double kPaletteSeed = 0.17327;

// The level moved by a whole number from -15 to 15 and held within 0 to 100:
// Max(0, Min(v + Round(Rnd * 30 - 15), 100)), one draw of the global Rnd.
// Colours come from it; geometry always uses the level itself.
double JitteredLevel(double v);

// HSV of three Gaussian draws in the order hue, saturation, value.
platform::Color GaussianHsv(platform::Random& r);

// A real held in single precision (rounded to the nearest float); values
// beyond the float range become infinite instead of overflowing the
// conversion. It widens back to double exactly where it is used.
inline float Single(double x) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (x > kMax) return std::numeric_limits<float>::infinity();
  if (x < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(x);
}

// The whole number the program makes of a colour part, 0 where it has none.
inline double Whole(double x) { return platform::Int32Or(x, 0); }

// The factors of a trace's offset that depend on the step number i alone
// (i in radians, sin(i)^2 and Sign(i)^2 formed with the power function).
struct TraceFactors {
  double sinSquaredSin;   // sin(i)^2 * sin(i)
  double sinSquaredTan;   // sin(i)^2 * tan(i)
  double sinSquaredSign;  // sin(i)^2 * Sign(i)
  double signSquaredSin;  // Sign(i)^2 * sin(i)
};
// The factors for i = 0 to `last`, worked out once and kept (per thread);
// nothing for a negative `last`.
const TraceFactors* TraceFactorsUpTo(int32_t last);

}  // namespace effects::clouds
