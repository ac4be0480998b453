#include "effects/UnlistedEffects.h"

namespace effects {

std::vector<UnlistedEffect> AllUnlistedEffects() {
  std::vector<UnlistedEffect> all;
  for (auto list : {UnlistedFigureEffects(), UnlistedCurveEffects(), UnlistedCloudEffects()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

void RunUnlistedEffect(const UnlistedEffect& effect, EffectContext& fx, double meterLevel,
                       int32_t& band, std::string_view side) {
  // The same level conversion, call and skip as a table entry of that form.
  const EffectEntry asEntry{0, effect.function, effect.function, effect.level, effect.takesBand,
                            effect.stereo, effect.skip, "unlisted", effect.draw};
  RunEffect(asEntry, fx, meterLevel, band, side);
}

}  // namespace effects
