// The playback tick's clock from plain values: the play time read-out's
// minutes and seconds and the odometer.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/PlaybackClock.h"

namespace {

TEST(PlaybackClock, PlayTimeAndOdometer) {
  struct Case {
    double position, played, pastSeconds;
    double minutes, seconds, miles;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {61, 61, 100, 1, 0.01, 161},
      {59.9, 59.9, 0, 0, 0.59, 59.9},
      {3600 + 125.5, 10, 5, 62, 0.05, 15},
      // Nothing played yet, or a played time without a value: the total.
      {12, -3, 7, 0, 0.12, 7},
      {12, nan, 7, 0, 0.12, 7},
      // A position without a value reads as second 0 of its minute.
      {nan, 0, 0, nan, 0, 0},
  };
  for (const Case& c : cases) {
    PlaybackState s;
    s.TotalPastSeconds = c.pastSeconds;
    library::AdvanceClock(s, c.position, c.played);
    if (std::isnan(c.position)) {
      EXPECT_TRUE(std::isnan(s.totsec));
      EXPECT_TRUE(std::isnan(s.minutes));
    } else {
      EXPECT_EQ(s.totsec, c.position);
      EXPECT_EQ(s.minutes, c.minutes) << c.position;
    }
    EXPECT_DOUBLE_EQ(s.seconds, c.seconds) << c.position;
    EXPECT_DOUBLE_EQ(s.Miles, c.miles) << c.position;
  }
}

}  // namespace
