#include "effects/UnlistedEffects.h"

namespace effects {

std::span<const UnlistedEffect> UnlistedCurveEffects() { return {}; }

}  // namespace effects
