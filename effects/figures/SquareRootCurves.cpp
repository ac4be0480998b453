/*
 * Draws the square-root curve effects through one table-driven loop. Each CurveMember row sets
 * where f starts, its step and stop rule, how the running sum s grows, which points one iteration
 * yields and which black pixels follow. DrawCurve walks f, forms a from f and v, updates s, builds
 * the points and plots them in one colour chosen before the loop. Most public draws take their
 * colour from CurveColour through DrawMember. Comet Spider passes its own colour and base row, and
 * Rainbow Road passes a wider colour range.
 */
#include "effects/figures/SquareRootCurves.h"

#include <array>
#include <cmath>
#include <optional>

#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using curves::kPhi;
using curves::Sign;
using platform::Color;
using std::cos;
using std::sin;
using std::sqrt;

// Where f starts and how long the loop runs.
enum class From { kOne, kWidth, kHeight, kLevel };
enum class While { kUpToWidth, kDownToOne, kDownToZero };
// The black pixels set after the loop.
enum class Black { kNone, kOrigin, kOriginAndMiddle, kOriginAndRow10 };

// The values one iteration's points are made of.
struct Step {
  // cx, cy is the centre, f the loop value, a = f / v (or f * v), s the running sum carried from
  // one iteration to the next, and yc the base row (0 except in Comet Spider).
  double cx, cy, v, f, a, s, yc;
};

using Points = std::array<std::array<double, 2>, 4>;

struct CurveMember {
  From from;
  // Added to f after each iteration; negative steps count down from the width, height or level.
  double step;
  While runs;
  double (*increment)(const Step&);  // the sum's increment; nullptr: no sum
  int count;                         // points per iteration
  Points (*points)(const Step&);
  bool guarded;  // the first point is set only from column 4 on
  Black black;
};

// Mirrored wing points about the centre column: the left one first.
Points Wing(double cx, double y, double dx) { return {{{cx - dx, y}, {cx + dx, y}}}; }

// clang-format off
// member             f from        step  runs while         sum increment                                         n  points                                                                                         guarded black
const CurveMember kCometSpider     {From::kOne,    1,  While::kUpToWidth,  [](const Step& p) { return p.a * 0.01; },                    1, [](const Step& p) { return Points{{{(p.cx + p.v) - p.s * sqrt(p.a), p.yc + p.s * cos(p.a)}}}; }, false, Black::kNone};
// s grows by a v / 100, so for v = 100 it is the plain sum of a = f / 100: after f = 1 and f = 3
// it is 0.01 + 0.03 = 0.04.
const CurveMember kRopeWings       {From::kOne,    2,  While::kUpToWidth,  [](const Step& p) { return p.a * (p.v / 100); },             2, [](const Step& p) { return Wing(p.cx, p.cy + p.s * cos(p.a), p.s * sqrt(p.a)); },          true,  Black::kOrigin};
// No sum, so the offsets come straight from f and the wings widen as f rises.
const CurveMember kRopeWings2      {From::kOne,    2,  While::kUpToWidth,  nullptr,                                                     2, [](const Step& p) { return Wing(p.cx, p.cy - p.f * cos(p.a), p.f * sqrt(p.a)); },          true,  Black::kOrigin};
// Walks from the width down to 1 in steps of 2, adding phi a to s each time.
const CurveMember kWingCoils       {From::kWidth, -2,  While::kDownToOne,  [](const Step& p) { return p.a * kPhi; },                    2, [](const Step& p) { return Wing(p.cx, p.cy + p.s * cos(p.a), p.s * sqrt(p.a)); },          true,  Black::kOrigin};
// Offsets scale with v itself, so neither s nor f sets the size.
const CurveMember kWaveTunnel      {From::kOne,    4,  While::kUpToWidth,  nullptr,                                                     2, [](const Step& p) { return Wing(p.cx, p.cy - p.v * cos(p.a), p.v * sqrt(p.a)); },          false, Black::kOrigin};
// Four corners of a box mirrored about both centre lines, v sign(a) above and below the centre
// row.
const CurveMember kRainbowRoad     {From::kOne,    4,  While::kUpToWidth,  nullptr,                                                     4, [](const Step& p) { const double t = Sign(p.a), dx = p.v * sqrt(p.a);
                                                                                                                                                 return Points{{{p.cx - dx, p.cy - p.v * t}, {p.cx + dx, p.cy - p.v * t}, {p.cx + dx, p.cy + p.v * t}, {p.cx - dx, p.cy + p.v * t}}}; }, false, Black::kOriginAndMiddle};
// The increment rises with f: at f = 500, a is scaled by 0.01 + 0.5 = 0.51.
const CurveMember kExplosiveWave   {From::kWidth, -4,  While::kDownToOne,  [](const Step& p) { return p.a * (0.01 + p.f / 1000); },     4, [](const Step& p) { const double dx = p.s * sqrt(p.a), dy = p.s * cos(p.a);
                                                                                                                                                 return Points{{{p.cx - dx, p.cy + dy}, {p.cx + dx, p.cy + dy}, {p.cx + dx, p.cy - dy}, {p.cx - dx, p.cy - dy}}}; }, true, Black::kOrigin};
const CurveMember kHourGlass       {From::kHeight,-4,  While::kDownToZero, nullptr,                                                     4, [](const Step& p) { const double dx = p.f * sin(p.a), y1 = p.cy - p.f * sqrt(p.a) + p.v;
                                                                                                                                                 // y2 lies ten rows below y1 made whole, and is NaN
                                                                                                                                                 // when y1 has no whole value.
                                                                                                                                                 const auto row = platform::TryInt32(y1); const double y2 = row ? *row + 10.0 : NAN;
                                                                                                                                                 const double y3 = p.cy + p.f * sqrt(p.a) - p.v;
                                                                                                                                                 return Points{{{p.cx - dx, y1}, {p.cx + dx, y2}, {p.cx + dx, y3}, {p.cx - dx, y3}}}; }, false, Black::kOriginAndRow10};
const CurveMember kSignWave        {From::kOne,    2,  While::kUpToWidth,  [](const Step& p) { return p.a * 0.01; },                    2, [](const Step& p) { return Wing(p.cx, p.cy - p.s * cos(p.a), p.s * sqrt(p.a)); },          true,  Black::kNone};
// Uses Explosive Wave's points, but with the flat sum 0.01 a and no black pixels.
const CurveMember kExplosiveWave2  {From::kWidth, -4,  While::kDownToOne,  [](const Step& p) { return p.a * 0.01; },                    4, kExplosiveWave.points,                                                                          true,  Black::kNone};
// f counts down from v to 0, so a runs from 1 to 0; y = s cos(a) is measured from the top row, not
// the centre.
const CurveMember kVolcano         {From::kLevel, -1,  While::kDownToZero, [](const Step& p) { return p.a * p.v; },                     2, [](const Step& p) { return Wing(p.cx, p.s * cos(p.a), p.s * sqrt(p.a)); },                  true,  Black::kNone};
// clang-format on

// The random CMY colour from 0 to hi; LastPeek then becomes 2 v.
Color CurveColour(EffectContext& fx, double v, std::optional<int32_t> hi) {
  return curves::RandomCmy(fx, v, 0, hi, v + v);
}

bool Runs(While rule, double f, double width) {
  switch (rule) {
    // Only kUpToWidth compares with the width; the height start pairs with kDownToZero, so no
    // height bound is needed.
    case While::kUpToWidth: return f <= width;
    case While::kDownToOne: return f >= 1;
    case While::kDownToZero: return f >= 0;
  }
  // Not reached for the three listed rules; any other value ends the loop at once.
  return false;
}

// The loop, the points and the black pixels of one call in colour c;
// `multiplies` forms a = f * v instead of f / v, from the base row yc.
void DrawCurve(EffectContext& fx, double v, const CurveMember& m, Color c, double yc = 0,
               bool multiplies = false) {
  const double w = fx.g.Width(), h = fx.g.Height();
  // s starts at 0 on each call, so sums never carry over from one frame to the next.
  Step p{w / 2, h / 2, v, 0, 0, 0, yc};
  double f = m.from == From::kOne ? 1 : m.from == From::kWidth ? w : m.from == From::kHeight ? h : v;
  // A start from the level loops only for levels a meter can give.
  if (m.from == From::kLevel && !curves::LoopableLevel(v)) f = -1;
  for (; Runs(m.runs, f, w); f += m.step) {
    p.f = f;
    p.a = multiplies ? f * v : f / v;
    // s accumulates in loop order, so downward members add the largest a first.
    if (m.increment) p.s = p.s + m.increment(p);
    const Points points = m.points(p);
    for (int k = 0; k < m.count; ++k) {
      const auto& [x, y] = points[k];
      // An x with no whole value is treated as column 0 and so skipped as well.
      if (k == 0 && m.guarded && !(platform::TryInt32(x).value_or(0) >= 4)) continue;
      curves::Plot(fx, x, y, c);
    }
  }
  // A default Color serves as the black of the pixels below.
  const Color black;
  if (m.black == Black::kNone) return;
  curves::Plot(fx, 0, 0, black);
  // The middle row is the centre row made whole, or 0 if it has no whole value.
  if (m.black == Black::kOriginAndMiddle) curves::Plot(fx, 0, platform::Int32Or(p.cy, 0), black);
  if (m.black == Black::kOriginAndRow10) curves::Plot(fx, 0, 10, black);
}

void DrawMember(EffectContext& fx, double v, const CurveMember& m) {
  // Components range from 0 to 1.
  DrawCurve(fx, v, m, CurveColour(fx, v, 1));
}

}  // namespace

void DrawCometSpider(EffectContext& fx, double v) {
  // A side draw picks the base row below (0) or above (1) the centre row,
  // then a fresh colour that is stored nowhere.
  const int32_t side = fx.randy.InRange(0, 1);
  const Color c = curves::DrawCmy(fx.randy, 0, 1);
  const double cy = fx.g.Height() / 2.0;
  // The base row sits v below or above the centre: for v = 20 on a picture 400 high, side 0 gives
  // yc = 220. CurveColour is not called, so fx.lastPeek stays unchanged.
  DrawCurve(fx, v, kCometSpider, c, side == 0 ? cy + v : cy - v, true);
}

void DrawRopeWings(EffectContext& fx, double v) { DrawMember(fx, v, kRopeWings); }
void DrawRopeWings2(EffectContext& fx, double v) { DrawMember(fx, v, kRopeWings2); }
void DrawWingCoils(EffectContext& fx, double v) { DrawMember(fx, v, kWingCoils); }
void DrawWaveTunnel(EffectContext& fx, double v) { DrawMember(fx, v, kWaveTunnel); }
void DrawRainbowRoad(EffectContext& fx, double v) {
  // The top of the colour range is v / 10 made whole instead of 1, so for v = 50 components reach
  // 5.
  DrawCurve(fx, v, kRainbowRoad, CurveColour(fx, v, platform::TryInt32(v / 10)));
}
void DrawExplosiveWave(EffectContext& fx, double v) { DrawMember(fx, v, kExplosiveWave); }
void DrawHourGlass(EffectContext& fx, double v) { DrawMember(fx, v, kHourGlass); }
void DrawSignWave(EffectContext& fx, double v) { DrawMember(fx, v, kSignWave); }
void DrawExplosiveWave2(EffectContext& fx, double v) { DrawMember(fx, v, kExplosiveWave2); }
void DrawVolcano(EffectContext& fx, double v) { DrawMember(fx, v, kVolcano); }

}  // namespace effects
