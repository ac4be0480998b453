#include "effects/figures/PersistentParticles.h"

#include <algorithm>
#include <cmath>

#include "effects/Lightning.h"
#include "effects/figures/CurveKit.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

constexpr size_t kParticles = 101;

// A coordinate moved by `step` and brought back by the edge rules: below 0
// it becomes 1, then above `edge` it becomes 0. Whatever it held before, the
// result lies from 0 to edge.
int32_t Moved(int32_t at, int32_t step, int32_t edge) {
  int64_t next = int64_t{at} + step;
  if (next < 0) next = 1;
  if (next > edge) next = 0;
  return static_cast<int32_t>(next);
}

// A counter raised by one and set back to 1.0 past `edge`. A counter that
// another effect left below 1.0 or without a value starts again at 1.0 too,
// so it always stays from 1 to edge.
void Count(double& counter, int32_t edge) {
  counter += 1;
  if (!(counter >= 1 && counter <= edge)) counter = 1.0;
}

}  // namespace

void DrawQuarks2(EffectContext& fx, double v) {
  const platform::Color c = curves::RandomCmy(fx, v, 0, 1, v + v);
  const int32_t w = fx.g.Width(), h = fx.g.Height();
  // A step bound without a value moves nothing.
  const int32_t lo = platform::Int32Or(-(v / 100) * 2, 0);
  const int32_t hi = platform::Int32Or((v / 100) * curves::kPi, 0);
  const size_t count = std::min({kParticles, fx.starX.size(), fx.starY.size()});
  for (size_t k = 0; k < count; ++k) {
    curves::Plot(fx, fx.starX[k], fx.starY[k], c);
    const int32_t dx = fx.randy.InRange(lo, hi);
    const int32_t dy = fx.randy.InRange(lo, hi);
    fx.starX[k] = Moved(fx.starX[k], dx, w);
    fx.starY[k] = Moved(fx.starY[k], dy, h);
  }
}

void DrawShards(EffectContext& fx, double v) {
  const platform::Color c = curves::RandomCmy(fx, v, curves::LevelFloor(v), 1, fx.lastPeek + v);
  const double w = fx.g.Width(), h = fx.g.Height();
  const double cxi = platform::Int32Or(w / 2, 0), cyi = platform::Int32Or(h / 2, 0);
  Count(fx.lastx, fx.g.Width());
  Count(fx.lasty, fx.g.Height());
  const double lx = platform::Int32Or(fx.lastx, 1), ly = platform::Int32Or(fx.lasty, 1);
  const double t = std::tan(v);
  const auto size = platform::TryInt32(v);
  if (!size) return;
  const double shards[6][2] = {{cxi - t * lx, cyi - t * ly}, {cxi + t * lx, cyi + t * ly},
                               {0 - t * lx, 0 - t * ly},     {w - t * lx, h - t * ly},
                               {0 - t * lx, h + t * ly},     {w - t * lx, 0 + t * ly}};
  for (const auto& [x, y] : shards) {
    const auto ix = platform::TryInt32(x), iy = platform::TryInt32(y);
    if (ix && iy) ColorLightning(fx, *ix, *iy, *ix, *iy, *size, c);
  }
}

}  // namespace effects
