#pragma once
// The arithmetic of the panel's read-outs, kept apart from the drawing so it
// can be checked on its own.

#include <cstdint>
#include <optional>
#include <string>

namespace instruments {

// The LED arc has this many lamps.
inline constexpr int32_t kLamps = 33;

// How many lamps of the arc light for a level (a sum of band levels made
// whole) and the tone trim: lamps 1, 2, ... light while level + trim reaches
// their number, never more than the arc has. Level 0 lights none, whatever
// the trim.
int32_t LitLamps(int32_t level, double trim);

// The tone trim: bass / 100 + treble / 100, each slider from -255 to 255.
inline double ToneTrim(int32_t bass, int32_t treble) { return bass / 100.0 + treble / 100.0; }

// The rpm read-out's digits for a channel's level sum: the nearest whole
// value of sum + trim with the mask "00#" while the sum is above 0, else 0
// with that mask.
std::string RpmText(double sum, double trim);

// A tone slider's read-out: the value as a percentage of 255, "-##0" below
// 0, "##0" otherwise.
std::string ToneReadOut(int32_t value);

// The volume slider's read-out: the value as a percentage of 512.
std::string VolumeReadOut(int32_t value);

// The segment index of a voice column for a level L (a rounded level sum):
// L made whole, capped at `cap` (19 for the side columns, 20 for the centre),
// divided by 4 and made whole; nothing when L has no whole value.
std::optional<int32_t> VoiceSegment(double level, int32_t cap);

}  // namespace instruments
