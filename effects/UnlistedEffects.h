#pragma once
// The effects that no table entry dispatches: methods of the effect families
// that the panel never calls, kept so that tests, the sanitizer render and
// the contact sheet can reach them. Each family registers its own in the
// list of its folder; AllUnlistedEffects() joins them.

#include <span>
#include <string_view>
#include <vector>

#include "effects/EffectTable.h"

namespace effects {

struct UnlistedEffect {
  std::string_view function;  // the method's name, e.g. "DrawPixelCommet"
  LevelForm level;            // how it takes the level, as a table entry would
  bool takesBand;
  bool stereo;
  EffectDraw draw;
  // The band skip its own family gives it, applied as the dispatcher would
  // if it were a table entry (the pictures and the bench call them so).
  BandSkip skip = {};
  // Whether its calls wipe the whole picture, as for a table entry.
  WipeRule wipe = WipeRule::kNever;
};

// The unlisted effects of the figure families of the first effect table half
// (polygons, pixel spirals, power grids, pentagons, spirals).
std::span<const UnlistedEffect> UnlistedFigureEffects();
// The unlisted effects of the second figure half (spiral stretches, mirrored
// pixels, particles, grids, shapes, lightning, polygons, curves, orbit dots).
std::span<const UnlistedEffect> UnlistedCurveEffects();
// The unlisted point-cloud and trace effects.
std::span<const UnlistedEffect> UnlistedCloudEffects();

// All of them, in the order above.
std::vector<UnlistedEffect> AllUnlistedEffects();

// The effect as a table entry numbered `number`, for the dispatcher.
EffectEntry AsTableEntry(const UnlistedEffect& effect, int32_t number);

// Calls an unlisted effect with the metering level in its form and then
// applies its band skip to `band`, as RunEffect does for a table entry.
void RunUnlistedEffect(const UnlistedEffect& effect, EffectContext& fx, double meterLevel,
                       int32_t& band, std::string_view side);

}  // namespace effects
