#pragma once
// The point-cloud effects: one loop that plots a cloud of single pixels about
// the centre of the picture, and the table of its members.
//
// A counter o runs from the member's start up to a point count n in the
// member's step. At each step the radius factor t = o / n and the angle
// th = ((o * (v / V)) * pi) / (n / Dv) are held in single precision, and each
// of the member's pixels is set at
//   x = cx * (1 +- t * X), y = cy * (1 +- t * Y)
// (cx = W / 2, cy = H / 2 as reals), where X and Y are products of one or two
// factors in th and o, formed left to right after t. The colour follows one
// of the colour rules below; after the loop a member may set a black pixel
// or draw a black line. A member's band skip is applied by the effect table
// after the call, never by the loop.
//
// Positions, n and colour parts become whole numbers only through the
// checked conversion: a level of 0 under the level-made count gives n = 0 and
// t = 0 / 0, Log of 0 gives infinities, and such points set nothing while the
// colour draws and the trailers still happen.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "effects/EffectContext.h"
#include "effects/EffectTable.h"

namespace effects {
namespace clouds {

// ---- The parts of a member row -------------------------------------------

// How a member counts its points.
struct PointCount {
  enum Rule { kFixed, kLevel } rule = kFixed;
  double factor = 0;
};
// K = k: n = k * (W + H), whatever the level.
constexpr PointCount K(int32_t k) { return {PointCount::kFixed, static_cast<double>(k)}; }
// D = d: n = ((v / d) * 2) * (W + H) made whole, 0 at a silent band.
constexpr PointCount D(double d) { return {PointCount::kLevel, d}; }

// The sine, cosine, tangent and sign of a counter value o (radians). They
// are the same in every call, so they are worked out once per counter value.
struct CounterAngles {
  double o = 0, sin = 0, cos = 0, tan = 0, sign = 0;
};

// The values one step's factors share: o's angles and th with its sine,
// cosine, tangent and logarithm, each worked out on first use in the step.
class CloudStep {
 public:
  CloudStep(double th, const CounterAngles& o) : th(th), o(o) {}
  double SinTh() const { return Memo(kSin); }
  double CosTh() const { return Memo(kCos); }
  double TanTh() const { return Memo(kTan); }
  double LogTh() const { return Memo(kLog); }

  const double th;
  const CounterAngles& o;

 private:
  enum Which { kSin, kCos, kTan, kLog };
  double Memo(Which w) const;
  mutable double values_[4] = {};
  mutable unsigned known_ = 0;
};

// One factor of X or Y, a function of the step.
using Factor = double (*)(const CloudStep& s);

double SinTh(const CloudStep& s);
double CosTh(const CloudStep& s);
double TanTh(const CloudStep& s);
double LogTh(const CloudStep& s);
double SignTh(const CloudStep& s);
double SinO(const CloudStep& s);
double CosO(const CloudStep& s);
double TanO(const CloudStep& s);
double SignO(const CloudStep& s);
double Sin_ThSinO(const CloudStep& s);   // sin(th * sin(o))
double Cos_ThCosO(const CloudStep& s);   // cos(th * cos(o))
double Tan_ThSignO(const CloudStep& s);  // tan(th * sign(o))
double Log_ThSinO(const CloudStep& s);   // log(th * sin(o))

// X or Y: a or a * b.
struct Expr {
  Factor a = nullptr;
  Factor b = nullptr;
};

// Which radius factor a pixel takes: t, or t2 = 1 - o / n (a spiral that
// shrinks from the edge while t grows from the centre).
enum class Radius : int8_t { kGrowing, kShrinking };

// One coordinate: centre * (1 + sign * r * X).
struct Term {
  int8_t sign = 1;
  Expr e;
};
constexpr Term Plus(Factor a, Factor b = nullptr) { return {1, {a, b}}; }
constexpr Term Minus(Factor a, Factor b = nullptr) { return {-1, {a, b}}; }

// One pixel of a step.
struct CloudPixel {
  Term x;
  Term y;
  Radius radius = Radius::kGrowing;
};

// A sign pair (sx, sy) of the pixels that share the member's X and Y.
struct SignPair {
  int8_t sx = 1;
  int8_t sy = 1;
  Radius radius = Radius::kGrowing;
};

// The angle: ((o * (v / V)) * pi) / (n / Dv). A member that turns without
// the level uses ((2 * o) * pi) / (n / Dv) instead.
struct Angle {
  double levelDivisor = 1000;
  double countDivisor = 20;
  bool turnsWithoutLevel = false;
};
constexpr Angle Th(double levelDivisor, double countDivisor) {
  return {levelDivisor, countDivisor, false};
}

// The colour rules.
struct CloudColour {
  enum Rule {
    kLevelHsv,          // HSV(c / a, c / b, c / d) from the jittered level c
    kLevelRgb,          // RGB(base + c * k, ...) from the jittered level, parts made whole
    kRandomCmy,         // the random CMY colour kept in lastColor
    kFreshCmy,          // a fresh CMY colour for the whole call
    kFreshCmyPerPixel,  // a fresh CMY colour for every pixel, drawn just before it
    kJitteredMaster,    // masterColor moved by InRange(-k, k) per part
    kGaussianHsv,       // per step, from a generator restarted with kPaletteSeed
    kRawHsv,            // HSV(v / a, v / b, v / d) from the level itself
  } rule = kFreshCmy;
  std::array<double, 3> base{};  // RGB parts at c = 0
  std::array<double, 3> k{};     // HSV divisors, RGB slopes, or the spread
};
constexpr CloudColour LevelHsv(double a, double b, double d) {
  return {CloudColour::kLevelHsv, {}, {a, b, d}};
}
// RGB(255 - c * a, 255 - c * b, 255 - c * d).
constexpr CloudColour LevelRgb(double a, double b, double d) {
  return {CloudColour::kLevelRgb, {255, 255, 255}, {-a, -b, -d}};
}
// RGB(a * c, b * c, d * c).
constexpr CloudColour ScaledRgb(double a, double b, double d) {
  return {CloudColour::kLevelRgb, {0, 0, 0}, {a, b, d}};
}
constexpr CloudColour RawHsv(double a, double b, double d) {
  return {CloudColour::kRawHsv, {}, {a, b, d}};
}
constexpr CloudColour JitteredMasterColour(double k) {
  return {CloudColour::kJitteredMaster, {}, {k, k, k}};
}
inline constexpr CloudColour kRandomCmyColour{CloudColour::kRandomCmy, {}, {}};
inline constexpr CloudColour kFreshCmyColour{CloudColour::kFreshCmy, {}, {}};
inline constexpr CloudColour kFreshCmyPerPixel{CloudColour::kFreshCmyPerPixel, {}, {}};
inline constexpr CloudColour kGaussianPalette{CloudColour::kGaussianHsv, {}, {}};

// What a member does after its loop.
enum class Trailer : int8_t {
  kNone,
  kBlackCorner,      // Pixel(0, 0) black
  kBlackTopMiddle,   // Pixel(Width / 2 made whole, 0) black, the width read again
  kBlackCentreLine,  // black line from (cx made whole, 0) to (the same, Height read again)
  kBlackLeftEdge,    // black line from (0, 0) to (0, H)
};

constexpr BandSkip Skip(int32_t amount) { return {SkipRule::kAdd, amount}; }
inline constexpr BandSkip kNoSkip{};
// band becomes the whole number made from band + 1.5.
inline constexpr BandSkip kBandPlusOneAndHalf{SkipRule::kHalfStep, 0};

// One step of what a member does after its loop: a trailer or a band skip.
struct AfterStep {
  constexpr AfterStep(Trailer t) : trailer(t) {}
  constexpr AfterStep(BandSkip s) : skip(s) {}
  Trailer trailer = Trailer::kNone;
  BandSkip skip{};
};

// ---- A member ----------------------------------------------------------------

struct CloudMember {
  int32_t effect = 0;  // 0: unlisted
  std::string_view name;
  std::string_view method;
  PointCount count;
  int32_t start = 0;
  int32_t step = 150;
  Angle angle;
  std::array<CloudPixel, 4> pixels{};
  int32_t pixelCount = 0;
  CloudColour colour;
  BandSkip skip;
  std::array<Trailer, 2> trailers{};

  // Departures from the loop, set beside a member's row.
  bool renewsLastColour = false;  // makes the random CMY update, colour unused
  bool whitePixelFirst = false;   // one white pixel after the colour, before the loop

  constexpr CloudMember RenewingLastColour() const {
    CloudMember m = *this;
    m.renewsLastColour = true;
    return m;
  }
  constexpr CloudMember WithWhitePixelFirst() const {
    CloudMember m = *this;
    m.whitePixelFirst = true;
    return m;
  }
  constexpr CloudMember TurningWithoutLevel() const {
    CloudMember m = *this;
    m.angle.turnsWithoutLevel = true;
    return m;
  }
};

inline constexpr int32_t kUnlisted = 0;

// A row told with shared X and Y expressions and the sign pairs of its
// pixels: Effect, Display name, Method, n, S, V, Dv, X, Y, Points, Colour,
// Band skip, Trailer.
constexpr CloudMember SignedRow(int32_t effect, std::string_view name, std::string_view method,
                                PointCount n, int32_t step, double levelDivisor,
                                double countDivisor, Expr x, Expr y,
                                std::initializer_list<SignPair> points, CloudColour colour,
                                BandSkip skip, Trailer trailer) {
  CloudMember m;
  m.effect = effect;
  m.name = name;
  m.method = method;
  m.count = n;
  m.step = step;
  m.angle = Th(levelDivisor, countDivisor);
  for (const SignPair& p : points)
    m.pixels[static_cast<size_t>(m.pixelCount++)] = {{p.sx, x}, {p.sy, y}, p.radius};
  m.colour = colour;
  m.skip = skip;
  m.trailers[0] = trailer;
  return m;
}

// The loop's first counter value and its step.
struct Loop {
  int32_t start = 0;
  int32_t step = 150;
};

// A row told with the formulas of each pixel: No., Display name, Method, n,
// Loop (start, step), th, Pixels, Colour, After the loop.
constexpr CloudMember PixelRow(int32_t effect, std::string_view name, std::string_view method,
                               PointCount n, Loop loop, Angle th,
                               std::initializer_list<CloudPixel> pixels, CloudColour colour,
                               std::initializer_list<AfterStep> after) {
  CloudMember m;
  m.effect = effect;
  m.name = name;
  m.method = method;
  m.count = n;
  m.start = loop.start;
  m.step = loop.step;
  m.angle = th;
  for (const CloudPixel& p : pixels) m.pixels[static_cast<size_t>(m.pixelCount++)] = p;
  m.colour = colour;
  size_t trailers = 0;
  for (const AfterStep& s : after) {
    if (s.trailer != Trailer::kNone) m.trailers[trailers++] = s.trailer;
    if (s.skip.rule != SkipRule::kNone) m.skip = s.skip;
  }
  return m;
}

// Every member, the unlisted ones included.
std::span<const CloudMember> PointCloudMembers();

// The point count of a member for level v on a W x H picture; nothing when
// it has no 32-bit value. Levels above 100 count as 100.
std::optional<int32_t> PointCountFor(const CloudMember& m, double v, int32_t w, int32_t h);

// One call of the loop for `member` at level v.
void DrawPointCloud(EffectContext& fx, double v, const CloudMember& member);

}  // namespace clouds

// ---- The members, one function each ----------------------------------------

void DrawWhirlPool2(EffectContext& fx, double v);      // 71 "WhirPool 2"
void DrawPhoenix(EffectContext& fx, double v);         // 72 "Phoenix "
void DrawTornado(EffectContext& fx, double v);         // 77 "Tornado"
void DrawGeomagnetic(EffectContext& fx, double v);     // 79 "Geomagnetic"
void DrawGeomagnetic2(EffectContext& fx, double v);    // 80 "Geomagnetic 2"
void DrawPetals(EffectContext& fx, double v);          // unlisted
void DrawSpider(EffectContext& fx, double v);          // unlisted
void DrawGeomagnetic3(EffectContext& fx, double v);    // unlisted
void DrawSpiralZone(EffectContext& fx, double v);      // 81 "Spiral Zone"
void DrawComet(EffectContext& fx, double v);           // 82 "Comet"
void DrawFireFly(EffectContext& fx, double v);         // 84 "FireFly"
void DrawDome(EffectContext& fx, double v);            // 85 "Dome"
void DrawBlades(EffectContext& fx, double v);          // 86 "Blades"
void DrawSuperNova2(EffectContext& fx, double v);      // 87 "Super Nova 2"
void DrawDome2(EffectContext& fx, double v);           // 88 "Dome 2"
void DrawVision(EffectContext& fx, double v);          // 89 "Vision"
void DrawGeomagnetic4(EffectContext& fx, double v);    // unlisted
void DrawPowerStation(EffectContext& fx, double v);    // 83 "Power Station"
void DrawDigitalFlower(EffectContext& fx, double v);   // 90 "Digital Flower"
void DrawBigBang(EffectContext& fx, double v);         // 91 "Big Bang"
void DrawSplash(EffectContext& fx, double v);          // 92 "Splash"
void DrawDarth(EffectContext& fx, double v);           // 93 "Darth"
void DrawDigitalFlower2(EffectContext& fx, double v);  // 94 "Digital Flower 2"
void DrawDigitalFlower3(EffectContext& fx, double v);  // 95 "Digital Flower 3"
void DrawDigitalFlower4(EffectContext& fx, double v);  // 96 "Digital Flower 4"
void DrawDigitalFlower5(EffectContext& fx, double v);  // 97 "Digital Flower 5"
void DrawAngelic(EffectContext& fx, double v);         // 98 "Angelic"
void DrawCross(EffectContext& fx, double v);           // 99 "Cross"
void DrawCross2(EffectContext& fx, double v);          // 100 "Cross 2"
void DrawButterFly(EffectContext& fx, double v);       // 101 "ButterFly"
void DrawTheEye(EffectContext& fx, double v);          // 103 "The Eye"
void DrawDigitalFlower6(EffectContext& fx, double v);  // 104 "Digital Flower 6"
void DrawButterFly2(EffectContext& fx, double v);      // 105 "ButterFly 2"
void DrawDome3(EffectContext& fx, double v);           // 106 "Dome 3"
void DrawDome4(EffectContext& fx, double v);           // 107 "Dome 4"
void DrawDome5(EffectContext& fx, double v);           // 108 "Dome 5"
void DrawSuperNova3(EffectContext& fx, double v);      // 109 "Super Nova 3"
void DrawPowerStation1(EffectContext& fx, double v);   // unlisted
void DrawGeoMagnetism(EffectContext& fx, double v);    // unlisted

}  // namespace effects
