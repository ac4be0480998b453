#include "effects/UnlistedEffects.h"

#include <array>

#include "effects/figures/ArchimedeanSpirals.h"
#include "effects/figures/PentagonEffects.h"
#include "effects/figures/PixelSpirals.h"
#include "effects/figures/PowerGrids.h"
#include "platform/numbers/Conversion.h"

namespace effects {

namespace {

// The unlisted methods in the table's calling form.
void PixelCommet(EffectContext& fx, const EffectCall& c) { DrawPixelCommet(fx, c.level); }
void Web(EffectContext& fx, const EffectCall& c) { DrawWeb(fx, c.level); }
void DNA(EffectContext& fx, const EffectCall& c) { DrawDNA(fx, c.level); }
void LightRainBG(EffectContext& fx, const EffectCall& c) { DrawLightRainBG(fx, c.level); }
// The integer level has a 32-bit value (RunUnlistedEffect checked it).
void Photon(EffectContext& fx, const EffectCall& c) {
  DrawPhoton(fx, platform::Int32Or(c.level, 0), c.band);
}

// clang-format off
constexpr std::array<UnlistedEffect, 5> kUnlisted{{
    {"DrawPixelCommet", LevelForm::kReal, false, false, PixelCommet},
    {"DrawWeb", LevelForm::kReal, false, false, Web},
    {"DrawDNA", LevelForm::kReal, false, false, DNA},
    {"DrawLightRainBG", LevelForm::kReal, false, false, LightRainBG},
    {"DrawPhoton", LevelForm::kInteger, true, false, Photon},
}};
// clang-format on

}  // namespace

std::span<const UnlistedEffect> UnlistedFigureEffects() { return kUnlisted; }

}  // namespace effects
