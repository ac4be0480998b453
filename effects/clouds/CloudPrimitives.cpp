/*
 * Builds the shared cloud pieces: the jittered level, a Gaussian HSV colour and a per-thread cache
 * of trace factors that grows on demand.
 */
#include "effects/clouds/CloudPrimitives.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Conversion.h"
#include "platform/numbers/Random.h"

namespace effects::clouds {

using platform::Color;

double JitteredLevel(double v) {
  // Example: v 95 with a shift of +12 gives 107, held at 100.
  const double shift = platform::Round(platform::Rnd() * 30 - 15);
  return std::max(0.0, std::min(v + shift, 100.0));
}

Color GaussianHsv(platform::Random& r) {
  const double h = r.Gaussian();
  const double s = r.Gaussian();
  const double v = r.Gaussian();
  return platform::HSV(h, s, v);
}

const TraceFactors* TraceFactorsUpTo(int32_t last) {
  thread_local std::vector<TraceFactors> factors;
  // Starts at the size already cached, so each i is worked out once per thread; a negative last
  // adds nothing.
  for (int64_t i = static_cast<int64_t>(factors.size()); i <= last; ++i) {
    const double s = std::sin(static_cast<double>(i));
    const double sign = Sign(static_cast<double>(i));
    const double s2 = std::pow(s, 2);
    factors.push_back(
        {s2 * s, s2 * std::tan(static_cast<double>(i)), s2 * sign, std::pow(sign, 2) * s});
  }
  // A later call with a larger last can reallocate, so callers must not keep the pointer across
  // calls.
  return factors.data();
}

}  // namespace effects::clouds
