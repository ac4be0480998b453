#pragma once
// The media framework behind movies and movie players, as an interface: the
// desktop implementation runs on GStreamer, tests install a scripted one.
//
// A backend discovers what a file holds and opens a file as a session: one
// playback pipeline, paused at the start until told to play. Discovery may
// run on a worker thread, so that examining a file does not freeze the
// windows: it must not touch the event loop's objects. Everything else is
// used from the event-loop thread only; a session calls its callbacks on that
// thread too.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a media file holds.
struct MediaInfo {
  // The first picture stream's height; 0 for sound only.
  int32_t pictureHeight = 0;
  // One entry per sound stream, in file order: its channel count.
  std::vector<int32_t> soundChannels;
  // Every stream the file holds (pictures, sound and others).
  int32_t streamCount = 0;
  // Length in seconds; 0 when unknown.
  double duration = 0;
};

// The tone and loudness stage applied after metering: bass and treble
// -255..255 (about -12..+12 dB shelves), volume 0..512 with 256 as unity.
struct ToneSettings {
  int32_t bass = 0;
  int32_t treble = 0;
  int32_t volume = 256;
};

class MediaSession {
 public:
  struct Callbacks {
    // The stream has played to its end.
    std::function<void()> ended;
    // Playback failed; the session is paused and will not play on.
    std::function<void(const std::string& message)> failed;
    // A new picture is ready.
    std::function<void(const QImage& frame)> frame;
  };

  virtual ~MediaSession() = default;

  void SetCallbacks(Callbacks callbacks) { callbacks_ = std::move(callbacks); }

  virtual void Play() = 0;
  virtual void Pause() = 0;
  // The position being heard and seen now, in seconds.
  virtual double Position() = 0;
  virtual void Seek(double seconds) = 0;
  virtual void SetTone(const ToneSettings& tone) = 0;
  // Switches metering on or off; MeasureLevels measures only while it is on.
  virtual void SetMetering(bool on) = 0;
  // The levels (0..1) of `bands` log-spaced frequency bands at the playback
  // position, for the left and the right channel (`bands` values each).
  // False when there is nothing to measure yet; the outputs are then unchanged.
  virtual bool MeasureLevels(int32_t bands, float* left, float* right) = 0;

 protected:
  Callbacks callbacks_;
};

class MediaBackend {
 public:
  virtual ~MediaBackend() = default;
  // What the file holds; nullopt when it is not media that can be played.
  virtual std::optional<MediaInfo> Discover(const std::string& path) = 0;
  // A session for the file, paused at its start; nullptr when the file cannot
  // be played after all.
  virtual std::unique_ptr<MediaSession> Open(const std::string& path, const MediaInfo& info) = 0;
};

// The media framework's own start-up: GStreamer loads its plugin registry,
// and builds it on a first run, which takes up to seconds. The program
// begins it on a worker thread as it starts (BeginMediaStartUp returns at
// once); the GStreamer backend awaits it before each use, waiting only when
// it has not finished yet, and running it there when nothing began it.
void BeginMediaStartUp();
void AwaitMediaStartUp();
// Decides once which audio output sessions use; opening a sound device to
// find out may take a while, so the start-up work does it.
void SettleAudioSink();
// Calls `then` on the event-loop thread with whether the player found no
// sound device to play on (it then plays to a silent sink). It is called at
// once when that is known already: when the start-up has chosen the audio
// output, when a sink is asked for by name, or when the machine has a sound
// card. Otherwise it is called once the start-up has chosen, and the
// start-up is begun if nothing began it. Called from the event-loop thread.
void WhenSoundDeviceKnown(std::function<void(bool missing)> then);

// The backend in use: GStreamer unless a test installed another.
MediaBackend& CurrentMediaBackend();
// Installs `backend` (not owned) and returns the one it replaced; nullptr
// restores the GStreamer backend.
MediaBackend* InstallMediaBackend(MediaBackend* backend);

}  // namespace platform
