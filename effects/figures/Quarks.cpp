#include "effects/figures/Quarks.h"

#include <algorithm>
#include <cstdint>

#include "effects/figures/FigureTools.h"
#include "platform/drawing/Graphics.h"

namespace effects {

namespace {

// A particle's coordinate after a step, kept within 0 to `far`. The sum is
// formed in 64 bits, so a huge step cannot wrap.
int32_t Moved(int32_t at, int32_t step, int32_t far) {
  int64_t to = int64_t{at} + step;
  if (to < 0) to = 1;
  if (to > far) to = int64_t{far} - 1;
  return static_cast<int32_t>(to);
}

}  // namespace

void DrawQuarks(EffectContext& fx, double v) {
  const platform::Color c = figures::JitteredMaster(fx, 255);
  const auto lo = platform::TryInt32(-(v / 100) * 2);
  const auto hi = platform::TryInt32((v / 100) * 2);
  const int32_t w = fx.g.Width(), h = fx.g.Height();
  const size_t count = std::min<size_t>({101, fx.starX.size(), fx.starY.size()});
  for (size_t i = 0; i < count; ++i) {
    int32_t& x = fx.starX[i];
    int32_t& y = fx.starY[i];
    fx.surf.SetPixel(x, y, c);
    // A step range without a value (a level beyond any meter's) moves
    // nothing.
    if (!lo || !hi) continue;
    x = Moved(x, fx.randy.InRange(*lo, *hi), w);
    y = Moved(y, fx.randy.InRange(*lo, *hi), h);
  }
}

}  // namespace effects
