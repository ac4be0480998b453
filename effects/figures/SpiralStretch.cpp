#include "effects/figures/SpiralStretch.h"

#include <cmath>

#include "effects/figures/CurveKit.h"
#include "platform/numbers/Conversion.h"

namespace effects {

namespace {

using curves::kPhi;
using curves::kPi;

// One centred member: how n is formed, how LastPeek moves, the angle of a
// point and whether its mirror image through the centre is set too.
struct SpiralMember {
  double k, d;     // n = sqrt(0.6) k + v / d
  bool addsPeek;   // LastPeek += v; otherwise LastPeek = 2 v
  double (*angle)(double t);
  bool mirrored;
};

// clang-format off
//                                     k     d     adds  angle                                                    mirrored
constexpr SpiralMember kTimeMachine{kPi,  1000, false, [](double t) { return kPi * t; },                          false};
const SpiralMember kWhirlWind      {kPi,  1000, false, [](double t) { return std::pow(kPi, 2) * t; },             false};
constexpr SpiralMember kNeonDisk   {kPhi, 5,    true,  [](double t) { return std::sqrt(kPhi * t); },              true};
// clang-format on

// The call's colour: a fresh one of the eight whole-component CMY colours
// when v is above LastPeek; then LastPeek moves by the member's rule.
platform::Color StretchColour(EffectContext& fx, double v, bool addsPeek) {
  return curves::RandomCmy(fx, v, 0, 1, addsPeek ? fx.lastPeek + v : 2 * v);
}

void DrawCentredMember(EffectContext& fx, double v, const SpiralMember& m) {
  if (v == 0) return;
  const platform::Color c = StretchColour(fx, v, m.addsPeek);
  const double cx = fx.g.Width() / 2.0, cy = fx.g.Height() / 2.0;
  const auto n = StretchDivisor(v, m.k, m.d);
  if (!n) return;
  WalkStretch(v, *n, [&](double t, double r) {
    const double angle = m.angle(t);
    const double dx = r * std::atan(std::cos(angle) / *n);
    const double dy = r * std::atan(std::sin(angle) / *n);
    curves::Plot(fx, cx + dx, cy + dy, c);
    if (m.mirrored) curves::Plot(fx, cx - dx, cy - dy, c);
  });
}

}  // namespace

std::optional<int32_t> StretchDivisor(double v, double k, double d) {
  return platform::TryInt32(std::sqrt(0.6) * k + v / d);
}

void DrawTimeMachine(EffectContext& fx, double v) { DrawCentredMember(fx, v, kTimeMachine); }
void DrawWhirlWind(EffectContext& fx, double v) { DrawCentredMember(fx, v, kWhirlWind); }
void DrawNeonDisk(EffectContext& fx, double v) { DrawCentredMember(fx, v, kNeonDisk); }

void DrawWarpSpeed(EffectContext& fx, int32_t v) {
  if (v == 0) return;
  const platform::Color c = StretchColour(fx, v, false);
  const double cx = fx.g.Width() / 2.0, cy = fx.g.Height() / 2.0;
  const auto n = StretchDivisor(v, kPhi, 5);
  if (!n || !curves::LoopableLevel(v)) return;
  const int32_t tenN = 10 * *n;  // formed whole before the division
  for (int32_t i = 0; i <= v; ++i) {
    const double t = kSpiralB * i + static_cast<double>(v) / tenN;
    const double r = 1 + kSpiralB * t;
    curves::Plot(fx, cx + r * std::cos(t) * *n / 2, cy + r * std::sin(t) * *n / 2, c);
  }
}

}  // namespace effects
