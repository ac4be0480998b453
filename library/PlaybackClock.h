#pragma once
// The playback tick's clock: the play time of the track and the odometer.

#include "library/PlaybackState.h"

namespace library {

// The track is at `position` seconds and has played `playedSeconds` of
// them: totsec = position, minutes = its whole minutes, seconds = the whole
// seconds past them as hundredths (for the "00#.00" read-out), and the
// odometer advanced.
void AdvanceClock(PlaybackState& s, double position, double playedSeconds);

// The odometer during playback: Miles = TotalPastSeconds + the seconds the
// current track has played; past 1e16 seconds both turn over together, so
// counting goes on from 0.
void AdvanceMiles(PlaybackState& s, double playedSeconds);

}  // namespace library
