#pragma once
// A movie: a media file opened for playback, with its picture size, its
// tracks and its numbered sound tracks. A movie player shows and plays it.
//
// Frequency metering works on the movie's sound as it is heard: switched on
// with SetMovieAudioFrequencyMeteringNumBands, read with
// GetMovieAudioFrequencyLevels into a levels block laid out as
//   offset 0  channel count (32-bit integer)
//   offset 4  band count (32-bit integer)
//   offset 8  one 32-bit float level 0..1 per band, channel after channel.
// The only meter type is kMeterStereoMix ("stmx"): the sound mixed to a left
// and a right channel (a single channel feeds both).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/MediaBackend.h"

namespace platform {

class FolderItem;
class MemoryBlock;
class SoundTrack;

// Status codes of the metering calls.
inline constexpr int32_t kMovieNoError = 0;
inline constexpr int32_t kMovieParamError = -50;
inline constexpr int32_t kMovieNoSound = -2010;
inline constexpr int32_t kMovieNotMetering = -2011;
inline constexpr int32_t kMovieNoLevelsYet = -2012;

inline constexpr const char* kMeterStereoMix = "stmx";

class Movie : public std::enable_shared_from_this<Movie> {
 public:
  // The file as a movie; nil when it is none, missing, not a plain file (a
  // folder, a pipe, a device), or not media that can be played. Takes at
  // most a few seconds, however the file is made; meanwhile the event loop
  // handles every event but user input (see ResponsiveWait.h), so a timer's
  // handler may run before this returns.
  static std::shared_ptr<Movie> OpenEditable(const FolderItem& file);
  ~Movie();
  Movie(const Movie&) = delete;
  Movie& operator=(const Movie&) = delete;

  const std::string& Path() const { return path_; }
  // The picture's height; 0 for sound only.
  int32_t BaseHeight() const { return info_.pictureHeight; }
  // Every track: pictures, sound and others.
  int32_t TrackCount() const { return info_.streamCount; }
  int32_t SoundTrackCount() const { return static_cast<int32_t>(soundTracks_.size()); }
  // Sound track number n, counted from 1; nil when there is no such track.
  std::shared_ptr<SoundTrack> SoundTrackAt(int32_t n) const;
  // Length in seconds; 0 when unknown.
  double Duration() const { return info_.duration; }

  // The playback session; the player that shows the movie drives it.
  MediaSession& Session() const { return *session_; }

  // Bands metered, 0 while metering is off.
  int32_t MeteringBands() const { return meteringBands_; }
  void SetMeteringBands(int32_t bands);
  // The tone stage, set through the sound tracks.
  void ApplyTone(const ToneSettings& tone);

 private:
  Movie(std::string path, MediaInfo info, std::unique_ptr<MediaSession> session);

  std::string path_;
  MediaInfo info_;
  std::unique_ptr<MediaSession> session_;
  std::vector<std::shared_ptr<SoundTrack>> soundTracks_;
  int32_t meteringBands_ = 0;
};

// Switches metering of `meterType` on with the band count held as a 32-bit
// integer at offset 0 of `bandRequest`, and writes the granted count back
// there. A nil block or a count below 1 switches metering off. Returns
// kMovieNoError, kMovieParamError (no movie, another meter type) or
// kMovieNoSound (the movie has no sound track).
int32_t SetMovieAudioFrequencyMeteringNumBands(Movie* movie, const std::string& meterType,
                                               MemoryBlock* bandRequest);

// Writes the levels heard now into `levels`, whose header must hold a channel
// count of at least 1 and the granted band count, and which must be large
// enough for them; channels past the second get 0. Returns kMovieNoError;
// kMovieParamError for a wrong block or meter type, kMovieNotMetering, or
// kMovieNoLevelsYet when nothing has been heard yet: the block is then left
// as it was.
int32_t GetMovieAudioFrequencyLevels(Movie* movie, const std::string& meterType, MemoryBlock* levels);

}  // namespace platform
