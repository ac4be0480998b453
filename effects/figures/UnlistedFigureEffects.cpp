#include "effects/UnlistedEffects.h"

#include <array>

#include "effects/figures/PixelSpirals.h"
#include "effects/figures/PowerGrids.h"

namespace effects {

namespace {

// The unlisted methods in the table's calling form.
void PixelCommet(EffectContext& fx, const EffectCall& c) { DrawPixelCommet(fx, c.level); }
void Web(EffectContext& fx, const EffectCall& c) { DrawWeb(fx, c.level); }

// clang-format off
constexpr std::array<UnlistedEffect, 2> kUnlisted{{
    {"DrawPixelCommet", LevelForm::kReal, false, false, PixelCommet},
    {"DrawWeb", LevelForm::kReal, false, false, Web},
}};
// clang-format on

}  // namespace

std::span<const UnlistedEffect> UnlistedFigureEffects() { return kUnlisted; }

}  // namespace effects
