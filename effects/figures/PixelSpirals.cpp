#include "effects/figures/PixelSpirals.h"

#include <cmath>

#include "effects/figures/FigureTools.h"
#include "platform/Graphics.h"

namespace effects {

namespace {

using figures::JitteredMasterColor;
using platform::Color;

// The running-sum spiral: the point of one step about (cx, cy), with the
// member's X and Y terms of the angle t. `sum` carries S from step to step.
struct RunningSpiral {
  double cx, cy;
  double sum = 0;

  // Adds the step of angle t to S and sets its pixel.
  template <typename X, typename Y>
  void Step(EffectContext& fx, double t, X xTerm, Y yTerm, Color c) {
    sum = sum + t * 0.01;
    figures::SetPixelAt(fx, cx - xTerm(t) * sum, cy + yTerm(t) * sum, c);
  }
};

double Sin(double t) { return std::sin(t); }
double Cos(double t) { return std::cos(t); }

}  // namespace

void DrawPixelSpace(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  const Color c = JitteredMasterColor(fx, 255);
  RunningSpiral spiral{w / 2, h / 2};
  for (double d = 1; d <= w; d += 1) spiral.Step(fx, d * v, Sin, Cos, c);
}

void DrawPixelStarBurst(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  RunningSpiral spiral{w / 2, h / 2};
  // The inner counter only counts: each outer step is one ray.
  for (double a = 1; a <= w; a += 18) {
    for (double b = 1; b <= h; b += 18) {
      const Color c = JitteredMasterColor(fx, 200);
      fx.g.SetUseOldRenderer(true);
      spiral.Step(fx, a * v, Sin, Cos, c);
    }
  }
}

void DrawPixelChristmasTree(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  RunningSpiral spiral{w / 2, h / 2 - 75};
  for (double d = 1; d <= w; d += 1)
    spiral.Step(fx, d * v, Sin, figures::Sign, JitteredMasterColor(fx, 255));
  DrawPixelStar(fx, v);
}

void DrawPixelStar(EffectContext& fx, double v) {
  if (v == 0) return;
  const double w = fx.g.Width(), h = fx.g.Height();
  RunningSpiral spiral{w / 2, h / 2 - 85};
  for (double a = 1; a <= 6; a += 1) {
    for (double b = 1; b <= 6; b += 1) {
      // Component 256 is clamped: white.
      const Color c = fx.randy.InRange(0, 1) == 0 ? platform::RGB(255, 255, 180)
                                                  : platform::RGB(256, 256, 256);
      spiral.Step(fx, a * v, Sin, Cos, c);
    }
  }
}

void DrawPixelCommet(EffectContext& fx, double v) {
  const double w = fx.g.Width(), h = fx.g.Height();
  RunningSpiral spiral{w / 2, h / 2};
  // The square root of a negative angle has no value: that pixel is not set.
  const auto root = [](double t) { return std::sqrt(t); };
  for (double d = 1; d <= w; d += 1)
    spiral.Step(fx, d * v, root, Cos, JitteredMasterColor(fx, 255));
}

}  // namespace effects
