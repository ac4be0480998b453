#pragma once
// How the panel's instruments read a level frame: which level each pass of
// their channel and band loops reads and what it drives. Each reading sets
// the shared loop counters as its loops do and leaves them as the loops
// leave them; the drawing is left to the caller.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "instruments/LevelFrame.h"
#include "instruments/MeterState.h"

namespace instruments {

// One equalizer: every pass reads the next level into freqValue; the passes
// of channel 0 (`left`) or of the other channels give `bar` the level times
// 100 made whole, with the band, unless that has no whole value.
void ReadEqualizer(const LevelFrame& frame, bool left, MeterState& s,
                   const std::function<void(int32_t value, int32_t band)>& bar);

// One voice column: every pass gives `step` the channel's running level
// sum, rounded, with the band.
void ReadVoiceColumn(const LevelFrame& frame, MeterState& s,
                     const std::function<void(double level, int32_t band)>& step);

// The rpm read-out of a frame.
struct RpmReading {
  // The digits of every pass in order, each left out when it equals the
  // digits before it (the first when it is empty).
  std::vector<std::string> readOuts;
  // The LED arc's level: the last channel's level sum made whole (a sum
  // without a whole value leaves the level before it); none in compact mode.
  std::optional<int32_t> arc;
};
// Every pass adds its level (also read into freqValue) to rpmtot, which
// starts at 0 for each channel.
RpmReading ReadRpm(const LevelFrame& frame, MeterState& s, double trim, bool compact);

// What the instruments do with the frame a tick metered: they keep it for
// their paints and leave the loop counters as a pass over every channel and
// band leaves them.
struct FrameRepaints {
  bool instruments = false;     // the frame has channels and bands
  bool rightEqualizer = false;  // and more than one channel
};
FrameRepaints TakeFrame(MeterState& s, LevelFrame frame);

}  // namespace instruments
