/*
 * Each tone setter clamps its value into range and stores it, then pushes the whole tone to the
 * movie if that movie still exists.
 */
#include "platform/media/SoundTrack.h"

#include <algorithm>

#include "platform/media/Movie.h"

namespace platform {

SoundTrack::SoundTrack(std::weak_ptr<Movie> movie, int32_t number, int32_t channels)
    : movie_(std::move(movie)), number_(number), channels_(channels) {}

void SoundTrack::SetBass(int32_t value) {
  tone_.bass = std::clamp(value, -255, 255);
  Apply();
}

void SoundTrack::SetTreble(int32_t value) {
  tone_.treble = std::clamp(value, -255, 255);
  Apply();
}

void SoundTrack::SetVolume(int32_t value) {
  tone_.volume = std::clamp(value, 0, 512);
  Apply();
}

void SoundTrack::Apply() {
  // The lock fails once the movie is destroyed; the stored value stays all the same.
  if (auto movie = movie_.lock()) movie->ApplyTone(tone_);
}

}  // namespace platform
