#include "effects/UnlistedEffects.h"

namespace effects {

std::span<const UnlistedEffect> UnlistedCloudEffects() { return {}; }

}  // namespace effects
