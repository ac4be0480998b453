/*
 * Turns level sums, slider values and the tone trim into lamp counts, voice segment indexes and
 * formatted read-out text, each a pure computation with no drawing.
 */
#include "instruments/PanelRules.h"

#include <cmath>

#include "platform/numbers/Conversion.h"
#include "platform/numbers/Format.h"

namespace instruments {

int32_t LitLamps(int32_t level, double trim) {
  if (level == 0) return 0;
  const double reach = std::fmin(level, kLamps) + trim;
  // The negated test also turns NaN away. Level 5 with trim -4.5 gives a reach of 0.5 and lights
  // none; level 40 with trim 0 gives fmin 33, so all 33 lamps light.
  if (!(reach >= 1)) return 0;
  return reach >= kLamps ? kLamps : platform::Int32Or(reach, 0);
}

std::string RpmText(double sum, double trim) {
  return platform::Format(sum > 0 ? platform::Round(sum + trim) : 0.0, "00#");
}

std::string ToneReadOut(int32_t value) {
  return platform::Format(value / 255.0 * 100.0, value < 0 ? "-##0" : "##0");
}

std::string VolumeReadOut(int32_t value) { return platform::Format(value / 512.0 * 100.0, "##0"); }

std::optional<int32_t> VoiceSegment(double level, int32_t cap) {
  // Level 30 with cap 19 takes 19, and 19 / 4.0 = 4.75 goes to TryInt32, whose result is the
  // segment. A level at or below the cap goes through TryInt32 twice.
  const std::optional<int32_t> c = level > cap ? std::optional<int32_t>(cap) : platform::TryInt32(level);
  if (!c) return std::nullopt;
  return platform::TryInt32(*c / 4.0);
}

}  // namespace instruments
