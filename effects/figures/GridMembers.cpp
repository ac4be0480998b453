/*
 * Draws level-driven patterns over a power grid. WalkGrid steps u and w through the powers of a
 * factor up to the picture's width and height and calls an effect's cell lambda for each pair,
 * then an optional column lambda after each column. LazerWeb, God's Ratio and Neuro Grid plot
 * mirrored pixels per cell, Nuclear Atom marks one dot per cell, and Space Bridge chains lines by
 * carrying the previous point from cell to cell. Every effect except Space Bridge first takes its
 * colour through FlooredColour.
 */
#include "effects/figures/GridMembers.h"

#include <cmath>

#include "effects/EffectKit.h"
#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using kit::HalfWhole;
using curves::kPhi;
using curves::Plot;
using platform::Color;

// Calls cell(u, w) for u = 1, f, f^2, ... while u <= W and, for each u,
// w = 1, f, f^2, ... while w <= H, w innermost; after each column,
// column(u). Powers are reals, so they never wrap.
template <class Cell, class Column>
void WalkGrid(const platform::Graphics& g, double f, Cell&& cell, Column&& column) {
  // With f = 2 and a 640 by 480 picture, u takes 1, 2, ..., 512 (10 values) and w takes 1, ...,
  // 256 (9 values), so the cell runs 90 times.
  const double width = g.Width(), height = g.Height();
  // f must be above 1; otherwise u never grows past 1 and the loop does not end.
  for (double u = 1; u <= width; u *= f) {
    for (double w = 1; w <= height; w *= f) cell(u, w);
    column(u);
  }
}
template <class Cell>
void WalkGrid(const platform::Graphics& g, double f, Cell&& cell) {
  // The column step does nothing here, so only the cell lambda runs.
  WalkGrid(g, f, cell, [](double) {});
}

// The random CMY colour with the level floor, then LastPeek raised by v.
Color FlooredColour(EffectContext& fx, double v) {
  return curves::RandomCmy(fx, v, curves::LevelFloor(v), 1, fx.lastPeek + v);
}

}  // namespace

void DrawLazerWeb(EffectContext& fx, double v) {
  FlooredColour(fx, v);  // refreshes LastColor; the web has colours of its own
  const double w = fx.g.Width(), h = fx.g.Height();
  const double cx = HalfWhole(fx.g.Width()), cy = HalfWhole(fx.g.Height());
  Plot(fx, cx + (std::cos(v) * std::sqrt(v) + kPhi) * kPhi,
       cy + (std::sin(v) * std::sqrt(v) + kPhi) * kPhi, Color::FromHex(0xFFFFFF));
  // Every offset is scaled by tan(v), so levels near pi / 2 plus a multiple of pi push most points
  // far from their corners.
  const double t = std::tan(v);
  WalkGrid(fx.g, 2, [&](double u, double cw) {
    Plot(fx, 0 - t * u, 0 - t * cw, curves::JitteredMaster(fx, 255));
    Plot(fx, w - t * u, h - t * cw, curves::JitteredMaster(fx, 255));
    Plot(fx, 0 - t * u, h + t * cw, curves::JitteredMaster(fx, 255));
    Plot(fx, w - t * u, 0 + t * cw, curves::JitteredMaster(fx, 255));
  });
}

void DrawGodsRatio(EffectContext& fx, double v) {
  const Color c = FlooredColour(fx, v);
  const double w = fx.g.Width(), h = fx.g.Height();
  const double cx = HalfWhole(fx.g.Width()), cy = HalfWhole(fx.g.Height());
  WalkGrid(fx.g, 2, [&](double u, double cw) {
    // Because v is divided by the cell's coordinate, small cells swing with the level while large
    // ones settle near phi squared times u. For example, v = 100 and u = 512 give cos(0.195) *
    // 2.618 * 512, about 1315.
    const double a = std::cos(v / u) * kPhi * u * kPhi;
    const double b = std::sin(v / cw) * kPhi * cw * kPhi;
    Plot(fx, cx + a, cy + b, c);
    Plot(fx, w - a, h - b, c);
    Plot(fx, 0 + a, 0 + b, c);
    Plot(fx, w - a, 0 + b, c);
    Plot(fx, 0 + a, h - b, c);
  });
}

void DrawNeuroGrid(EffectContext& fx, double v) {
  const Color c = FlooredColour(fx, v);
  const double w = fx.g.Width(), h = fx.g.Height();
  WalkGrid(fx.g, 2, [&](double u, double cw) {
    // This works out as phi squared times sqrt(v u); for example, v = 4 with u = 1 gives 5.24 and
    // with u = 4 gives 10.47.
    const double a = std::sqrt(v / u) * kPhi * u * kPhi;
    const double b = std::sqrt(v / cw) * kPhi * cw * kPhi;
    Plot(fx, w - a, h - b, c);
    Plot(fx, 0 + a, 0 + b, c);
    Plot(fx, w - a, 0 + b, c);
    Plot(fx, 0 + a, h - b, c);
  });
}

void DrawSpaceBridge(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  const double cx = HalfWhole(g.Width()), cy = HalfWhole(g.Height());
  // The chain starts at the centre, so the first line leaves from there.
  double px = cx, py = cy;
  const int32_t x0 = fx.randy.InRange(0, g.Width());
  const int32_t y0 = fx.randy.InRange(0, g.Height());
  Plot(fx, x0, y0, curves::JitteredMaster(fx, 255));
  g.SetForeColor(curves::JitteredMaster(fx, 255));
  const double t = std::tan(v);
  double x = cx;
  WalkGrid(
      g, 5,
      [&](double u, double cw) {
        // Within a column x stays cx - t u. Each line joins the new point to the previous one: py
        // follows every cell, but px only takes x after the column ends, so the lines link one
        // column to the last.
        x = cx - t * u;
        const double y = cy - t * cw;
        g.DrawLine(x, y, px, py);
        py = y;
      },
      [&](double) { px = x; });
}

void DrawNuclearAtom(EffectContext& fx, double v) {
  const Color c = FlooredColour(fx, v);
  platform::Graphics& g = fx.g;
  const double cx = HalfWhole(g.Width()), cy = HalfWhole(g.Height());
  WalkGrid(g, 2, [&](double u, double cw) {
    const double x = cx - std::cos(v + u) * kPhi * u;
    const double y = cy - std::sin(v + cw) * kPhi * cw;
    g.SetForeColor(c);
    // A line from a point to itself marks a single dot in the pen colour.
    g.DrawLine(x, y, x, y);
  });
}

}  // namespace effects
