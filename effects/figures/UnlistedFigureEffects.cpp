#include "effects/UnlistedEffects.h"

#include <array>

#include "effects/figures/PentagonEffects.h"
#include "effects/figures/PixelSpirals.h"
#include "effects/figures/PowerGrids.h"

namespace effects {

namespace {

// The unlisted methods in the table's calling form.
void PixelCommet(EffectContext& fx, const EffectCall& c) { DrawPixelCommet(fx, c.level); }
void Web(EffectContext& fx, const EffectCall& c) { DrawWeb(fx, c.level); }
void DNA(EffectContext& fx, const EffectCall& c) { DrawDNA(fx, c.level); }
void LightRainBG(EffectContext& fx, const EffectCall& c) { DrawLightRainBG(fx, c.level); }

// clang-format off
constexpr std::array<UnlistedEffect, 4> kUnlisted{{
    {"DrawPixelCommet", LevelForm::kReal, false, false, PixelCommet},
    {"DrawWeb", LevelForm::kReal, false, false, Web},
    {"DrawDNA", LevelForm::kReal, false, false, DNA},
    {"DrawLightRainBG", LevelForm::kReal, false, false, LightRainBG},
}};
// clang-format on

}  // namespace

std::span<const UnlistedEffect> UnlistedFigureEffects() { return kUnlisted; }

}  // namespace effects
