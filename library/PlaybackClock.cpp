#include "library/PlaybackClock.h"

#include <cmath>

#include "library/DataFileFormats.h"
#include "platform/numbers/Conversion.h"

namespace library {

void AdvanceClock(PlaybackState& s, double position, double playedSeconds) {
  s.totsec = position;
  s.minutes = std::floor(s.totsec / 60.0);
  s.seconds = (platform::Int32Or(s.totsec, 0) % 60) / 100.0;
  AdvanceMiles(s, playedSeconds);
}

void AdvanceMiles(PlaybackState& s, double playedSeconds) {
  const double played = std::isfinite(playedSeconds) && playedSeconds > 0 ? playedSeconds : 0.0;
  double miles = s.TotalPastSeconds + played;
  // Turning over, the odometer takes the total it counts from along, so it
  // goes on from 0 instead of being set back to 0 on every tick.
  if (miles > datafiles::kOdometerWrap) {
    s.TotalPastSeconds -= datafiles::kOdometerWrap;
    miles -= datafiles::kOdometerWrap;
  }
  s.Miles = miles;
}

}  // namespace library
