// The odometer reader on any file: the total it gives is always a finite
// number of seconds from 0 to the wrap, whose read-out keeps its width.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "library/DataFileFormats.h"
#include "platform/numbers/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto stream = fuzz::StreamOf(data, size);
  const std::optional<double> total = datafiles::ReadOdometer(*stream);
  if (total.has_value() != (size >= 8)) std::abort();
  if (!total) return 0;
  if (!std::isfinite(*total) || *total < 0 || *total > datafiles::kOdometerWrap) std::abort();
  const std::string text = platform::Format(
      std::floor(*total / 60.0) + std::fmod(std::trunc(*total), 60.0) / 100.0, "000000000000000#.00");
  if (text.size() != 19 || text[16] != '.') std::abort();
  return 0;
}
