#include "effects/UnlistedEffects.h"

namespace effects {

std::vector<UnlistedEffect> AllUnlistedEffects() {
  std::vector<UnlistedEffect> all;
  for (auto list : {UnlistedFigureEffects(), UnlistedCurveEffects(), UnlistedCloudEffects()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

void RunUnlistedEffect(const UnlistedEffect& effect, EffectContext& fx, double meterLevel,
                       int32_t band, std::string_view side) {
  if (effect.draw == nullptr) return;
  // The same level conversion as a table entry of that form.
  const EffectEntry asEntry{0, effect.function, effect.function, effect.level, effect.takesBand,
                            effect.stereo, {}, "unlisted", effect.draw};
  const std::optional<double> level = EffectLevel(asEntry, meterLevel);
  if (!level) return;
  effect.draw(fx, EffectCall{*level, band, effect.stereo ? side : std::string_view()});
}

}  // namespace effects
