#include "effects/Lightning.h"

#include <algorithm>
#include <optional>

#include "platform/drawing/Graphics.h"
#include "platform/numbers/Conversion.h"
#include "platform/numbers/Random.h"

namespace effects {

namespace {

constexpr platform::Color kPale[3] = {{220, 255, 255}, {255, 255, 255}, {255, 255, 200}};

// `colour` is the fixed colour of a coloured bolt, or empty for pale leaves.
void Bolt(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size,
          const std::optional<platform::Color>& colour) {
  platform::Graphics& g = fx.g;
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  if (size <= 17) {
    g.SetForeColor(colour ? *colour : kPale[fx.randy.InRange(0, 2)]);
    g.DrawLine(x1, y1, x2, y2);
    return;
  }
  size = std::min(size, kMaxBoltSize);
  // The midpoint of two 32-bit numbers always has a 32-bit value; the
  // displaced one may not, near the ends of the range, and then neither half
  // can be drawn.
  const double midX = platform::Int32Or((static_cast<double>(x1) + x2) / 2, 0);
  const double midY = platform::Int32Or((static_cast<double>(y1) + y2) / 2, 0);
  const double shiftX = (platform::Rnd() - 0.5) * size;
  const double shiftY = (platform::Rnd() - 0.5) * size;
  const auto mx = platform::TryInt32(midX + shiftX);
  const auto my = platform::TryInt32(midY + shiftY);
  if (!mx || !my) return;
  const int32_t half = size / 2;
  Bolt(fx, x1, y1, *mx, *my, half, colour);
  Bolt(fx, x2, y2, *mx, *my, half, colour);
}

}  // namespace

void Lightning(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t size) {
  Bolt(fx, x1, y1, x2, y2, size, std::nullopt);
}

void ColorLightning(EffectContext& fx, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    int32_t size, platform::Color colour) {
  Bolt(fx, x1, y1, x2, y2, size, colour);
}

}  // namespace effects
