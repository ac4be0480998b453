/*
 * Draws the first nine visualizer effects from a context and a whole-number level. Lines, ovals
 * and rectangles go through fx.g; single pixels go through fx.surf. Colours and positions come
 * from the shared generator fx.randy, and some positions come from the global platform::Rnd. Sided
 * effects draw only the part whose case-insensitive side test matches, so any other side draws
 * nothing. Reals that must become whole coordinates or bolt sizes pass through TryInt32, and a
 * failed conversion skips that drawing.
 */
#include "effects/ClassicEffects.h"

#include "effects/EffectKit.h"
#include "effects/Lightning.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Conversion.h"
#include "platform/numbers/Random.h"

namespace effects {

namespace {

using kit::IsSide;
using platform::Color;
using platform::RGB;
using platform::TryInt32;

// A colour of three components drawn in the order red, green, blue.
Color RandomColour(platform::Random& r, int32_t top) {
  // Each part is InRange(0, top), and the draws run in this order. Swapping them changes which
  // colours a given generator state produces.
  const int32_t red = r.InRange(0, top);
  const int32_t green = r.InRange(0, top);
  const int32_t blue = r.InRange(0, top);
  return RGB(red, green, blue);
}

// One pixel at a random place of g's size (the far edges included) in a
// random colour, set through the off-screen picture's surface.
void RandomPixel(EffectContext& fx) {
  // x, then y, then three colour parts: each call takes five draws from fx.randy in that order.
  const int32_t x = fx.randy.InRange(0, fx.g.Width());
  const int32_t y = fx.randy.InRange(0, fx.g.Height());
  fx.surf.SetPixel(x, y, RandomColour(fx.randy, 256));
}

}  // namespace

// The line runs from a bottom corner (x 0 on the left, w on the right) to (v, v). On the left the
// oval is v by v; on the right its two sizes are v scaled by two more Rnd draws.
void DrawLazers(EffectContext& fx, int32_t v, std::string_view side) {
  platform::Graphics& g = fx.g;
  const double w = g.Width(), h = g.Height();
  g.SetPenHeight(1);
  if (IsSide(side, "left")) {
    g.SetForeColor(Color::FromHex(0x0000FF));
    g.DrawLine(0, h, v, v);
    g.SetForeColor(RandomColour(fx.randy, 256));
    // The oval's position comes from platform::Rnd, while its colour came from fx.randy.
    const double x = w * platform::Rnd();
    const double y = h * platform::Rnd();
    g.DrawOval(x, y, v, v);
  }
  if (IsSide(side, "right")) {
    g.SetForeColor(Color::FromHex(0x00FF00));
    g.DrawLine(w, h, v, v);
    g.SetForeColor(RandomColour(fx.randy, 256));
    const double x = w * platform::Rnd();
    const double y = h * platform::Rnd();
    const double across = v * platform::Rnd();
    const double down = v * platform::Rnd();
    g.DrawOval(x, y, across, down);
  }
}

// Uses the canvas size, not g's size. With w = 400, h = 300 and v = 50, the right ovals are at
// (300, 50) and (350, 250), the left ones at (50, 50) and (0, 250). Each right oval spans the
// mirror image about x = w / 2 of its left partner.
void DrawStereoCircles(EffectContext& fx, int32_t v, std::string_view side) {
  platform::Graphics& g = fx.g;
  const double w = fx.vizWidth, h = fx.vizHeight;
  if (IsSide(side, "right")) {
    g.SetForeColor(Color::FromHex(0x00FF00));
    g.DrawOval(w - 2.0 * v, v, v, v);
    g.DrawOval(w - v, h - v, v, v);
  }
  if (IsSide(side, "left")) {
    g.SetForeColor(Color::FromHex(0x0000FF));
    g.DrawOval(v, v, v, v);
    g.DrawOval(0, h - v, v, v);
  }
}

// b = band + 5 is formed in double so no band can overflow. For band 0 the back bar sits at x 40
// and the front bar at x 35; for band 10 they sit at 120 and 105. The joining line starts 2 pixels
// into each top.
void Draw3DEQ(EffectContext& fx, int32_t v, int32_t band) {
  platform::Graphics& g = fx.g;
  const double h = g.Height();
  const double b = static_cast<double>(band) + 5;
  RandomPixel(fx);
  g.SetForeColor(RGB(0, 150, 0));
  g.FillRect(8 * b, 200.0 - v, 6, v);
  g.SetForeColor(Color::FromHex(0x00FF00));
  g.FillRect(7 * b, h - v, 5, v);
  g.SetForeColor(Color::FromHex(0x0000FF));
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  g.DrawLine(8 * b + 2, 200.0 - v, 7 * b + 2, h - v);
}

// x = 10 * band is formed as a real. For v = 100, y = 50, and the bolt runs from the disc's
// top-left (x, 50) down to (x, 150), the disc's lower edge.
void DrawCloud(EffectContext& fx, int32_t v, int32_t band) {
  platform::Graphics& g = fx.g;
  const double x = 10.0 * band;
  const double y = platform::Int32Or((200.0 - v) / 2, 0);  // always has a value
  g.SetForeColor(RGB(0, 0, 256));
  g.FillOval(x, y, v, v);
  if (v > 1) {
    g.SetForeColor(Color::FromHex(0x00FF00));
    g.DrawOval(x, y, v, v);
  }
  if (v > 5) {
    const auto ix = TryInt32(x), iy = TryInt32(y), bottom = TryInt32((200.0 + v) / 2);
    if (ix && iy && bottom) Lightning(fx, *ix, *iy, *ix, *bottom, v);
  }
}

void Drawboxes(EffectContext& fx, int32_t v, int32_t) {
  // A silent level draws nothing.
  if (v == 0) return;
  platform::Graphics& g = fx.g;
  const double w = g.Width(), h = g.Height();
  const Color base = fx.masterColor;
  // Each part is base minus v, formed as a real so it cannot wrap.
  g.SetForeColor(RGB(static_cast<double>(base.red) - v, static_cast<double>(base.green) - v,
                     static_cast<double>(base.blue) - v));
  // With w = 400, h = 300 and v = 20, the edges are x 20 and x 380 (darker) and y 280 and y 20
  // (base colour), spanning 20 to 380 across and 20 to 280 down.
  g.DrawLine(v, h - v, v, v);
  g.DrawLine(w - v, v, w - v, h - v);
  g.SetForeColor(base);
  g.DrawLine(v, h - v, w - v, h - v);
  g.DrawLine(v, v, w - v, v);
}

void DrawLightning(EffectContext& fx, int32_t v, int32_t) {
  // h is half the height, so the bolt crosses at mid-height from the left edge to the right edge.
  const int32_t w = fx.g.Width();
  const int32_t h = fx.g.Height() / 2;
  // A bolt size without a 32-bit value is not drawn.
  if (const auto size = TryInt32(2.0 * v)) Lightning(fx, 0, h, w, h, *size);
}

void DrawStar(EffectContext& fx, int32_t v, int32_t, std::string_view side) {
  const int32_t w = fx.g.Width(), h = fx.g.Height();
  const int32_t cx = w / 2, cy = h / 2;
  if (IsSide(side, "right")) {
    // The right side's first bolt runs from a random point on the canvas top to the canvas centre;
    // every other bolt uses g's size.
    const int32_t top = fx.randy.InRange(0, fx.vizWidth);
    Lightning(fx, top, 0, fx.vizWidth / 2, fx.vizHeight / 2, v);
    const int32_t right = fx.randy.InRange(0, h);
    Lightning(fx, w, right, cx, cy, v);
  }
  if (IsSide(side, "left")) {
    const int32_t bottom = fx.randy.InRange(0, w);
    Lightning(fx, bottom, h, cx, cy, v);
    const int32_t left = fx.randy.InRange(0, h);
    Lightning(fx, 0, left, cx, cy, v);
  }
}

void DrawSquare(EffectContext& fx, int32_t v, int32_t) {
  platform::Graphics& g = fx.g;
  // The colour is drawn before the range checks, so a square that is skipped still takes three
  // draws from fx.randy.
  g.SetForeColor(RandomColour(fx.randy, 255));
  // The corner's range ends so that the whole square stays on the picture;
  // a range end without a 32-bit value draws nothing.
  const auto xMax = TryInt32(static_cast<double>(g.Width()) - v);
  const auto yMax = TryInt32(static_cast<double>(g.Height()) - v);
  if (!xMax || !yMax) return;
  // With a width of 400 and v = 50, x is drawn from 0 to 350, so the square ends at or before 400.
  const int32_t x = fx.randy.InRange(0, *xMax);
  const int32_t y = fx.randy.InRange(0, *yMax);
  g.DrawRect(x, y, v, v);
}

void DrawWave(EffectContext& fx, int32_t v, int32_t) {
  // The pixel comes first, and its five draws happen on every call.
  RandomPixel(fx);
  const double w = fx.g.Width(), h = fx.g.Height();
  // For w = 400, h = 300 and v = 40, the bolt runs from (40, 260) to (360, 260) in the base
  // colour, with size 40.
  const auto left = TryInt32(v), right = TryInt32(w - v), height = TryInt32(h - v);
  if (left && right && height)
    ColorLightning(fx, *left, *height, *right, *height, v, fx.masterColor);
}

}  // namespace effects
