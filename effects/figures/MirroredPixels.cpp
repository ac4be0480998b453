#include "effects/figures/MirroredPixels.h"

#include <cmath>

#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using platform::Color;

// The three offsets of step i.
struct Offsets {
  double a, p, q;
};

// The steps i = 0, 1, ... while i is not above `bound`, each setting the
// eight mirror images of (a + p, q - a) and (p - a, q + a) in `c`.
template <class MakeOffsets>
void EightfoldSteps(EffectContext& fx, double bound, Color c, MakeOffsets&& offsets) {
  if (!curves::LoopableLevel(bound)) return;
  const double cx = fx.g.Width() / 2.0, cy = fx.g.Height() / 2.0;
  for (int32_t i = 0; i <= bound; ++i) {
    const auto [a, p, q] = offsets(i, cx, cy);
    curves::Plot(fx, cx + a + p, cy + q - a, c);
    curves::Plot(fx, cx + a - p, cy + q + a, c);
    curves::Plot(fx, cx + p + a, cy + a - q, c);
    curves::Plot(fx, cx + p - a, cy + a + q, c);
    curves::Plot(fx, cx - a + p, cy - q - a, c);
    curves::Plot(fx, cx - a - p, cy - q + a, c);
    curves::Plot(fx, cx - p + a, cy - a - q, c);
    curves::Plot(fx, cx - p - a, cy - a + q, c);
  }
}

}  // namespace

void DrawSnowFlake(EffectContext& fx, double v) {
  if (!(v > 0)) return;
  const Color c = curves::RandomCmy(fx, v, curves::LevelFloor(v), 1, v + v);
  EightfoldSteps(fx, v, c, [v](int32_t i, double cx, double cy) {
    return Offsets{std::sqrt(v * i), std::sqrt(cx * i), std::sqrt(cy * i)};
  });
}

void DrawStarLight(EffectContext& fx, double v) {
  const Color c = curves::RandomCmy(fx, v, curves::LevelFloor(v), 1, fx.lastPeek + v);
  const int32_t x = fx.randy.InRange(0, fx.g.Width());
  const int32_t y = fx.randy.InRange(0, fx.g.Height());
  curves::Plot(fx, x, y, Color::FromHex(0xFFFFFF));
  EightfoldSteps(fx, v - v / 2, c, [v](int32_t i, double cx, double cy) {
    return Offsets{std::tan(v * i), std::tan(cx * i), std::tan(cy * i)};
  });
}

}  // namespace effects
