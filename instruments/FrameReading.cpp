/*
 * Turns a level frame into what the panel instruments draw by running channel and band loops whose
 * counters live in the shared MeterState, so callers see them as the loops left them.
 * ReadEqualizer and ReadVoiceColumn hand each pass to a callback, and ReadRpm collects read-outs.
 * TakeFrame stores a new frame and sets the counters to their end values without looping.
 */
#include "instruments/FrameReading.h"

#include <algorithm>
#include <limits>

#include "instruments/PanelRules.h"
#include "platform/numbers/Conversion.h"

namespace instruments {

void ReadEqualizer(const LevelFrame& frame, bool left, MeterState& s,
                   const std::function<void(int32_t value, int32_t band)>& bar) {
  s.nCounter = 0;
  for (s.channel = 0; s.channel <= int64_t{frame.channels} - 1; ++s.channel) {
    for (s.band = 0; s.band <= int64_t{frame.bands} - 1; ++s.band) {
      // nCounter is a byte offset that steps by 4, so dividing by 4 gives the level index; it is
      // never reset per channel, so channel 1's band 0 reads index `bands`.
      s.freqValue = frame.LevelAt(s.nCounter / 4);
      if ((s.channel == 0) == left) {
        // A level whose value times 100 has no 32-bit value skips bar for that band, but nCounter
        // still advances.
        if (const auto value = platform::TryInt32(s.freqValue * 100)) bar(*value, s.band);
      }
      s.nCounter += 4;
    }
  }
}

void ReadVoiceColumn(const LevelFrame& frame, MeterState& s,
                     const std::function<void(double level, int32_t band)>& step) {
  int64_t index = 0;
  for (s.channel = 0; s.channel <= int64_t{frame.channels} - 1; ++s.channel) {
    double sum = 0;
    for (s.band = 0; s.band <= int64_t{frame.bands} - 1; ++s.band) {
      sum += frame.LevelAt(index++);
      step(platform::Round(sum), s.band);
    }
  }
}

RpmReading ReadRpm(const LevelFrame& frame, MeterState& s, double trim, bool compact) {
  RpmReading reading;
  std::string shown, digits;
  // The digits are made afresh only when the value they show changes.
  double madeFor = std::numeric_limits<double>::quiet_NaN();
  int64_t index = 0;
  for (s.channel = 0; s.channel <= int64_t{frame.channels} - 1; ++s.channel) {
    s.rpmtot = 0;
    for (s.band = 0; s.band <= int64_t{frame.bands} - 1; ++s.band) {
      s.freqValue = frame.LevelAt(index++);
      s.rpmtot += s.freqValue;
      const double value = s.rpmtot > 0 ? platform::Round(s.rpmtot + trim) : 0.0;
      // madeFor starts as NaN, which is unequal to every value, so the first pass always builds
      // digits; a sum at or below 0 counts as 0.
      if (value != madeFor) {
        madeFor = value;
        digits = RpmText(s.rpmtot, trim);
      }
      if (digits != shown) {
        shown = digits;
        reading.readOuts.push_back(digits);
      }
    }
    if (!compact) {
      if (const auto level = platform::TryInt32(s.rpmtot)) reading.arc = *level;
    }
  }
  return reading;
}

FrameRepaints TakeFrame(MeterState& s, LevelFrame frame) {
  FrameRepaints repaints;
  const int32_t channels = frame.channels, bands = frame.bands;
  s.levels = std::move(frame);
  // With no channels the channel loop would stop at 0; with channels but no bands it stops at
  // `channels` while band stays 0.
  if (channels < 1) {
    s.channel = 0;
    return repaints;
  }
  s.channel = channels;
  s.band = std::max(bands, 0);
  if (bands < 1) return repaints;
  repaints.instruments = true;
  repaints.rightEqualizer = channels > 1;
  return repaints;
}

}  // namespace instruments
