/*
 * Joins the three family lists of unlisted effects into one vector, and runs any unlisted effect
 * through RunEffect by wrapping it as a table entry.
 */
#include "effects/UnlistedEffects.h"

namespace effects {

std::vector<UnlistedEffect> AllUnlistedEffects() {
  std::vector<UnlistedEffect> all;
  for (auto list : {UnlistedFigureEffects(), UnlistedCurveEffects(), UnlistedCloudEffects()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

// The method name serves as both display name and function name, the family is always "unlisted"
// and drawsAtReset keeps its default false.
EffectEntry AsTableEntry(const UnlistedEffect& effect, int32_t number) {
  return EffectEntry{number,        effect.function, effect.function, effect.level,
                     effect.takesBand, effect.stereo, effect.skip,     "unlisted",
                     effect.draw,   effect.wipe};
}

void RunUnlistedEffect(const UnlistedEffect& effect, EffectContext& fx, double meterLevel,
                       int32_t& band, std::string_view side) {
  // The same level conversion, call and skip as a table entry of that form.
  RunEffect(AsTableEntry(effect, 0), fx, meterLevel, band, side);
}

}  // namespace effects
