#include "effects/figures/PowerGrids.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

using platform::Color;
using platform::TryInt32;

// The counter series of a grid: `first`, then next(u) after each step, while
// the value is not above the bound (W for columns, H for rows). The 64-bit
// counters cannot wrap on any picture size.
struct Series {
  int64_t first;
  int64_t (*next)(int64_t);
};
constexpr Series kBase2{1, [](int64_t u) { return u + u; }};
constexpr Series kBase5{1, [](int64_t u) { return u + 4 * u; }};
constexpr Series kEven65{1, [](int64_t u) { return u + 65; }};

// Calls point(u, w) for every u of the series up to W and, inside, every w
// up to H; after each inner series, endOfColumn().
template <typename Point, typename EndOfColumn>
void ForEachGridPoint(const Series& series, int64_t w, int64_t h, Point point,
                      EndOfColumn endOfColumn) {
  for (int64_t u = series.first; u <= w; u = series.next(u)) {
    for (int64_t row = series.first; row <= h; row = series.next(row)) point(u, row);
    endOfColumn();
  }
}

struct Centre {
  int32_t x, y;
};
Centre GridCentre(const platform::Graphics& g) {
  return {platform::Int32Or(g.Width() / 2.0, 0), platform::Int32Or(g.Height() / 2.0, 0)};
}

// The zigzag of "Power Core" and the web: a line from each point to the
// previous one, whose row is that of the point drawn just before and whose
// column is that of the last point of the previous column. The grid point
// of (u, w) is given by `at`.
template <typename At>
void Zigzag(EffectContext& fx, const Series& series, At at) {
  platform::Graphics& g = fx.g;
  const Centre c = GridCentre(g);
  std::optional<int32_t> lastX = c.x, lastY = c.y, x, y;
  ForEachGridPoint(
      series, g.Width(), g.Height(),
      [&](int64_t u, int64_t w) {
        const auto [px, py] = at(c, u, w);
        x = px, y = py;
        if (x && y && lastX && lastY) g.DrawLine(*x, *y, *lastX, *lastY);
        lastY = y;
      },
      [&] { lastX = x; });
}

// The grid point of (u, w) leaning with the angle v.
std::pair<std::optional<int32_t>, std::optional<int32_t>> GridPoint(Centre c, double v, int64_t u,
                                                                    int64_t w) {
  return {TryInt32(c.x - std::sin(v) * static_cast<double>(u)),
          TryInt32(c.y - std::cos(v) * static_cast<double>(w))};
}

}  // namespace

void DrawFlow(EffectContext& fx, double v) {
  const Centre c = GridCentre(fx.g);
  ForEachGridPoint(
      kBase2, fx.g.Width(), fx.g.Height(),
      [&](int64_t u, int64_t w) {
        const Color colour = figures::JitteredMaster(fx, 255);
        const auto [x, y] = GridPoint(c, v, u, w);
        if (x && y) fx.surf.SetPixel(*x, *y, colour);
      },
      [] {});
}

void DrawPowerCore(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  // One random pixel; its place may be one past the last column or row.
  const int32_t x = fx.randy.InRange(0, g.Width());
  const int32_t y = fx.randy.InRange(0, g.Height());
  fx.surf.SetPixel(x, y, figures::JitteredMaster(fx, 255));
  g.SetForeColor(figures::JitteredMaster(fx, 255));
  Zigzag(fx, kBase5, [v](Centre c, int64_t u, int64_t w) { return GridPoint(c, v, u, w); });
}

void DrawCircle(EffectContext& fx, double v) {
  platform::Graphics& g = fx.g;
  g.SetForeColor(figures::RandomCmy(fx, v));
  const double w = g.Width(), h = g.Height();
  const double d = (v / 100) * 1000;
  const auto left = TryInt32(w / 2 - d / 2), top = TryInt32(h / 2 - d / 2);
  const auto size = TryInt32(d);
  if (left && top && size) g.DrawOval(*left, *top, *size, *size);
  const Centre c = GridCentre(g);
  ForEachGridPoint(
      kBase5, g.Width(), g.Height(),
      [&](int64_t u, int64_t row) {
        const auto [x, y] = GridPoint(c, v, u, row);
        if (x && y) fx.surf.SetPixel(*x, *y, Color::FromHex(0xFFFFFF));
      },
      [] {});
}

void DrawWeb(EffectContext& fx, double v) {
  fx.g.SetForeColor(figures::RandomCmy(fx, v));
  Zigzag(fx, kEven65, [v](Centre c, int64_t u, int64_t w) {
    return std::pair{TryInt32(c.x - std::cos(v) * static_cast<double>(u)),
                     TryInt32(c.y - std::sin(v) * static_cast<double>(w))};
  });
}

}  // namespace effects
