#pragma once
// Stereo effects on the spiral stretch: the right channel sets a figure's
// pixels at the centre plus an offset, the left channel its twins at the
// centre minus the offset, so equal channels give point symmetry.

#include <string_view>

#include "effects/EffectContext.h"

namespace effects {

// 38 "X Wings": two pixels per step, from cos(sin(pi t)) and sin(cos(pi t)).
void DrawXWings(EffectContext& fx, double v, std::string_view side);
// 39 "Super Nova": one pixel per step, from cos(pi sin t) and sin(pi cos t).
void DrawSuperNova(EffectContext& fx, double v, std::string_view side);
// 49 "Buzzsaw": twelve teeth on a ring; every left pixel has a colour of its own.
void DrawBuzzSaw(EffectContext& fx, double v, std::string_view side);

}  // namespace effects
