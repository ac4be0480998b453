/*
 * Lists the cloud effects that have no number as a constant table. Each entry pairs a name with
 * its drawer, wrapped so that the drawer receives only the call's level, and the table is handed
 * out as a read-only span.
 */
#include "effects/UnlistedEffects.h"
#include "effects/clouds/PointClouds.h"
#include "effects/clouds/Traces.h"

namespace effects {

namespace {

// Builds at compile time a wrapper with the table's call form around any drawer that takes a real
// level, so all entries share one signature.
template <void (*Draw)(EffectContext&, double)>
void WithLevel(EffectContext& fx, const EffectCall& c) {
  Draw(fx, c.level);
}

constexpr UnlistedEffect kCloudEffects[] = {
    {"DrawPetals", LevelForm::kReal, false, false, WithLevel<DrawPetals>, {SkipRule::kAdd, 4}},
    {"DrawSpider", LevelForm::kReal, false, false, WithLevel<DrawSpider>},
    {"DrawGeomagnetic3", LevelForm::kReal, false, false, WithLevel<DrawGeomagnetic3>},
    {"DrawGeomagnetic4", LevelForm::kReal, false, false, WithLevel<DrawGeomagnetic4>},
    {"DrawPowerStation1", LevelForm::kReal, false, false, WithLevel<DrawPowerStation1>},
    {"DrawGeoMagnetism", LevelForm::kReal, false, false, WithLevel<DrawGeoMagnetism>, {SkipRule::kAdd, 10}},
    {"DrawFeather2", LevelForm::kReal, false, false, WithLevel<DrawFeather2>},
    {"DrawRift2", LevelForm::kReal, false, false, WithLevel<DrawRift2>},
};

}  // namespace

// The span views the namespace-scope array itself, which lasts for the whole run.
std::span<const UnlistedEffect> UnlistedCloudEffects() { return kCloudEffects; }

}  // namespace effects
