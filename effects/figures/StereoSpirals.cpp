#include "effects/figures/StereoSpirals.h"

#include <cmath>

#include "effects/figures/CurveKit.h"
#include "effects/figures/SpiralStretch.h"

namespace effects {

namespace {

using curves::kPhi;
using curves::kPi;
using platform::Color;

// The frame of one call: the call's colour, the centre, n and the side.
struct StereoCall {
  Color colour;
  double cx, cy;
  int32_t n;
  bool right, left;
};

// Steps 1 to 4 of the stretch: nothing for a silent band, the call's colour
// (LastPeek doubled, or raised by v), the centre and n.
std::optional<StereoCall> Begin(EffectContext& fx, double v, std::string_view side, double k,
                                double d, bool addsPeek) {
  if (v == 0) return std::nullopt;
  const Color c = curves::RandomCmy(fx, v, 0, 1, addsPeek ? fx.lastPeek + v : 2 * v);
  const auto n = StretchDivisor(v, k, d);
  if (!n) return std::nullopt;
  return StereoCall{c, fx.g.Width() / 2.0, fx.g.Height() / 2.0, *n,
                    curves::IsSide(side, "right"), curves::IsSide(side, "left")};
}

// The right side's pixel at (cx + dx, cy + dy), the left side's at its twin.
void Half(EffectContext& fx, const StereoCall& s, double dx, double dy, Color left) {
  if (s.right) curves::Plot(fx, s.cx + dx, s.cy + dy, s.colour);
  if (s.left) curves::Plot(fx, s.cx - dx, s.cy - dy, left);
}

}  // namespace

void DrawXWings(EffectContext& fx, double v, std::string_view side) {
  const auto s = Begin(fx, v, side, kPi, 1000, false);
  if (!s) return;
  WalkStretch(v, s->n, [&](double t, double r) {
    const double c = std::cos(std::sin(kPi * t)), sn = std::sin(std::cos(kPi * t));
    if (s->right) {
      curves::Plot(fx, s->cx + r * c / s->n, s->cy + r * sn / s->n, s->colour);
      curves::Plot(fx, s->cx + r * sn / s->n, s->cy + r * c / s->n, s->colour);
    }
    if (s->left) {
      curves::Plot(fx, s->cx - r * c / s->n, s->cy - r * sn / s->n, s->colour);
      curves::Plot(fx, s->cx - r * sn / s->n, s->cy - r * c / s->n, s->colour);
    }
  });
}

void DrawSuperNova(EffectContext& fx, double v, std::string_view side) {
  const auto s = Begin(fx, v, side, kPi, 1000, false);
  if (!s) return;
  WalkStretch(v, s->n, [&](double t, double r) {
    const double p = std::cos(kPi * std::sin(t)), q = std::sin(kPi * std::cos(t));
    Half(fx, *s, r * p / s->n, r * q / s->n, s->colour);
  });
}

void DrawBuzzSaw(EffectContext& fx, double v, std::string_view side) {
  const auto s = Begin(fx, v, side, kPhi, 5, true);
  if (!s) return;
  const int32_t k = platform::Int32Or(v / 100, 1);  // v is finite here, and small
  const double phi2 = std::pow(kPhi, 2);
  WalkStretch(v, s->n, [&](double t, double r) {
    const double dx = r * std::atan(std::cos(phi2 * t) / s->n);
    const double dy = r * std::atan(std::sin(phi2 * t) / s->n);
    // Each left pixel draws a colour of its own, stored nowhere.
    const Color left = s->left ? curves::DrawCmy(fx.randy, k, 1) : s->colour;
    Half(fx, *s, dx, dy, left);
  });
}

}  // namespace effects
