/*
 * Holds the visualizer's 110 effects in one constant table and runs one effect call. Each row ties
 * an effect number to its names, the form of its level, two flags, its band skip, its group, its
 * drawing adapter and, for some rows, a wipe rule. RunEffect converts the meter level by the row's
 * form, calls the row's adapter with that level, the band and the side (only for stereo rows), and
 * then moves the caller's band counter by the row's skip rule. BandAfterCall and CallWipes repeat
 * the same conversion, so a caller can learn the next band, or whether the picture is wiped,
 * without drawing. The adapters bring each drawing function to the single EffectCall form the
 * table stores.
 */
#include "effects/EffectTable.h"

#include <algorithm>
#include <array>
#include <limits>

#include "effects/ClassicEffects.h"
#include "effects/clouds/Pinwheel.h"
#include "effects/clouds/PointClouds.h"
#include "effects/clouds/Traces.h"
#include "effects/figures/ArchimedeanSpirals.h"
#include "effects/figures/GridMembers.h"
#include "effects/figures/LightningFigures.h"
#include "effects/figures/LogarithmicSpirals.h"
#include "effects/figures/MirroredPixels.h"
#include "effects/figures/OrbitDots.h"
#include "effects/figures/PentagonEffects.h"
#include "effects/figures/PersistentParticles.h"
#include "effects/figures/PixelSpirals.h"
#include "effects/figures/PlainShapes.h"
#include "effects/figures/PolygonEffects.h"
#include "effects/figures/PolygonWheels.h"
#include "effects/figures/PowerGrids.h"
#include "effects/figures/Quarks.h"
#include "effects/figures/RadialScatter.h"
#include "effects/figures/SpiralStretch.h"
#include "effects/figures/SquareRootCurves.h"
#include "effects/figures/StereoSpirals.h"
#include "effects/figures/WhirlPool.h"
#include "platform/numbers/Conversion.h"

namespace effects {

namespace {

// The integer-form level: RunEffect has checked that it is a 32-bit value.
int32_t Whole(double level) { return platform::Int32Or(level, 0); }

// The drawing functions in the table's calling form.
void Lazers(EffectContext& fx, const EffectCall& c) { DrawLazers(fx, Whole(c.level), c.side); }
// These adapters serve rows of LevelForm::kInteger, whose level EffectLevel has already made a
// whole 32-bit number. Whole therefore returns it unchanged and never falls back to 0 on the
// RunEffect path.
void StereoCircles(EffectContext& fx, const EffectCall& c) {
  DrawStereoCircles(fx, Whole(c.level), c.side);
}
// 3-D EQ, The Machine, Coreadore, Electric, Party Box and Sound Wave take the band rather than the
// side.
void ThreeDEQ(EffectContext& fx, const EffectCall& c) { Draw3DEQ(fx, Whole(c.level), c.band); }
void Cloud(EffectContext& fx, const EffectCall& c) { DrawCloud(fx, Whole(c.level), c.band); }
void Boxes(EffectContext& fx, const EffectCall& c) { Drawboxes(fx, Whole(c.level), c.band); }
void Bolt(EffectContext& fx, const EffectCall& c) { DrawLightning(fx, Whole(c.level), c.band); }
// Star takes both the band and the side; its row is stereo, so the caller's side reaches it.
void Star(EffectContext& fx, const EffectCall& c) {
  DrawStar(fx, Whole(c.level), c.band, c.side);
}
void Square(EffectContext& fx, const EffectCall& c) { DrawSquare(fx, Whole(c.level), c.band); }
void Wave(EffectContext& fx, const EffectCall& c) { DrawWave(fx, Whole(c.level), c.band); }

// Figures of effects 10 to 36: polygons, pixel spirals, power grids, radial
// scatters, quarks, pentagons, Archimedean and logarithmic spirals, whirl pool.
void RockCircles(EffectContext& fx, const EffectCall& c) { DrawRockCircles(fx, c.level); }
// Figures whose rows use LevelForm::kReal (or kTenth for the Rock Circles rows) receive the
// converted level as a real, with no whole-number step.
void Ferris(EffectContext& fx, const EffectCall& c) { DrawFerris(fx, c.level); }
// The side reaches DrawRockCircles2 only because RunEffect passes it through for stereo rows; for
// other rows it would be empty.
void RockCircles2(EffectContext& fx, const EffectCall& c) {
  DrawRockCircles2(fx, c.level, c.side);
}
void PixelSpace(EffectContext& fx, const EffectCall& c) { DrawPixelSpace(fx, c.level); }
void PixelStarBurst(EffectContext& fx, const EffectCall& c) { DrawPixelStarBurst(fx, c.level); }
void ChristmasTree(EffectContext& fx, const EffectCall& c) {
  DrawPixelChristmasTree(fx, c.level);
}
void Flow(EffectContext& fx, const EffectCall& c) { DrawFlow(fx, c.level); }
void PowerCore(EffectContext& fx, const EffectCall& c) { DrawPowerCore(fx, c.level); }
// The "Atom" row draws with DrawCircle, and the "Black Hole" row below draws with Drawblackhole;
// the row's third field holds that function's name.
void Atom(EffectContext& fx, const EffectCall& c) { DrawCircle(fx, c.level); }
void BlackHole(EffectContext& fx, const EffectCall& c) { Drawblackhole(fx, c.level); }
void SpiralShell(EffectContext& fx, const EffectCall& c) { DrawSpiralShell(fx, c.level); }
void RainbowWave(EffectContext& fx, const EffectCall& c) { DrawRainbowWave(fx, c.level); }
void Quarks(EffectContext& fx, const EffectCall& c) { DrawQuarks(fx, c.level); }
void PointStar(EffectContext& fx, const EffectCall& c) { DrawPointStar(fx, c.level); }
void LightLife(EffectContext& fx, const EffectCall& c) { DrawLightLife(fx, c.level); }
void Archimedes(EffectContext& fx, const EffectCall& c) { DrawArchimedes(fx, c.level); }
void ArchimedesStar(EffectContext& fx, const EffectCall& c) { DrawArchimedesStar(fx, c.level); }
// Dazzel, SpiralStar, Rings of Rock and Pineapple are integer-form rows that also take the band.
void Dazzel(EffectContext& fx, const EffectCall& c) { DrawDazzel(fx, Whole(c.level), c.band); }
void SprialStar(EffectContext& fx, const EffectCall& c) {
  DrawSprialStar(fx, Whole(c.level), c.band);
}
void RingsOfRock(EffectContext& fx, const EffectCall& c) {
  DrawRingsOfRock(fx, Whole(c.level), c.band);
}
// Archimedes Spiral keeps the level real but still takes the band.
void ArchimedesSpiral(EffectContext& fx, const EffectCall& c) {
  DrawArchimedesSpiral(fx, c.level, c.band);
}
void Pineapple(EffectContext& fx, const EffectCall& c) {
  DrawPineapple(fx, Whole(c.level), c.band);
}
void Show(EffectContext& fx, const EffectCall& c) { DrawShow(fx, c.level); }
// Lazer Fest is the one stereo row in this group of figures, so it receives the side.
void Lazerfest(EffectContext& fx, const EffectCall& c) { Drawlazerfest(fx, c.level, c.side); }
void LogSpiral(EffectContext& fx, const EffectCall& c) { DrawLogSpiral(fx, c.level); }
void WhirlPool(EffectContext& fx, const EffectCall& c) { DrawWhirlPool(fx, c.level); }
// Attack shares the whirl pool group with row 23.
void Attack(EffectContext& fx, const EffectCall& c) { DrawAttack(fx, c.level); }

// Spiral stretches, stereo spirals, mirrored pixels, persistent particles,
// power grids, plain shapes, lightning figures, polygon wheels, square-root
// curves and orbit dots (effects 37 to 67, 70 and 78). CurveReal serves
// every effect that takes only the level as a real.
template <void (*Draw)(EffectContext&, double)>
void CurveReal(EffectContext& fx, const EffectCall& c) { Draw(fx, c.level); }
// Each table row names its own instantiation with the drawing function as a template argument. The
// table then holds one plain function pointer per row, and no per-effect wrapper needs writing.
template <void (*Draw)(EffectContext&, double, std::string_view)>
void CurveSided(EffectContext& fx, const EffectCall& c) { Draw(fx, c.level, c.side); }
// Warp Speed is the only integer-form row among the figures and curves, so it goes through Whole
// instead of CurveReal.
void CurveWarpSpeed(EffectContext& fx, const EffectCall& c) {
  DrawWarpSpeed(fx, Whole(c.level));
}

// Point clouds and traces: every one takes the level as a real (CurveReal
// above); "Fire" also takes the band number.
void Fire(EffectContext& fx, const EffectCall& c) { DrawFire(fx, c.level, c.band); }

// clang-format off
constexpr std::array<EffectEntry, 110> kEffects{{
    {1, "Lazer Show", "DrawLazers", LevelForm::kInteger, false, true, {}, "first nine", Lazers, WipeRule::kNever, true},
    {2, "Pumping Stereo", "DrawStereoCircles", LevelForm::kInteger, false, true, {}, "first nine", StereoCircles, WipeRule::kNever, true},
    {3, "EQ", "Draw3DEQ", LevelForm::kInteger, true, false, {}, "first nine", ThreeDEQ, WipeRule::kNever, true},
    {4, "The Machine", "DrawCloud", LevelForm::kInteger, true, false, {}, "first nine", Cloud, WipeRule::kNever, true},
    {5, "Coreadore", "Drawboxes", LevelForm::kInteger, true, false, {}, "first nine", Boxes, WipeRule::kNever, true},
    {6, "Electric", "DrawLightning", LevelForm::kInteger, true, false, {}, "first nine", Bolt, WipeRule::kNever, true},
    {7, "Star", "DrawStar", LevelForm::kInteger, true, true, {}, "first nine", Star, WipeRule::kNever, true},
    {8, "Party Box", "DrawSquare", LevelForm::kInteger, true, false, {}, "first nine", Square, WipeRule::kNever, true},
    {9, "Sound Wave", "DrawWave", LevelForm::kInteger, true, false, {}, "first nine", Wave},
    {10, "Rock Circles", "DrawRockCircles", LevelForm::kTenth, false, false, {}, "polygon", RockCircles, WipeRule::kUnlessSilent},
    {11, "Space", "DrawPixelSpace", LevelForm::kReal, false, false, {}, "pixel spiral", PixelSpace},
    {12, "Starburst", "DrawPixelStarBurst", LevelForm::kReal, false, false, {}, "pixel spiral", PixelStarBurst},
    {13, "Geomagnetic", "DrawFlow", LevelForm::kReal, false, false, {}, "power grid", Flow},
    {14, "Power Core", "DrawPowerCore", LevelForm::kReal, false, false, {}, "power grid", PowerCore},
    {15, "Black Hole", "Drawblackhole", LevelForm::kReal, false, false, {}, "radial scatter", BlackHole},
    {16, "Spiral", "DrawSpiralShell", LevelForm::kReal, false, false, {}, "radial scatter", SpiralShell},
    {17, "Wave", "DrawRainbowWave", LevelForm::kReal, false, false, {}, "radial scatter", RainbowWave},
    {18, "Quarks", "DrawQuarks", LevelForm::kReal, false, false, {}, "quarks", Quarks},
    {19, "Christmas Tree", "DrawPixelChristmasTree", LevelForm::kReal, false, false, {}, "pixel spiral", ChristmasTree},
    {20, "Stars", "DrawPointStar", LevelForm::kReal, false, false, {}, "pentagon", PointStar},
    {21, "Bright Light", "DrawLightLife", LevelForm::kReal, false, false, {SkipRule::kAddUnlessSilent, 2}, "pentagon", LightLife},
    {22, "FerrisWheel", "DrawFerris", LevelForm::kReal, false, false, {}, "polygon", Ferris},
    {23, "Whirl Pool", "DrawWhirlPool", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "whirl pool", WhirlPool},
    {24, "Archimedes", "DrawArchimedes", LevelForm::kReal, false, false, {}, "archimedean spiral", Archimedes},
    {25, "Explosion", "DrawArchimedesStar", LevelForm::kReal, false, false, {}, "archimedean spiral", ArchimedesStar},
    {26, "Stage Show", "DrawShow", LevelForm::kReal, false, false, {}, "logarithmic spiral", Show},
    {27, "Atom", "DrawCircle", LevelForm::kReal, false, false, {}, "power grid", Atom},
    {28, "Lazer Fest", "Drawlazerfest", LevelForm::kReal, false, true, {}, "logarithmic spiral", Lazerfest},
    {29, "Event Horizon", "DrawLogSpiral", LevelForm::kReal, false, false, {}, "logarithmic spiral", LogSpiral},
    {30, "Attack", "DrawAttack", LevelForm::kReal, false, false, {}, "whirl pool", Attack},
    {31, "Dazzel", "DrawDazzel", LevelForm::kInteger, true, false, {}, "archimedean spiral", Dazzel},
    {32, "SpiralStar", "DrawSprialStar", LevelForm::kInteger, true, false, {}, "archimedean spiral", SprialStar},
    {33, "Rings of Rock", "DrawRingsOfRock", LevelForm::kInteger, true, false, {}, "archimedean spiral", RingsOfRock},
    {34, "Archimedes Spiral", "DrawArchimedesSpiral", LevelForm::kReal, true, false, {}, "archimedean spiral", ArchimedesSpiral},
    {35, "Pineapple", "DrawPineapple", LevelForm::kInteger, true, false, {}, "archimedean spiral", Pineapple},
    {36, "Rock Circles 2", "DrawRockCircles2", LevelForm::kReal, false, true, {}, "polygon", RockCircles2, WipeRule::kUnlessSilent},
    {37, "SnowFlake", "DrawSnowFlake", LevelForm::kReal, false, false, {SkipRule::kAddUnlessSilent, 1}, "figures and curves", CurveReal<DrawSnowFlake>},
    {38, "X Wings", "DrawXWings", LevelForm::kReal, false, true, {}, "figures and curves", CurveSided<DrawXWings>},
    {39, "Super Nova", "DrawSuperNova", LevelForm::kReal, false, true, {}, "figures and curves", CurveSided<DrawSuperNova>},
    {40, "Time Machine", "DrawTimeMachine", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawTimeMachine>},
    {41, "Quarks 2", "DrawQuarks2", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawQuarks2>},
    {42, "DX", "DrawDX", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawDX>},
    {43, "Nucleus", "DrawNucleus", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawNucleus>},
    {44, "Flux", "DrawFlux", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawFlux>},
    {45, "Snow", "DrawSnow", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawSnow>},
    {46, "StarLight", "DrawStarLight", LevelForm::kReal, false, false, {SkipRule::kHalfStep, 0}, "figures and curves", CurveReal<DrawStarLight>},
    {47, "LazerWeb", "DrawLazerWeb", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "figures and curves", CurveReal<DrawLazerWeb>},
    {48, "Shards", "DrawShards", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawShards>},
    {49, "Buzzsaw", "DrawBuzzSaw", LevelForm::kReal, false, true, {}, "figures and curves", CurveSided<DrawBuzzSaw>},
    {50, "Neuro Grid", "DrawNeuroGrid", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "figures and curves", CurveReal<DrawNeuroGrid>},
    {51, "Neon Disk", "DrawNeonDisk", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawNeonDisk>},
    {52, "Space Bridge", "DrawSpaceBridge", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawSpaceBridge>},
    {53, "Warp Speed", "DrawWarpSpeed", LevelForm::kInteger, false, false, {}, "figures and curves", CurveWarpSpeed},
    {54, "God's Ratio", "DrawGodsRatio", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawGodsRatio>},
    {55, "Pandemonium", "DrawPandemonium", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawPandemonium>},
    {56, "Transporter", "DrawTransporter", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawTransporter>},
    {57, "Comet Spider", "DrawCometSpider", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawCometSpider>},
    {58, "Rope Wings", "DrawRopeWings", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "figures and curves", CurveReal<DrawRopeWings>},
    {59, "Rope Wings 2", "DrawRopeWings2", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawRopeWings2>},
    {60, "Wing Coils", "DrawWingCoils", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawWingCoils>},
    {61, "Wave Tunnel", "DrawWaveTunnel", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawWaveTunnel>},
    {62, "Rainbow Road", "DrawRainbowRoad", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "figures and curves", CurveReal<DrawRainbowRoad>},
    {63, "Explosive Wave ", "DrawExplosiveWave", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "figures and curves", CurveReal<DrawExplosiveWave>},
    {64, "Wacky Wave", "DrawWackyWave", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "figures and curves", CurveReal<DrawWackyWave>, WipeRule::kAlways},
    {65, "Ferris Wheel 2", "DrawFerris2", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawFerris2>},
    {66, "Ferris Wheel 3", "DrawFerris3", LevelForm::kReal, false, false, {}, "figures and curves", CurveReal<DrawFerris3>},
    {67, "Hour Glass", "DrawHourGlass", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "figures and curves", CurveReal<DrawHourGlass>},
    {68, "Sesismic Wave", "DrawSeismicWave", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "point clouds and traces", CurveReal<DrawSeismicWave>},
    {69, "Feather Optics", "DrawFeather", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "point clouds and traces", CurveReal<DrawFeather>},
    {70, "Ninja Star", "DrawNinjaStar", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "figures and curves", CurveReal<DrawNinjaStar>},
    {71, "WhirPool 2", "DrawWhirlPool2", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawWhirlPool2>},
    {72, "Phoenix ", "DrawPhoenix", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawPhoenix>},
    {73, "Optic Tree", "DrawOpticTree", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "point clouds and traces", CurveReal<DrawOpticTree>},
    {74, "Fountain Lights", "DrawFountainLights", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "point clouds and traces", CurveReal<DrawFountainLights>},
    {75, "Rift", "DrawRift", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawRift>},
    {76, "Fire", "DrawFire", LevelForm::kReal, true, false, {}, "point clouds and traces", Fire},
    {77, "Tornado", "DrawTornado", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "point clouds and traces", CurveReal<DrawTornado>},
    {78, "Helix", "DrawHelix", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "figures and curves", CurveReal<DrawHelix>},
    {79, "Geomagnetic", "DrawGeomagnetic", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawGeomagnetic>},
    {80, "Geomagnetic 2", "DrawGeomagnetic2", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawGeomagnetic2>},
    {81, "Spiral Zone", "DrawSpiralZone", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawSpiralZone>},
    {82, "Comet", "DrawComet", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawComet>},
    {83, "Power Station", "DrawPowerStation", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawPowerStation>},
    {84, "FireFly", "DrawFireFly", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawFireFly>},
    {85, "Dome", "DrawDome", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawDome>},
    {86, "Blades", "DrawBlades", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawBlades>},
    {87, "Super Nova 2", "DrawSuperNova2", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawSuperNova2>},
    {88, "Dome 2", "DrawDome2", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawDome2>},
    {89, "Vision", "DrawVision", LevelForm::kReal, false, false, {SkipRule::kAdd, 3}, "point clouds and traces", CurveReal<DrawVision>},
    {90, "Digital Flower", "DrawDigitalFlower", LevelForm::kReal, false, false, {SkipRule::kAdd, 4}, "point clouds and traces", CurveReal<DrawDigitalFlower>},
    {91, "Big Bang", "DrawBigBang", LevelForm::kReal, false, false, {SkipRule::kAdd, 4}, "point clouds and traces", CurveReal<DrawBigBang>},
    {92, "Splash", "DrawSplash", LevelForm::kReal, false, false, {SkipRule::kHalfStep, 0}, "point clouds and traces", CurveReal<DrawSplash>},
    {93, "Darth", "DrawDarth", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "point clouds and traces", CurveReal<DrawDarth>},
    {94, "Digital Flower 2", "DrawDigitalFlower2", LevelForm::kReal, false, false, {SkipRule::kHalfStep, 0}, "point clouds and traces", CurveReal<DrawDigitalFlower2>},
    {95, "Digital Flower 3", "DrawDigitalFlower3", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "point clouds and traces", CurveReal<DrawDigitalFlower3>},
    {96, "Digital Flower 4", "DrawDigitalFlower4", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "point clouds and traces", CurveReal<DrawDigitalFlower4>},
    {97, "Digital Flower 5", "DrawDigitalFlower5", LevelForm::kReal, false, false, {SkipRule::kAdd, 1}, "point clouds and traces", CurveReal<DrawDigitalFlower5>},
    {98, "Angelic", "DrawAngelic", LevelForm::kReal, false, false, {SkipRule::kHalfStep, 0}, "point clouds and traces", CurveReal<DrawAngelic>},
    {99, "Cross", "DrawCross", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "point clouds and traces", CurveReal<DrawCross>},
    {100, "Cross 2", "DrawCross2", LevelForm::kReal, false, false, {SkipRule::kAdd, 2}, "point clouds and traces", CurveReal<DrawCross2>},
    {101, "ButterFly", "DrawButterFly", LevelForm::kReal, false, false, {SkipRule::kAdd, 3}, "point clouds and traces", CurveReal<DrawButterFly>},
    {102, "Seismic Wave 2", "DrawSeismicWave2", LevelForm::kReal, false, false, {}, "point clouds and traces", CurveReal<DrawSeismicWave2>},
    {103, "The Eye", "DrawTheEye", LevelForm::kReal, false, false, {SkipRule::kAdd, 4}, "point clouds and traces", CurveReal<DrawTheEye>},
    {104, "Digital Flower 6", "DrawDigitalFlower6", LevelForm::kReal, false, false, {SkipRule::kAdd, 4}, "point clouds and traces", CurveReal<DrawDigitalFlower6>},
    {105, "ButterFly 2", "DrawButterFly2", LevelForm::kReal, false, false, {SkipRule::kAdd, 3}, "point clouds and traces", CurveReal<DrawButterFly2>},
    {106, "Dome 3", "DrawDome3", LevelForm::kReal, false, false, {SkipRule::kAdd, 10}, "point clouds and traces", CurveReal<DrawDome3>},
    {107, "Dome 4", "DrawDome4", LevelForm::kReal, false, false, {SkipRule::kAdd, 7}, "point clouds and traces", CurveReal<DrawDome4>},
    {108, "Dome 5", "DrawDome5", LevelForm::kReal, false, false, {SkipRule::kAdd, 7}, "point clouds and traces", CurveReal<DrawDome5>},
    {109, "Super Nova 3", "DrawSuperNova3", LevelForm::kReal, false, false, {SkipRule::kAdd, 7}, "point clouds and traces", CurveReal<DrawSuperNova3>},
    {110, "Pinwheel", "DrawPinWheel", LevelForm::kReal, false, false, {SkipRule::kAdd, 4}, "point clouds and traces", CurveReal<DrawPinWheel>},
}};
// clang-format on

constexpr bool NumberedInOrder() {
  // Runs at compile time, comparing each row's number with its index plus one. Adding, dropping or
  // reordering a row without renumbering stops the build.
  for (size_t i = 0; i < kEffects.size(); ++i)
    if (kEffects[i].number != static_cast<int32_t>(i) + 1) return false;
  return true;
}
// This keeps effect n at index n - 1; FindEffect still searches by number and does not depend on
// it.
static_assert(NumberedInOrder(), "entry n - 1 must have number n");

}  // namespace

// The span views the static array, which lives for the whole program, so callers may keep it.
std::span<const EffectEntry> EffectTable() { return kEffects; }

// A linear search that returns the first row with that number, or nullptr for 0, negatives,
// numbers above 110 or any number the given table lacks. It works on any span, such as a test's
// own table, in any order.
const EffectEntry* FindEffect(std::span<const EffectEntry> table, int32_t number) {
  const auto it = std::find_if(table.begin(), table.end(),
                               [number](const EffectEntry& e) { return e.number == number; });
  return it == table.end() ? nullptr : &*it;
}

// For a meter level of 0.5, a kReal row gets 50, a kTenth row 5 and a kInteger row 50. Real and
// tenth forms pass a NaN or infinite meter level through unchanged; only the integer form can
// yield nullopt.
std::optional<double> EffectLevel(const EffectEntry& entry, double meterLevel) {
  switch (entry.level) {
    case LevelForm::kReal:
      return meterLevel * 100;
    case LevelForm::kTenth:
      return meterLevel * 10;
    case LevelForm::kInteger:
      // When TryInt32 gives no value for the scaled level, the result is nullopt and RunEffect
      // then draws nothing.
      if (const auto whole = platform::TryInt32(meterLevel * 100)) return *whole;
      return std::nullopt;
  }
  // Reached only by a form outside the three cases, which then counts as having no level.
  return std::nullopt;
}

// Advances the band for one call. The sum is formed in 64 bits and clamped to the int32_t maximum,
// so band INT32_MAX - 1 with an amount of 4 gives INT32_MAX instead of wrapping.
int32_t BandAfterSkip(const BandSkip& skip, int32_t band, double level) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  switch (skip.rule) {
    case SkipRule::kNone:
      return band;
    case SkipRule::kAddUnlessSilent:
      // !(level > 0) holds for 0, negatives and NaN, so a silent call, or one whose level had no
      // value, leaves the band where it was.
      if (!(level > 0)) return band;
      [[fallthrough]];
    case SkipRule::kAdd:
      // kAdd advances the band whatever the level, including a NaN one.
      return static_cast<int32_t>(std::min<int64_t>(int64_t{band} + skip.amount, kMax));
    case SkipRule::kHalfStep:
      // The half step adds 1.5 as a real; when TryInt32 gives no value for that sum, the band
      // stays put.
      return platform::TryInt32(band + 1.5).value_or(band);
  }
  return band;
}

// Gives the same band RunEffect would leave after the call, without drawing.
int32_t BandAfterCall(const EffectEntry& entry, int32_t band, double meterLevel) {
  const std::optional<double> level = EffectLevel(entry, meterLevel);
  // A missing level becomes NaN, which kAddUnlessSilent treats as silent while kAdd still adds.
  return BandAfterSkip(entry.skip, band, level.value_or(std::numeric_limits<double>::quiet_NaN()));
}

// A row whose level has no value never wipes, even under kAlways.
bool CallWipes(const EffectEntry& entry, double meterLevel) {
  const std::optional<double> level = EffectLevel(entry, meterLevel);
  if (!level) return false;
  switch (entry.wipe) {
    case WipeRule::kNever:
      return false;
    case WipeRule::kUnlessSilent:
      // For row 10, a meter level of 0 gives 0 and no wipe, while 0.3 gives 3 and a wipe. A
      // negative or NaN level is not equal to 0, so it wipes.
      return *level != 0;
    case WipeRule::kAlways:
      return true;
  }
  return false;
}

// The band is passed by reference; the effect draws with the band as it was, and the skip moves it
// only after the draw returns. For row 23 (kAdd 2), band 5 draws with 5 and leaves 7. For row 21
// with a meter level of 0, the band stays 5.
void RunEffect(const EffectEntry& entry, EffectContext& fx, double meterLevel, int32_t& band,
               std::string_view side) {
  const std::optional<double> level = EffectLevel(entry, meterLevel);
  // Non-stereo rows get an empty side, which matches neither "left" nor "right". The side is a
  // view of the caller's string, valid only during this call.
  if (level) entry.draw(fx, EffectCall{*level, band, entry.stereo ? side : ""});
  // The skip applies even when no drawing happened; a missing level passes as NaN, as in
  // BandAfterCall.
  band = BandAfterSkip(entry.skip, band, level.value_or(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace effects
