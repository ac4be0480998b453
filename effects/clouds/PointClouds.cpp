/*
 * Draws every point-cloud effect from one table of rows, each giving a point count, a counter
 * loop, an angle formula, per-pixel x and y terms, a colour rule and actions after the loop. The
 * rows are joined at compile time into kMembers, which Member looks up by method name, so each
 * generated Draw function only calls DrawPointCloud with its row. For each counter value
 * DrawPointCloud forms the angle th, builds a CloudStep from th and the cached angles of the
 * counter, and plots each pixel at centre * (1 +- r * a * b). Functions of th are worked out
 * lazily per step; those of the counter are kept per thread across calls.
 */
#include "effects/clouds/PointClouds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "effects/clouds/CloudPrimitives.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Conversion.h"
#include "platform/numbers/Random.h"

namespace effects {
namespace clouds {

// Works out the chosen function of th only when first asked, marks it in known_ with one bit per
// Which and returns the stored value afterwards, so a step whose terms use no log never calls
// std::log.
double CloudStep::Memo(Which w) const {
  // Each Which needs its own bit, so Which values must stay below the bit width of unsigned.
  const unsigned bit = 1u << w;
  if (!(known_ & bit)) {
    switch (w) {
      case kSin:
        values_[w] = std::sin(th);
        break;
      case kCos:
        values_[w] = std::cos(th);
        break;
      case kTan:
        values_[w] = std::tan(th);
        break;
      case kLog:
        // std::log gives -infinity for a th of 0 and NaN for a negative th; either is stored and
        // returned like any other value.
        values_[w] = std::log(th);
        break;
    }
    known_ |= bit;
  }
  return values_[w];
}

// Term functions: each reads one factor of a step, either a function of th (memoised) or a cached
// function of the counter o; the combined ones multiply th by a counter factor before the outer
// function, so they are worked out afresh on every call.
double SinTh(const CloudStep& s) { return s.SinTh(); }
double CosTh(const CloudStep& s) { return s.CosTh(); }
double TanTh(const CloudStep& s) { return s.TanTh(); }
double LogTh(const CloudStep& s) { return s.LogTh(); }
// Sign of th is taken directly and not memoised.
double SignTh(const CloudStep& s) { return Sign(s.th); }
double SinO(const CloudStep& s) { return s.o.sin; }
double CosO(const CloudStep& s) { return s.o.cos; }
double TanO(const CloudStep& s) { return s.o.tan; }
double SignO(const CloudStep& s) { return s.o.sign; }
double Sin_ThSinO(const CloudStep& s) { return std::sin(s.th * s.o.sin); }
double Cos_ThCosO(const CloudStep& s) { return std::cos(s.th * s.o.cos); }
double Tan_ThSignO(const CloudStep& s) { return std::tan(s.th * s.o.sign); }
double Log_ThSinO(const CloudStep& s) { return std::log(s.th * s.o.sin); }

namespace {

using platform::Color;
using T = Trailer;
// A pixel's x and y signs with its radius; the radius is kGrowing unless kShrinking is given, as
// for the second DrawPetals pixel.
constexpr SignPair Pair(int8_t sx, int8_t sy, Radius r = Radius::kGrowing) { return {sx, sy, r}; }
constexpr Radius kShrinking = Radius::kShrinking;

// The members told with shared X and Y and the sign pairs of their pixels.
// clang-format off
constexpr CloudMember kSignedMembers[] = {
    // Effect, Display name, Method, n, S, V, Dv, X, Y, Points, Colour, Band skip, Trailer
    SignedRow(71, "WhirPool 2", "DrawWhirlPool2", K(40), 325, 1000, 20, {CosTh}, {SinTh}, {Pair(+1, +1), Pair(+1, -1)}, kRandomCmyColour, kNoSkip, T::kNone),
    SignedRow(72, "Phoenix ", "DrawPhoenix", K(24), 250, 1000, 12, {SinTh}, {CosTh}, {Pair(-1, +1), Pair(+1, +1)}, kGaussianPalette, kNoSkip, T::kNone),
    SignedRow(77, "Tornado", "DrawTornado", K(40), 240, 1000, 20, {SignTh}, {CosTh}, {Pair(+1, -1), Pair(+1, +1), Pair(-1, -1), Pair(-1, +1)}, LevelHsv(100, 50, 50.5), Skip(1), T::kBlackCentreLine),
        // Its fixed seed would restart a generator it never draws from: nothing to do.
    SignedRow(79, "Geomagnetic", "DrawGeomagnetic", K(40), 150, 1000, 20, {Sin_ThSinO}, {CosTh, CosO}, {Pair(-1, +1)}, LevelHsv(100, 75, 50.5), kNoSkip, T::kNone),
    SignedRow(80, "Geomagnetic 2", "DrawGeomagnetic2", K(40), 150, 1000, 20, {SinTh, SinO}, {CosTh, CosO}, {Pair(+1, +1)}, LevelHsv(110.75, 8.25, 3.75), kNoSkip, T::kNone),
    SignedRow(kUnlisted, "", "DrawPetals", K(80), 325, 0, 40, {CosTh}, {SinTh}, {Pair(+1, +1), Pair(+1, +1, kShrinking)}, kFreshCmyPerPixel, Skip(4), T::kNone)
        // th = ((2 * o) * pi) / (n / 40) whatever the level; the random CMY
        // colour is renewed for later effects, the pixels do not use it.
        .TurningWithoutLevel().RenewingLastColour(),
    SignedRow(kUnlisted, "", "DrawSpider", K(40), 250, 1000, 20, {SinTh}, {SignTh}, {Pair(+1, -1), Pair(+1, +1)}, kGaussianPalette, kNoSkip, T::kNone)
        .RenewingLastColour(),  // before the palette restarts; the pixels do not use it
    SignedRow(kUnlisted, "", "DrawGeomagnetic3", D(2.5), 150, 1000, 20, {Sin_ThSinO}, {CosTh, CosO}, {Pair(-1, +1)}, LevelHsv(100, 75.2, 65.5), kNoSkip, T::kNone),
    SignedRow(81, "Spiral Zone", "DrawSpiralZone", D(2.5), 150, 1000, 2, {Sin_ThSinO}, {CosTh, CosO}, {Pair(-1, +1)}, LevelHsv(120.05, 115.09, 45.5), kNoSkip, T::kNone),
    SignedRow(82, "Comet", "DrawComet", D(2.5), 150, 1000, 10, {TanTh}, {CosTh, CosO}, {Pair(-1, +1)}, LevelRgb(2.5, 2.5, 1.2), kNoSkip, T::kBlackCorner),
    SignedRow(84, "FireFly", "DrawFireFly", D(2.5), 150, 1000, 10, {Sin_ThSinO}, {Cos_ThCosO}, {Pair(-1, +1)}, ScaledRgb(5.5, 3, 0), kNoSkip, T::kNone),
    SignedRow(85, "Dome", "DrawDome", D(2.5), 150, 1000, 10, {SinTh, SinO}, {LogTh}, {Pair(-1, +1)}, LevelHsv(100, 75.2, 65.5), kNoSkip, T::kNone),
    SignedRow(86, "Blades", "DrawBlades", D(2.5), 150, 1000, 10, {SinTh, SinO}, {CosTh, SinO}, {Pair(-1, +1)}, kFreshCmyColour, kNoSkip, T::kBlackCorner),
    SignedRow(87, "Super Nova 2", "DrawSuperNova2", D(2.5), 150, 1000, 10, {LogTh, SinO}, {CosTh, CosO}, {Pair(-1, +1)}, ScaledRgb(6.5, 3, 0), kNoSkip, T::kNone),
    SignedRow(88, "Dome 2", "DrawDome2", D(2.5), 150, 1000, 10, {SinTh, SinO}, {CosTh}, {Pair(-1, +1)}, LevelRgb(4.5, 1.5, 0.4), kNoSkip, T::kBlackCorner),
    SignedRow(89, "Vision", "DrawVision", D(2.5), 150, 1000, 10, {SinTh, SinO}, {CosTh, SinO}, {Pair(-1, +1), Pair(+1, +1)}, kFreshCmyColour, Skip(3), T::kBlackCorner),
    SignedRow(kUnlisted, "", "DrawGeomagnetic4", D(2.5), 150, 1000, 10, {SinTh, SinO}, {CosTh, CosO}, {Pair(-1, +1)}, ScaledRgb(5.5, 3, 0), kNoSkip, T::kNone),
};

// The members told with the formulas of each pixel.
constexpr CloudPixel kBigBangPixels[] = {
    {Minus(Tan_ThSignO), Plus(CosTh, CosO)}, {Plus(TanTh, SignO), Plus(CosTh, CosO)}};
// Shared by the two ButterFly rows, as kBigBangPixels are shared by Big Bang, Splash and Darth.
constexpr CloudPixel kButterFlyPixels[] = {
    {Minus(SinTh, SinO), Plus(CosTh, SinO)}, {Plus(SinTh, SinO), Plus(CosTh, SinO)}};

// Rows whose pixels each carry their own signed terms; the loop column gives the counter's start
// and step, and kUnlisted rows have no effect number and an empty display name.
constexpr CloudMember kPixelMembers[] = {
    // No., Display name, Method, n, Loop (start, step), th, Pixels, Colour, After the loop
    PixelRow(83, "Power Station", "DrawPowerStation", D(2.5), {0, 150}, Th(1000, 10), {{Minus(Sin_ThSinO), Plus(SignTh, TanO)}}, LevelHsv(100, 75.2, 65.5), {}),
    PixelRow(90, "Digital Flower", "DrawDigitalFlower", D(2.5), {0, 150}, Th(1000, 2), {{Minus(Sin_ThSinO), Plus(CosTh, CosO)}, {Plus(SinTh, SinO), Plus(CosTh, CosO)}}, LevelHsv(125.5, 80.5, 68.5), {Skip(4)}),
    PixelRow(91, "Big Bang", "DrawBigBang", D(2.5), {0, 150}, Th(1000, 25), {kBigBangPixels[0], kBigBangPixels[1]}, kFreshCmyColour, {T::kBlackCorner, Skip(4)}),
    PixelRow(92, "Splash", "DrawSplash", D(2.5), {0, 150}, Th(1000, 2), {kBigBangPixels[0], kBigBangPixels[1]}, LevelRgb(2.5, 2.5, 1.2), {kBandPlusOneAndHalf, T::kBlackCorner}),
    PixelRow(93, "Darth", "DrawDarth", D(2.5), {0, 155}, Th(1000, 2), {kBigBangPixels[0], kBigBangPixels[1]}, LevelRgb(2.5, 2.5, 1.2), {Skip(1), T::kBlackCorner}),
    PixelRow(94, "Digital Flower 2", "DrawDigitalFlower2", D(2.5), {0, 150}, Th(1000, 10), {{Minus(LogTh, SinO), Plus(CosTh, CosO)}, {Plus(LogTh, SinO), Plus(CosTh, CosO)}}, JitteredMasterColour(255), {T::kBlackCorner, kBandPlusOneAndHalf}),
    PixelRow(95, "Digital Flower 3", "DrawDigitalFlower3", D(2.5), {0, 150}, Th(1000, 10), {{Minus(LogTh, SinO), Plus(LogTh, CosO)}, {Plus(LogTh, SinO), Plus(LogTh, CosO)}}, JitteredMasterColour(255), {T::kBlackCorner, Skip(2)}),
    PixelRow(96, "Digital Flower 4", "DrawDigitalFlower4", D(2.5), {0, 150}, Th(1000, 10), {{Minus(SignTh, SinO), Plus(SignTh, CosO)}, {Plus(SignTh, SinO), Plus(SignTh, CosO)}}, LevelHsv(100, 75.2, 65.5), {Skip(2)}),
    PixelRow(97, "Digital Flower 5", "DrawDigitalFlower5", K(40), {0, 150}, Th(1000, 20), {{Plus(LogTh, SinO), Plus(LogTh, CosO)}}, LevelHsv(110.75, 8.25, 3.75), {Skip(1)}),
    PixelRow(98, "Angelic", "DrawAngelic", D(1.85), {0, 145}, Th(1000, 10), {{Minus(Log_ThSinO), Plus(LogTh, SignO)}, {Plus(Log_ThSinO), Plus(LogTh, SignO)}}, LevelRgb(2.5, 2, 1.07), {kBandPlusOneAndHalf, T::kBlackLeftEdge})
        .WithWhitePixelFirst(),  // at ((W / 2 - 2) + (cos(v) * sqrt(v) + phi) * phi, (H / 2 - 25) + (sin(v) * sqrt(v) + phi) * phi)
    PixelRow(99, "Cross", "DrawCross", D(2.5), {0, 150}, Th(1000, 10), {{Minus(SinTh, SinO), Plus(LogTh, TanO)}, {Plus(SinTh, SinO), Minus(LogTh, TanO)}}, LevelRgb(2.5, 2.5, 0.01), {Skip(2), T::kBlackCorner}),
    PixelRow(100, "Cross 2", "DrawCross2", D(2.5), {0, 150}, Th(1000, 10), {{Minus(SinTh, TanO), Plus(LogTh, CosO)}, {Plus(SinTh, TanO), Minus(LogTh, CosO)}}, LevelRgb(1.9, 0.6, 0.07), {Skip(2), T::kBlackCorner}),
    PixelRow(101, "ButterFly", "DrawButterFly", D(15), {0, 25}, Th(1000, 10), {kButterFlyPixels[0], kButterFlyPixels[1]}, kFreshCmyColour, {T::kBlackCorner, Skip(3)}),
    PixelRow(103, "The Eye", "DrawTheEye", D(20), {0, 10}, Th(1200, 10), {{Minus(Sin_ThSinO), Plus(CosTh, CosO)}, {Plus(SinTh, SinO), Plus(CosTh, CosO)}}, LevelHsv(125.5, 80.5, 68.5), {Skip(4)}),
    PixelRow(104, "Digital Flower 6", "DrawDigitalFlower6", K(60), {0, 50}, Th(1000, 30), {{Plus(LogTh, SinO), Plus(LogTh, CosO)}}, LevelHsv(110.75, 8.25, 3.75), {Skip(4)}),
    PixelRow(105, "ButterFly 2", "DrawButterFly2", D(15), {0, 25}, Th(1000, 30), {kButterFlyPixels[0], kButterFlyPixels[1]}, LevelHsv(100, 75.2, 65.5), {Skip(3)}),
    PixelRow(106, "Dome 3", "DrawDome3", D(2.5), {0, 25}, Th(1000, 10), {{Minus(SinTh, SinO), Plus(CosTh, SignO)}}, LevelRgb(4.5, 1.5, 0.4), {Skip(10), T::kBlackCorner}),
    PixelRow(107, "Dome 4", "DrawDome4", D(2.5), {0, 25}, Th(1000, 50), {{Minus(SinTh, SinO), Plus(CosTh, SignO)}}, LevelHsv(110.75, 8.25, 3.75), {Skip(7), T::kBlackCorner}),
    PixelRow(108, "Dome 5", "DrawDome5", D(2.5), {0, 25}, Th(1000, 10), {{Minus(SinTh, SinO), Plus(LogTh, SignO)}}, LevelHsv(100, 75.2, 65.5), {T::kBlackTopMiddle, Skip(7)}),
    PixelRow(109, "Super Nova 3", "DrawSuperNova3", D(2.5), {0, 25}, Th(1000, 20), {{Minus(LogTh, SinO), Plus(CosTh, CosO)}}, LevelRgb(2.5, 2, 1.07), {T::kBlackCorner, Skip(7)}),
    PixelRow(kUnlisted, "", "DrawPowerStation1", D(2.5), {0, 150}, Th(1000, 10), {{Minus(Sin_ThSinO), Plus(SignTh, TanO)}}, LevelHsv(100, 75.2, 65.5), {}),
    PixelRow(kUnlisted, "", "DrawGeoMagnetism", D(2.5), {0, 25}, Th(1000, 50), {{Minus(SinTh, SinO), Plus(CosTh, CosO)}}, RawHsv(100, 100, 100), {Skip(10)}),
};
// clang-format on

constexpr size_t kSignedCount = std::size(kSignedMembers);
// Signed rows come first in kMembers, then pixel rows; Member searches both.
constexpr size_t kMemberCount = kSignedCount + std::size(kPixelMembers);

// Copies the signed rows and then the pixel rows into one array during constant evaluation, so
// CloudMember must be default-constructible and assignable in a constant expression.
constexpr std::array<CloudMember, kMemberCount> AllMembers() {
  std::array<CloudMember, kMemberCount> all{};
  for (size_t i = 0; i < kSignedCount; ++i) all[i] = kSignedMembers[i];
  for (size_t i = 0; i < std::size(kPixelMembers); ++i) all[kSignedCount + i] = kPixelMembers[i];
  return all;
}
// Static storage built at compile time; the span from PointCloudMembers and the rows Member
// returns point into it and stay valid for the whole run.
constexpr std::array<CloudMember, kMemberCount> kMembers = AllMembers();

// A step of 0 or less would never carry the counter in DrawPointCloud past the count, and a row
// without pixels would plot nothing; this check turns either into a build error.
constexpr bool EveryLoopMovesAndDraws() {
  for (const CloudMember& m : kMembers)
    if (m.step <= 0 || m.pixelCount < 1) return false;
  return true;
}
static_assert(EveryLoopMovesAndDraws(), "a member's loop needs a step and a pixel");

// The row of `method`; a name without a row does not compile.
consteval const CloudMember* Member(std::string_view method) {
  // Runs only at compile time, since Member is consteval; a method name listed twice would resolve
  // to its first row.
  for (const CloudMember& m : kMembers)
    if (m.method == method) return &m;
  // A throw is not a constant expression, so a misspelt or missing name stops the build instead of
  // failing at run time.
  throw "no point-cloud member of that name";
}

// The colour of the whole call, chosen before the loop.
Color CallColour(EffectContext& fx, double v, const CloudColour& c) {
  // Picks the colour once per call; kLevelHsv and kLevelRgb each spend one global Rnd draw through
  // JitteredLevel, while kRawHsv spends none.
  switch (c.rule) {
    case CloudColour::kLevelHsv: {
      const double lvl = JitteredLevel(v);
      // Example: jittered level 80 with divisors 100, 75.2 and 65.5 gives HSV(0.8, about 1.064,
      // about 1.221); the ratios are passed on unchanged.
      return platform::HSV(lvl / c.k[0], lvl / c.k[1], lvl / c.k[2]);
    }
    case CloudColour::kLevelRgb: {
      const double lvl = JitteredLevel(v);
      // Each part is base + level * k made whole by Whole, or 0 when it has no 32-bit value; with
      // base 0 and k 2.5, level 40 gives 100.
      return platform::RGB(Whole(c.base[0] + lvl * c.k[0]), Whole(c.base[1] + lvl * c.k[1]),
                           Whole(c.base[2] + lvl * c.k[2]));
    }
    case CloudColour::kRandomCmy:
      return RandomCmy(fx, v, 0, 1, v);
    case CloudColour::kFreshCmy:
      return DrawCmy(fx.randy, 0, 1);
    case CloudColour::kJitteredMaster:
      // The factor is made whole first; a factor with no 32-bit value becomes 0.
      return JitteredMaster(fx, platform::Int32Or(c.k[0], 0));
    case CloudColour::kRawHsv:
      // Uses the level itself rather than the jittered one, so no Rnd draw is spent.
      return platform::HSV(v / c.k[0], v / c.k[1], v / c.k[2]);
    case CloudColour::kFreshCmyPerPixel:
    case CloudColour::kGaussianHsv:
      break;  // chosen in the loop
  }
  // Reached only by the two rules chosen in the loop; this black is replaced before the first
  // pixel is plotted (by the palette at each counter value, or by a fresh draw at each pixel).
  return Color();
}

// The angles of the counter values start, start + step, ... up to `last`,
// kept per loop from call to call (the effects run on one thread; each
// thread keeps its own).
const CounterAngles* AnglesOfCounter(int32_t start, int32_t step, int64_t last) {
  // One cache per start and step pair, since several rows share a loop such as start 0, step 150;
  // each list only grows and is never trimmed.
  struct Angles {
    int32_t start, step;
    std::vector<CounterAngles> values;
  };
  // thread_local gives each thread its own caches, so no locking is needed; a returned pointer
  // stays valid until a later call for the same loop grows its list.
  thread_local std::vector<Angles> loops;
  auto it = std::find_if(loops.begin(), loops.end(),
                         [&](const Angles& a) { return a.start == start && a.step == step; });
  if (it == loops.end()) it = loops.insert(loops.end(), Angles{start, step, {}});
  std::vector<CounterAngles>& values = it->values;
  // The number of counter values from start to last: start 0, step 150, last 400 gives 400 / 150 +
  // 1 = 3 values (0, 150, 300); a last below start gives 0.
  const size_t needed = last < start ? 0 : static_cast<size_t>((last - start) / step) + 1;
  for (size_t k = values.size(); k < needed; ++k) {
    // The product is formed in 64 bits, so start + k * step cannot overflow before the conversion
    // to double.
    const double o = static_cast<double>(start + static_cast<int64_t>(k) * step);
    // Each entry holds the counter value followed by its sine, cosine, tangent and Sign, the
    // fields the O term functions read.
    values.push_back({o, std::sin(o), std::cos(o), std::tan(o), Sign(o)});
  }
  return values.data();
}

// centre * (1 +- r * a * b), the product formed left to right.
double Along(double centre, const Term& term, double r, const CloudStep& s) {
  // The product is formed as r * a, then times b, as in the rows' formulas; a different order
  // could change the last bits of the double result. b is empty for one-factor terms such as CosTh
  // alone.
  double product = r * term.e.a(s);
  if (term.e.b) product = product * term.e.b(s);
  // Example: centre 320 with a product of 0.2 gives 320 * 1.2 = 384 for a plus term and 320 * 0.8
  // = 256 for a minus term.
  return term.sign < 0 ? centre * (1 - product) : centre * (1 + product);
}

}  // namespace

std::span<const CloudMember> PointCloudMembers() { return kMembers; }

std::optional<int32_t> PointCountFor(const CloudMember& m, double v, int32_t w, int32_t h) {
  const double sum = static_cast<double>(int64_t{w} + h);
  // A fixed count is factor * (W + H): factor 40 on 640 x 480 gives 44800. TryInt32 yields nothing
  // when the product has no 32-bit value.
  if (m.count.rule == PointCount::kFixed) return platform::TryInt32(m.count.factor * sum);
  // Level-based count: ((v / factor) * 2) * (W + H); factor 2.5 and v 50 on 640 x 480 give 40 *
  // 1120 = 44800.
  const double n = ((v / m.count.factor) * 2) * sum;
  // A level beyond full scale (only a broken meter gives one) counts no more
  // points than full scale does, so that a call stays as quick as at 100.
  const double fullScale = ((100 / m.count.factor) * 2) * sum;
  // A NaN n fails the comparison and is passed on as it is; a negative level gives a negative
  // count, and the loop in DrawPointCloud then does not run for a row starting at 0 or above.
  return platform::TryInt32(n > fullScale ? fullScale : n);
}

void DrawPointCloud(EffectContext& fx, double v, const CloudMember& m) {
  platform::Graphics& g = fx.g;
  const int32_t w = g.Width(), h = g.Height();
  const double cx = w / 2.0, cy = h / 2.0;
  // Without a count the loop is skipped, but the colour draws and the trailers still run.
  const std::optional<int32_t> count = PointCountFor(m, v, w, h);

  // The renewal comes before CallColour, so for DrawSpider it precedes the palette restart and for
  // DrawPetals the per-pixel colour draws.
  if (m.renewsLastColour) RandomCmy(fx, v, 0, 1, v);
  Color colour = CallColour(fx, v, m.colour);
  // Plotted before the loop, so loop pixels landing on the same spot draw over it.
  if (m.whitePixelFirst) {
    const double x = (w / 2.0 - 2) + (std::cos(v) * std::sqrt(v) + kPhi) * kPhi;
    const double y = (h / 2.0 - 25) + (std::sin(v) * std::sqrt(v) + kPhi) * kPhi;
    Plot(fx, x, y, Color(255, 255, 255));
  }
  // The fixed palette restarts on every call, on a generator of its own so
  // that the shared one keeps moving.
  std::optional<platform::Random> palette;
  // Seeded with kPaletteSeed on every call, so the kGaussianHsv rows give the same colour sequence
  // on each frame.
  if (m.colour.rule == CloudColour::kGaussianHsv) palette.emplace(kPaletteSeed);

  if (count) {
    // With a count of 0 (level 0) and a start of 0, the loop still runs once at o = 0, where 0 / 0
    // makes t and the level-scaled th NaN.
    const double n = *count;
    // Fetched up to the count with the row's own start and step, so the pointer advances in step
    // with o.
    const CounterAngles* angles = AnglesOfCounter(m.start, m.step, *count);
    // o is 64-bit, so o += step past a count near the 32-bit limit cannot overflow.
    for (int64_t o = m.start; o <= *count; o += m.step, ++angles) {
      const double od = static_cast<double>(o);
      // t is the growing radius, o / n rounded to single precision: o 300 of n 1200 gives 0.25.
      const float t = Single(od / n);
      // Rows marked TurningWithoutLevel ignore v; the others first scale o by v / levelDivisor.
      // Example: o 300, v 50, levelDivisor 1000, countDivisor 10 and n 1200 give (15 * pi) / 120,
      // about 0.393.
      const float th =
          m.angle.turnsWithoutLevel
              ? Single((static_cast<double>(2 * o) * kPi) / (n / m.angle.countDivisor))
              : Single(((od * (v / m.angle.levelDivisor)) * kPi) / (n / m.angle.countDivisor));
      // Each counter value takes the next palette colour before its pixels, so all pixels of one
      // step share it.
      if (palette) colour = GaussianHsv(*palette);
      // A fresh step for each counter value, so memoised functions of th never carry over from the
      // previous o.
      const CloudStep step(th, *angles);
      for (int32_t i = 0; i < m.pixelCount; ++i) {
        const CloudPixel& p = m.pixels[static_cast<size_t>(i)];
        // Shrinking pixels use 1 - o / n worked out in double before rounding to single, not 1 -
        // t.
        const float r = p.radius == Radius::kGrowing ? t : Single(1 - od / n);
        const double x = Along(cx, p.x, r, step);
        const double y = Along(cy, p.y, r, step);
        // A new colour for every pixel, drawn from fx.randy after the pixel's position is worked
        // out.
        if (m.colour.rule == CloudColour::kFreshCmyPerPixel) colour = DrawCmy(fx.randy, 0, 1);
        Plot(fx, x, y, colour);
      }
    }
  }

  // Trailers run in the row's order after the loop, even when no points were drawn.
  for (Trailer trailer : m.trailers) {
    switch (trailer) {
      case Trailer::kNone:
        break;
      case Trailer::kBlackCorner:
        // The top-left pixel is set directly on fx.surf rather than through Plot.
        fx.surf.SetPixel(0, 0, Color());
        break;
      case Trailer::kBlackTopMiddle:
        Plot(fx, g.Width() / 2.0, 0, Color());
        break;
      case Trailer::kBlackCentreLine:
        if (const auto xm = platform::TryInt32(cx)) BlackLine(g, *xm, 0, *xm, g.Height());
        break;
      case Trailer::kBlackLeftEdge:
        BlackLine(g, 0, 0, 0, h);
        break;
    }
  }
}

}  // namespace clouds

// Generates each effect's free function; the row lookup is consteval, so a method with no row in
// kMembers fails to compile.
#define VORN_CLOUD_MEMBER(method)                            \
  void method(EffectContext& fx, double v) {                 \
    clouds::DrawPointCloud(fx, v, *clouds::Member(#method)); \
  }

// One expansion per row, in row order: the signed rows first, then the pixel rows.
VORN_CLOUD_MEMBER(DrawWhirlPool2)
VORN_CLOUD_MEMBER(DrawPhoenix)
VORN_CLOUD_MEMBER(DrawTornado)
VORN_CLOUD_MEMBER(DrawGeomagnetic)
VORN_CLOUD_MEMBER(DrawGeomagnetic2)
VORN_CLOUD_MEMBER(DrawPetals)
VORN_CLOUD_MEMBER(DrawSpider)
VORN_CLOUD_MEMBER(DrawGeomagnetic3)
VORN_CLOUD_MEMBER(DrawSpiralZone)
VORN_CLOUD_MEMBER(DrawComet)
VORN_CLOUD_MEMBER(DrawFireFly)
VORN_CLOUD_MEMBER(DrawDome)
VORN_CLOUD_MEMBER(DrawBlades)
VORN_CLOUD_MEMBER(DrawSuperNova2)
VORN_CLOUD_MEMBER(DrawDome2)
VORN_CLOUD_MEMBER(DrawVision)
VORN_CLOUD_MEMBER(DrawGeomagnetic4)
VORN_CLOUD_MEMBER(DrawPowerStation)
VORN_CLOUD_MEMBER(DrawDigitalFlower)
VORN_CLOUD_MEMBER(DrawBigBang)
VORN_CLOUD_MEMBER(DrawSplash)
VORN_CLOUD_MEMBER(DrawDarth)
VORN_CLOUD_MEMBER(DrawDigitalFlower2)
VORN_CLOUD_MEMBER(DrawDigitalFlower3)
VORN_CLOUD_MEMBER(DrawDigitalFlower4)
VORN_CLOUD_MEMBER(DrawDigitalFlower5)
VORN_CLOUD_MEMBER(DrawAngelic)
VORN_CLOUD_MEMBER(DrawCross)
VORN_CLOUD_MEMBER(DrawCross2)
VORN_CLOUD_MEMBER(DrawButterFly)
VORN_CLOUD_MEMBER(DrawTheEye)
VORN_CLOUD_MEMBER(DrawDigitalFlower6)
VORN_CLOUD_MEMBER(DrawButterFly2)
VORN_CLOUD_MEMBER(DrawDome3)
VORN_CLOUD_MEMBER(DrawDome4)
VORN_CLOUD_MEMBER(DrawDome5)
VORN_CLOUD_MEMBER(DrawSuperNova3)
VORN_CLOUD_MEMBER(DrawPowerStation1)
VORN_CLOUD_MEMBER(DrawGeoMagnetism)

#undef VORN_CLOUD_MEMBER

}  // namespace effects
