#include "effects/figures/PixelSpirals.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using figures::JitteredMaster;
using platform::Color;

// The running-sum spiral about (cx, cy): each step adds t / 100 to S and
// sets the pixel (cx - X(t) S, cy + Y(t) S).
//
// |S| never shrinks from step to step (every t of a call has the sign of v),
// so once |S| reaches `farSum` no later step can land on the picture: the
// member's X and Y terms put one of the two offsets at least |S| / `spread`
// away. Those steps skip their arithmetic and pixel; what they draw from
// the generator they still draw, so the sequence stays the same.
struct RunningSpiral {
  RunningSpiral(const platform::Graphics& g, double cx, double cy, double spread) : cx(cx), cy(cy) {
    const double w = g.Width(), h = g.Height();
    // A coordinate lands on the picture only while its offset from the
    // centre is below these reaches.
    const double reach = std::max({cx + 1, w - cx, cy + 1, h - cy});
    farSum = spread * reach * 1.0001;
  }

  // Adds the step of angle t to S; true while the step can still be seen.
  bool Advance(double t) {
    sum = sum + t * 0.01;
    return !(std::fabs(sum) >= farSum);
  }

  template <typename X, typename Y>
  void Pixel(EffectContext& fx, double t, X xTerm, Y yTerm, Color c) const {
    figures::Plot(fx, cx - xTerm(t) * sum, cy + yTerm(t) * sum, c);
  }

  double cx, cy;
  double sum = 0;
  double farSum;
};

// One of |sin t| and |cos t| is at least 1 / sqrt(2).
constexpr double kSinCosSpread = 1.4142135623730951;

double Sin(double t) { return std::sin(t); }
double Cos(double t) { return std::cos(t); }

// The three draws of a jittered colour that is not needed.
void SkipJitter(EffectContext& fx, int32_t k) {
  for (int i = 0; i < 3; ++i) fx.randy.InRange(-k, k);
}

}  // namespace

void DrawPixelSpace(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  const Color c = JitteredMaster(fx, 255);
  RunningSpiral spiral(fx.g, w / 2, h / 2, kSinCosSpread);
  for (double d = 1; d <= w; d += 1) {
    const double t = d * v;
    if (!spiral.Advance(t)) break;
    spiral.Pixel(fx, t, Sin, Cos, c);
  }
}

void DrawPixelStarBurst(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  RunningSpiral spiral(fx.g, w / 2, h / 2, kSinCosSpread);
  // The inner counter only counts: each outer step is one ray.
  for (double a = 1; a <= w; a += 18) {
    for (double b = 1; b <= h; b += 18) {
      const double t = a * v;
      if (!spiral.Advance(t)) {
        SkipJitter(fx, 200);
        fx.g.SetUseOldRenderer(true);
        continue;
      }
      const Color c = JitteredMaster(fx, 200);
      fx.g.SetUseOldRenderer(true);
      spiral.Pixel(fx, t, Sin, Cos, c);
    }
  }
}

void DrawPixelChristmasTree(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  // Y is Sign(t), 1 in size for every step of a call with v != 0.
  RunningSpiral spiral(fx.g, w / 2, h / 2 - 75, 1);
  for (double d = 1; d <= w; d += 1) {
    const double t = d * v;
    if (!spiral.Advance(t)) {
      SkipJitter(fx, 255);
      continue;
    }
    spiral.Pixel(fx, t, Sin, figures::Sign, JitteredMaster(fx, 255));
  }
  DrawPixelStar(fx, v);
}

void DrawPixelStar(EffectContext& fx, double v) {
  if (v == 0) return;
  const double w = fx.g.Width(), h = fx.g.Height();
  RunningSpiral spiral(fx.g, w / 2, h / 2 - 85, kSinCosSpread);
  for (double a = 1; a <= 6; a += 1) {
    for (double b = 1; b <= 6; b += 1) {
      // Component 256 is clamped: white.
      const Color c =
          fx.randy.InRange(0, 1) == 0 ? platform::RGB(255, 255, 180) : platform::RGB(256, 256, 256);
      const double t = a * v;
      if (spiral.Advance(t)) spiral.Pixel(fx, t, Sin, Cos, c);
    }
  }
}

void DrawPixelCommet(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  // From v = 1 on, Sqrt(t) is at least 1 for every step; below that no step
  // is known to be out of sight.
  const double spread = v >= 1 ? 1 : std::numeric_limits<double>::infinity();
  RunningSpiral spiral(fx.g, w / 2, h / 2, spread);
  // The square root of a negative angle has no value: that pixel is not set.
  const auto root = [](double t) { return std::sqrt(t); };
  for (double d = 1; d <= w; d += 1) {
    const double t = d * v;
    if (!spiral.Advance(t)) {
      SkipJitter(fx, 255);
      continue;
    }
    spiral.Pixel(fx, t, root, Cos, JitteredMaster(fx, 255));
  }
}

}  // namespace effects
