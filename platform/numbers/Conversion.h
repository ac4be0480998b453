#pragma once
// Real-to-integer conversion for the whole program.
//
// Every conversion of a real number to a 32-bit integer goes through TryInt32:
// it truncates toward zero and gives "no value" for NaN, infinities and values
// outside the 32-bit range, so a caller never meets undefined behaviour.
// Drawing code skips whatever needed a value that is missing.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace platform {

inline std::optional<int32_t> TryInt32(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  const double t = std::trunc(v);
  if (t < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
      t > static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(t);
}

// For code that must always have a number (counters, read-outs): the checked
// conversion, with `fallback` where there is no value.
inline int32_t Int32Or(double v, int32_t fallback) {
  return TryInt32(v).value_or(fallback);
}

// Round half away from zero, as the class library's Round does.
inline double Round(double v) { return std::round(v); }

}  // namespace platform
