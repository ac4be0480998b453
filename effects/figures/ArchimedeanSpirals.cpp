#include "effects/figures/ArchimedeanSpirals.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using platform::TryInt32;

constexpr double kB = 1.0009;
// pi sqrt(0.6), the constant part of the scale h.
const double kPiRoot06 = figures::kPi * std::sqrt(0.6);

// A whole-number product of two 32-bit numbers, without a value beyond the
// 32-bit range.
std::optional<int32_t> WholeProduct(int64_t a, int64_t b) {
  return TryInt32(static_cast<double>(a * b));
}

// The columns of the member table.
enum class Guard { kNone, kSilentAtZero };                // draws nothing at level 0
enum class Scale { kNone, kSlow, kFast, kRings };         // h
enum class Offset { kLevel, kOverH, kOverTenH, kRings };  // theta0
enum class Angle { kTheta, kRootTheta };                  // phi
enum class Factor { kOne, kHalfH, kOverH };               // k
enum class Draws { kPixels, kRays };

struct Member {
  Guard guard;
  double a;
  Scale h;
  Offset theta0;
  Angle phi;
  Factor k;
  int32_t s;
  Draws draws;
};

// clang-format off
//  effect           guard                 a  h              theta0             phi                k               s  draws
constexpr Member k24{Guard::kNone,         5, Scale::kNone,  Offset::kLevel,    Angle::kTheta,     Factor::kOne,   1, Draws::kPixels};
constexpr Member k25{Guard::kNone,         5, Scale::kNone,  Offset::kLevel,    Angle::kTheta,     Factor::kOne,   5, Draws::kRays};
constexpr Member k34{Guard::kSilentAtZero, 5, Scale::kNone,  Offset::kLevel,    Angle::kRootTheta, Factor::kOne,   5, Draws::kRays};
constexpr Member k31{Guard::kSilentAtZero, 1, Scale::kSlow,  Offset::kOverH,    Angle::kTheta,     Factor::kHalfH, 1, Draws::kPixels};
constexpr Member k32{Guard::kSilentAtZero, 1, Scale::kFast,  Offset::kOverTenH, Angle::kTheta,     Factor::kHalfH, 1, Draws::kPixels};
constexpr Member k33{Guard::kSilentAtZero, 5, Scale::kRings, Offset::kRings,    Angle::kTheta,     Factor::kOverH, 1, Draws::kPixels};
constexpr Member k35{Guard::kSilentAtZero, 5, Scale::kSlow,  Offset::kRings,    Angle::kTheta,     Factor::kOverH, 1, Draws::kPixels};
// clang-format on

// h: Int32(pi sqrt(0.6) + n / 1000) (slow), Int32(pi sqrt(0.6) + n / 100)
// (fast), Int32((n / pi) sqrt(3 n)) with 3 n a whole product (rings).
std::optional<int32_t> ScaleOf(Scale scale, double level) {
  switch (scale) {
    case Scale::kNone:
      return 0;
    case Scale::kSlow:
      return TryInt32(kPiRoot06 + level / 1000);
    case Scale::kFast:
      return TryInt32(kPiRoot06 + level / 100);
    case Scale::kRings: {
      const auto n = TryInt32(level);
      const auto threeN = n ? WholeProduct(3, *n) : std::nullopt;
      if (!threeN) return std::nullopt;
      return TryInt32((level / figures::kPi) * std::sqrt(static_cast<double>(*threeN)));
    }
  }
  return std::nullopt;
}

// theta0: v, n / h, n / (10 h) with 10 h a whole product, or n h + n with
// n h a whole product.
std::optional<double> OffsetOf(Offset offset, double level, int32_t h) {
  switch (offset) {
    case Offset::kLevel:
      return level;
    case Offset::kOverH:
      return level / h;
    case Offset::kOverTenH:
      if (const auto tenH = WholeProduct(10, h)) return level / *tenH;
      return std::nullopt;
    case Offset::kRings: {
      const auto n = TryInt32(level);
      const auto nh = n ? WholeProduct(*n, h) : std::nullopt;
      if (!nh) return std::nullopt;
      return *nh + level;
    }
  }
  return std::nullopt;
}

// The template: guard, colour, constants, then the steps i = 0, s, 2s ...
// while i is not above the level (nor above the step ceiling).
void Spiral(EffectContext& fx, const Member& m, double level) {
  if (m.guard != Guard::kNone && level == 0) return;
  const platform::Color colour = figures::RandomCmy(fx, level);
  const auto h = ScaleOf(m.h, level);
  if (!h) return;
  const auto theta0 = OffsetOf(m.theta0, level, *h);
  if (!theta0) return;
  platform::Graphics& g = fx.g;
  const double cx = g.Width() / 2.0, cy = g.Height() / 2.0;
  for (int64_t i = 0; i <= level && i <= figures::kMaxLoopLevel; i += m.s) {
    const double theta = kB * static_cast<double>(i) + *theta0;
    const double r = m.a + kB * theta;
    const double phi = m.phi == Angle::kRootTheta ? std::sqrt(theta) : theta;
    double dx = r * std::cos(phi), dy = r * std::sin(phi);
    switch (m.k) {
      case Factor::kOne:
        break;
      case Factor::kHalfH:
        dx = dx * (*h / 2.0), dy = dy * (*h / 2.0);
        break;
      case Factor::kOverH:
        dx = dx / *h, dy = dy / *h;
        break;
    }
    const auto x = TryInt32(cx + dx), y = TryInt32(cy + dy);
    if (m.draws == Draws::kPixels) {
      if (x && y) fx.surf.SetPixel(*x, *y, colour);
    } else {
      g.SetForeColor(colour);
      if (x && y) g.DrawLine(*x, *y, platform::Int32Or(cx, 0), platform::Int32Or(cy, 0));
    }
  }
}

}  // namespace

void DrawArchimedes(EffectContext& fx, double v) { Spiral(fx, k24, v); }
void DrawArchimedesStar(EffectContext& fx, double v) { Spiral(fx, k25, v); }
void DrawDazzel(EffectContext& fx, int32_t n, int32_t) { Spiral(fx, k31, n); }
void DrawSprialStar(EffectContext& fx, int32_t n, int32_t) { Spiral(fx, k32, n); }
void DrawRingsOfRock(EffectContext& fx, int32_t n, int32_t) { Spiral(fx, k33, n); }
void DrawArchimedesSpiral(EffectContext& fx, double v, int32_t) { Spiral(fx, k34, v); }
void DrawPineapple(EffectContext& fx, int32_t n, int32_t) { Spiral(fx, k35, n); }

void DrawPhoton(EffectContext& fx, int32_t n, int32_t) {
  const double level = n;
  const platform::Color colour =
      figures::RandomCmy(fx, level, platform::Int32Or(level / 100, 0));
  const auto h = TryInt32(kPiRoot06 + level / 100);
  if (!h) return;
  platform::Graphics& g = fx.g;
  const double theta = kB * level * *h;
  const double centreX = g.Width() / 2.0 + level / 10, centreY = g.Height() / 2.0 + level / 10;
  const double c = std::cos(theta) * *h / 2, d = std::sin(theta) * *h / 2;
  g.SetForeColor(colour);
  const auto toX = TryInt32(centreX), toY = TryInt32(centreY);
  if (!toX || !toY) return;
  const double out = level + kB * theta, in = level - kB * theta;
  const auto x1 = TryInt32(centreX + out * c), y1 = TryInt32(centreY + out * d);
  if (x1 && y1) g.DrawLine(*x1, *y1, *toX, *toY);
  const auto x2 = TryInt32(centreX - in * c), y2 = TryInt32(centreY - in * d);
  if (x2 && y2) g.DrawLine(*x2, *y2, *toX, *toY);
}

}  // namespace effects
