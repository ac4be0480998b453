#include "effects/UnlistedEffects.h"

namespace effects {

std::span<const UnlistedEffect> UnlistedFigureEffects() { return {}; }

}  // namespace effects
