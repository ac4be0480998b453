/*
 * Opens a media file as a Movie and carries the frequency-metering calls on it. OpenEditable
 * checks for an existing plain file, examines it on a worker thread, opens a playback session from
 * the result and makes one SoundTrack per sound channel entry, numbered from 1. The levels call
 * reads the band count that the switching call stored on the movie, so it returns
 * kMovieNotMetering until a count of at least 1 has been granted.
 */
#include "platform/media/Movie.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/MemoryBlock.h"
#include "platform/core/ResponsiveWait.h"
#include "platform/files/FolderItem.h"
#include "platform/media/MediaMeter.h"
#include "platform/media/SoundTrack.h"

namespace platform {

std::shared_ptr<Movie> Movie::OpenEditable(const FolderItem& file) {
  if (file.IsNone() || !file.Exists() || file.Directory()) return nullptr;
  // Only plain files: reading a pipe or a device could block for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file.Path(), error)) return nullptr;
  MediaBackend& backend = CurrentMediaBackend();
  // Examining a file can take seconds (a slow disk, a file the demuxer has to
  // crawl through): it runs on a worker thread while the window paints on.
  const std::string path = file.NativePath();
  // The path is copied into the lambda, so the worker reads its own string; an empty result means
  // the file is not media that can be played.
  const std::optional<MediaInfo> info = RunAside([&backend, path] { return backend.Discover(path); });
  if (!info) return nullptr;
  std::unique_ptr<MediaSession> session = backend.Open(file.NativePath(), *info);
  if (!session) return nullptr;
  // The constructor is private, so std::make_shared cannot reach it.
  std::shared_ptr<Movie> movie(new Movie(file.NativePath(), *info, std::move(session)));
  for (size_t i = 0; i < info->soundChannels.size(); ++i) {
    movie->soundTracks_.push_back(
        std::make_shared<SoundTrack>(movie, static_cast<int32_t>(i + 1), info->soundChannels[i]));
  }
  return movie;
}

Movie::Movie(std::string path, MediaInfo info, std::unique_ptr<MediaSession> session)
    : path_(std::move(path)), info_(std::move(info)), session_(std::move(session)) {}

Movie::~Movie() = default;

std::shared_ptr<SoundTrack> Movie::SoundTrackAt(int32_t n) const {
  if (n < 1 || n > SoundTrackCount()) return nullptr;
  return soundTracks_[static_cast<size_t>(n - 1)];
}

void Movie::SetMeteringBands(int32_t bands) {
  // A request of 100 gives 64 bands and one of -3 gives 0; the session meters only while the count
  // is above 0.
  meteringBands_ = std::clamp(bands, 0, AudioMeter::kMaxBands);
  session_->SetMetering(meteringBands_ > 0);
}

void Movie::ApplyTone(const ToneSettings& tone) { session_->SetTone(tone); }

int32_t SetMovieAudioFrequencyMeteringNumBands(Movie* movie, const std::string& meterType,
                                               MemoryBlock* bandRequest) {
  if (!movie || meterType != kMeterStereoMix) return kMovieParamError;
  if (movie->SoundTrackCount() == 0) return kMovieNoSound;
  const int32_t requested = bandRequest ? bandRequest->Int32Value(0) : 0;
  // No block, a block too short for the count, or a count below 1 switches metering off without an
  // error.
  if (!bandRequest || !bandRequest->Contains(0, 4) || requested < 1) {
    movie->SetMeteringBands(0);
    if (bandRequest) bandRequest->SetInt32Value(0, 0);
    return kMovieNoError;
  }
  movie->SetMeteringBands(requested);
  // Writes back the count actually granted, e.g. 64 for a request of 100.
  bandRequest->SetInt32Value(0, movie->MeteringBands());
  return kMovieNoError;
}

int32_t GetMovieAudioFrequencyLevels(Movie* movie, const std::string& meterType, MemoryBlock* levels) {
  if (!movie || !levels || meterType != kMeterStereoMix) return kMovieParamError;
  const int32_t bands = movie->MeteringBands();
  if (bands == 0) return kMovieNotMetering;
  const int32_t channels = levels->Int32Value(0);
  // For 2 channels of 16 bands the block must hold 128 bytes from offset 8.
  if (channels < 1 || channels > 64 || levels->Int32Value(4) != bands ||
      !levels->Contains(8, sizeof(float) * static_cast<size_t>(channels) * static_cast<size_t>(bands)))
    return kMovieParamError;
  // Granted bands never exceed the meter's maximum (SetMeteringBands).
  std::array<float, AudioMeter::kMaxBands> left{}, right{};
  // Returning here writes nothing, so the block keeps what it held.
  if (!movie->Session().MeasureLevels(bands, left.data(), right.data())) return kMovieNoLevelsYet;
  for (int32_t c = 0; c < channels; ++c) {
    for (int32_t b = 0; b < bands; ++b) {
      const float level = c == 0 ? left[static_cast<size_t>(b)] : c == 1 ? right[static_cast<size_t>(b)] : 0.0f;
      // Channel c, band b sits at offset 8 + 4 × (c × bands + b): with 16 bands, band 3 of the
      // right channel is at 84.
      levels->SetSingleValue(8 + 4 * static_cast<size_t>(c * bands + b), level);
    }
  }
  return kMovieNoError;
}

}  // namespace platform
