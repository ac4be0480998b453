#include "effects/UnlistedEffects.h"

#include <array>

#include "effects/figures/PixelSpirals.h"

namespace effects {

namespace {

// The unlisted methods in the table's calling form.
void PixelCommet(EffectContext& fx, const EffectCall& c) { DrawPixelCommet(fx, c.level); }

// clang-format off
constexpr std::array<UnlistedEffect, 1> kUnlisted{{
    {"DrawPixelCommet", LevelForm::kReal, false, false, PixelCommet},
}};
// clang-format on

}  // namespace

std::span<const UnlistedEffect> UnlistedFigureEffects() { return kUnlisted; }

}  // namespace effects
