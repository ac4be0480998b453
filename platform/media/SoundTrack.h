#pragma once
// One sound track of a movie, with its tone controls: bass and treble
// -255..255 (shelves of about -12..+12 dB), volume 0..512 with 256 as unity
// gain. Values outside those ranges are clamped. The controls act on the
// movie while it exists; afterwards they only keep their values.

#include <cstdint>
#include <memory>

#include "platform/media/MediaBackend.h"

namespace platform {

class Movie;

class SoundTrack {
 public:
  SoundTrack(std::weak_ptr<Movie> movie, int32_t number, int32_t channels);

  // The track's number among the movie's sound tracks, from 1.
  int32_t Number() const { return number_; }
  int32_t Channels() const { return channels_; }
  bool Stereo() const { return channels_ >= 2; }

  int32_t Bass() const { return tone_.bass; }
  void SetBass(int32_t value);
  int32_t Treble() const { return tone_.treble; }
  void SetTreble(int32_t value);
  int32_t Volume() const { return tone_.volume; }
  void SetVolume(int32_t value);

 private:
  void Apply();

  std::weak_ptr<Movie> movie_;
  int32_t number_;
  int32_t channels_;
  ToneSettings tone_;
};

}  // namespace platform
