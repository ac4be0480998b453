#include "effects/clouds/SeismicTrace.h"

#include <cmath>

#include "effects/clouds/CloudPrimitives.h"
#include "platform/Color.h"
#include "platform/Graphics.h"

namespace effects {

using clouds::JitteredLevel;
using clouds::Plot;
using clouds::RandomCmy;
using clouds::TraceFactors;
using clouds::TraceFactorsUpTo;
using clouds::Whole;

void DrawSeismicWave2(EffectContext& fx, double v) {
  const double ym = Whole(fx.g.Height() / 2.0);
  RandomCmy(fx, v);  // kept for later effects; the trace has its own colour
  const double lvl = JitteredLevel(v);
  const platform::Color colour =
      platform::RGB(Whole(255 - lvl * 2.5), Whole(255 - lvl * 2), Whole(255 - lvl * 1.07));
  // The width is read again for every step, as the loop's test.
  const TraceFactors* k = TraceFactorsUpTo(fx.g.Width());
  for (int32_t i = 0; i <= fx.g.Width(); i += 2) {
    const double y = ym - k[i].sinSquaredSin * v;
    Plot(fx, fx.g.Width() - i, y, colour);
  }
}

void DrawFeather2(EffectContext& fx, double v) {
  const double ym = Whole(fx.g.Height() / 2.0);
  const platform::Color colour = platform::HSV(v / 100, v / 100, v / 100);
  const TraceFactors* k = TraceFactorsUpTo(fx.g.Width());
  for (int32_t i = 0; i <= fx.g.Width(); ++i) {
    const double y = ym + k[i].sinSquaredSin * v;
    Plot(fx, std::tan(v) + i, y, colour);
  }
}

}  // namespace effects
