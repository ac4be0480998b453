#pragma once
// A scripted media backend for tests: files become media when the test
// registers them, sessions play on a clock the test moves, and the test ends
// streams, fails them and sets the levels that metering hands out. Installs
// itself while it lives.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/MediaBackend.h"

namespace testing_support {

class FakeMediaSession : public platform::MediaSession {
 public:
  struct Registry;
  FakeMediaSession(std::string path, platform::MediaInfo info, std::shared_ptr<Registry> registry);
  ~FakeMediaSession() override;

  void Play() override { playing = true; }
  void Pause() override { playing = false; }
  double Position() override { return position; }
  void Seek(double seconds) override { position = seconds; }
  void SetTone(const platform::ToneSettings& settings) override { tone = settings; }
  void SetMetering(bool on) override { metering = on; }
  bool MeasureLevels(int32_t bands, float* left, float* right) override;

  // The stream plays to its end (the position becomes the length).
  void End();
  // Playback breaks down.
  void Fail(const std::string& message);
  void Frame(const QImage& frame);

  const std::string path;
  const platform::MediaInfo info;
  bool playing = false;
  double position = 0;
  bool metering = false;
  platform::ToneSettings tone;
  // What MeasureLevels hands out, band by band; empty: nothing measured yet.
  std::vector<float> left, right;

 private:
  std::shared_ptr<Registry> registry_;
};

class FakeMediaBackend : public platform::MediaBackend {
 public:
  FakeMediaBackend();
  ~FakeMediaBackend() override;

  // Makes the file at `path` media of that kind.
  void Add(const std::string& path, platform::MediaInfo info);
  void AddAudio(const std::string& path, int32_t channels = 2, double seconds = 180);
  void AddVideo(const std::string& path, std::vector<int32_t> soundChannels = {2}, double seconds = 60);
  // Registered media whose session cannot be made (Open fails).
  void AddUnplayable(const std::string& path);

  std::optional<platform::MediaInfo> Discover(const std::string& path) override;
  std::unique_ptr<platform::MediaSession> Open(const std::string& path, const platform::MediaInfo& info) override;

  // The newest live session of the file, or nullptr.
  FakeMediaSession* SessionOf(const std::string& path) const;
  // Every file opened, in order.
  std::vector<std::string> Opened() const;

 private:
  struct Entry {
    std::string path;
    platform::MediaInfo info;
    bool playable = true;
  };
  std::vector<Entry> entries_;
  std::shared_ptr<FakeMediaSession::Registry> registry_;
  platform::MediaBackend* previous_ = nullptr;
};

}  // namespace testing_support
