/*
 * Both functions read the kernel through clock_gettime: Ticks uses the boot clock, which includes
 * suspended time, and Microseconds uses the monotonic clock.
 */
#include "platform/core/Ticks.h"

#include <ctime>

namespace platform {

namespace {

timespec Now(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return ts;
}

}  // namespace

int64_t Ticks() {
  const timespec ts = Now(CLOCK_BOOTTIME);
  // Whole sixtieths: the nanoseconds part contributes 0..59.
  return static_cast<int64_t>(ts.tv_sec) * 60 + static_cast<int64_t>(ts.tv_nsec) * 60 / 1000000000;
}

int64_t Microseconds() {
  const timespec ts = Now(CLOCK_MONOTONIC);
  // Nanoseconds truncate to whole microseconds, so 2 s and 999999999 ns gives 2999999.
  return static_cast<int64_t>(ts.tv_sec) * 1000000 + static_cast<int64_t>(ts.tv_nsec) / 1000;
}

}  // namespace platform
