#pragma once
// Clocks for timing and for seeding.

#include <cstdint>

namespace platform {

// Sixtieths of a second since the system started, time spent suspended
// included. Never decreases.
int64_t Ticks();

// Microseconds on a monotonic clock with an arbitrary origin, for measuring
// intervals. Never decreases.
int64_t Microseconds();

}  // namespace platform
