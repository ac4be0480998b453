#include "effects/clouds/Pinwheel.h"

#include <cmath>

#include "effects/clouds/CloudPrimitives.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"

namespace effects {

using clouds::JitteredLevel;
using clouds::kPi;
using clouds::Plot;
using clouds::RandomCmy;
using clouds::Single;
using clouds::Whole;

void DrawPinWheel(EffectContext& fx, double v) {
  const int32_t w = fx.g.Width(), h = fx.g.Height();
  const double cx = w / 2.0, cy = h / 2.0;
  RandomCmy(fx, v, 0, 1, v);  // kept for later effects; the pixels have their own colour
  const double lvl = JitteredLevel(v);
  const platform::Color colour =
      platform::RGB(Whole(255 - lvl * 3.5), Whole(255 - lvl * 2), Whole(255 - lvl * 1.07));
  const int64_t count = 80 * (int64_t{w} + h);
  const double n = static_cast<double>(count);
  for (int64_t o = 1; o <= count; o += 125) {
    const float th = Single((static_cast<double>(2 * o) * kPi) / (n / 40));
    const double quotient = static_cast<double>(40 * o) / (n * v);
    const float r1 = Single(quotient);
    const float r2 = Single(1 - quotient);
    // The angle and the radii are held in single precision but widened
    // where they are used: the trigonometry, products and sums are double.
    const double cosine = std::cos(double{th}), sine = std::sin(double{th});
    Plot(fx, cx * (1 + double{r1} * cosine), cy * (1 + double{r1} * sine), colour);
    Plot(fx, cx * (1 + double{r2} * cosine), cy * (1 + double{r2} * sine), colour);
  }
}

}  // namespace effects
