#include "platform/drawing/Color.h"

#include <cmath>

namespace platform {

namespace {

// A real channel value on the 0..255 scale as a byte: NaN is 0, anything
// outside the range is pulled to its nearest end, the rest truncates.
uint8_t ToByte(double x) {
  if (std::isnan(x) || x <= 0.0) return 0;
  if (x >= 255.0) return 255;
  return static_cast<uint8_t>(x);  // in (0, 255): truncation is well defined
}

// A real in 0..1: NaN is 0, the rest clamps.
double Unit(double x) {
  if (std::isnan(x) || x <= 0.0) return 0.0;
  if (x >= 1.0) return 1.0;
  return x;
}

// The fractional turn of a hue: any finite real lands in [0, 1); NaN and the
// infinities have no meaningful angle and count as 0 (red).
double WrapHue(double h) {
  if (!std::isfinite(h)) return 0.0;
  double w = h - std::floor(h);
  // A tiny negative hue gives 1 - epsilon, which can round to exactly 1.
  if (w >= 1.0) w = 0.0;
  return w;
}

}  // namespace

Color RGB(double r, double g, double b) { return Color(ToByte(r), ToByte(g), ToByte(b)); }

Color CMY(double c, double m, double y) {
  // Subtractive: full cyan takes all the red away, and so on. A NaN component
  // counts as 0 ink, the same as RGB's NaN-as-0 rule applied to the ink.
  auto channel = [](double ink) { return ToByte(255.0 * (1.0 - (std::isnan(ink) ? 0.0 : ink))); };
  return Color(channel(c), channel(m), channel(y));
}

Color HSV(double h, double s, double v) {
  const double hue = WrapHue(h);
  const double sat = Unit(s);
  const double val = Unit(v);

  // Six sectors of the colour wheel, each 60 degrees wide.
  const double scaled = hue * 6.0;
  const int sector = static_cast<int>(scaled);  // 0..5, since hue < 1
  const double f = scaled - sector;
  const double p = val * (1.0 - sat);
  const double q = val * (1.0 - sat * f);
  const double t = val * (1.0 - sat * (1.0 - f));

  double r = 0.0, g = 0.0, b = 0.0;
  switch (sector) {
    case 0: r = val; g = t;   b = p;   break;
    case 1: r = q;   g = val; b = p;   break;
    case 2: r = p;   g = val; b = t;   break;
    case 3: r = p;   g = q;   b = val; break;
    case 4: r = t;   g = p;   b = val; break;
    default: r = val; g = p;  b = q;   break;
  }
  return RGB(r * 255.0, g * 255.0, b * 255.0);
}

}  // namespace platform
