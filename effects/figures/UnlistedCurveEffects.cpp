/*
 * Builds a fixed table of twelve unlisted effects, each a drawing routine that takes only a real
 * level, and hands it out. Every entry uses the Real adapter, which puts the routine into the
 * table's calling form. UnlistedCurveEffects returns the table as a span over static storage.
 */
#include <array>

#include "effects/UnlistedEffects.h"
#include "effects/figures/GridMembers.h"
#include "effects/figures/OrbitDots.h"
#include "effects/figures/PlainShapes.h"
#include "effects/figures/PolygonWheels.h"
#include "effects/figures/SpiralStretch.h"
#include "effects/figures/SquareRootCurves.h"

namespace effects {

namespace {

// Each routine gets its own instance of this adapter, so every entry holds a plain function of the
// shared form; only c.level reaches the routine.
template <void (*Draw)(EffectContext&, double)>
void Real(EffectContext& fx, const EffectCall& c) { Draw(fx, c.level); }

// clang-format off
constexpr std::array<UnlistedEffect, 12> kUnlisted{{
    {"DrawWhirlWind", LevelForm::kReal, false, false, Real<DrawWhirlWind>},
    {"DrawNuclearAtom", LevelForm::kReal, false, false, Real<DrawNuclearAtom>},
    {"DrawConfetti", LevelForm::kReal, false, false, Real<DrawConfetti>},
    {"_DrawORB", LevelForm::kReal, false, false, Real<DrawORB>},
    {"DrawRockCircles3", LevelForm::kReal, false, false, Real<DrawRockCircles3>, {},
     WipeRule::kUnlessSilent},
    {"DrawFerris4", LevelForm::kReal, false, false, Real<DrawFerris4>},
    {"DrawSignWave", LevelForm::kReal, false, false, Real<DrawSignWave>},
    {"DrawExplosiveWave2", LevelForm::kReal, false, false, Real<DrawExplosiveWave2>},
    {"DrawVolcano", LevelForm::kReal, false, false, Real<DrawVolcano>},
    {"DrawPowerBlast", LevelForm::kReal, false, false, Real<DrawPowerBlast>},
    {"DrawNinjaStar2", LevelForm::kReal, false, false, Real<DrawNinjaStar2>},
    {"DrawSpeedMeter", LevelForm::kReal, false, false, Real<DrawSpeedMeter>},
}};
// clang-format on

}  // namespace

// The span views a constexpr array with static storage, so callers may keep it for the life of the
// program.
std::span<const UnlistedEffect> UnlistedCurveEffects() { return kUnlisted; }

}  // namespace effects
