/*
 * Scripted media backend: tests register paths with media info, Discover and Open search those
 * entries newest first, and every session Open makes logs itself in a Registry that it shares with
 * the backend through a shared_ptr. That keeps the Registry alive after the backend while any
 * session lives. SessionOf finds live sessions through it. Construction installs the backend, and
 * destruction reinstates the one it replaced.
 */
#include "FakeMediaBackend.h"

#include <algorithm>

namespace testing_support {

// live holds the sessions now alive, oldest first; opened holds every path opened, repeats kept.
struct FakeMediaSession::Registry {
  std::vector<FakeMediaSession*> live;
  std::vector<std::string> opened;
};

FakeMediaSession::FakeMediaSession(std::string p, platform::MediaInfo i, std::shared_ptr<Registry> registry)
    : path(std::move(p)), info(std::move(i)), registry_(std::move(registry)) {
  registry_->live.push_back(this);
  registry_->opened.push_back(path);
}

FakeMediaSession::~FakeMediaSession() { std::erase(registry_->live, this); }

// Bands beyond left or right read 0: with three levels and five bands, bands 3 and 4 get 0. With
// metering off or left empty it returns false and writes nothing.
bool FakeMediaSession::MeasureLevels(int32_t bands, float* l, float* r) {
  if (!metering || left.empty()) return false;
  for (int32_t b = 0; b < bands; ++b) {
    const size_t i = static_cast<size_t>(b);
    l[b] = i < left.size() ? left[i] : 0.0f;
    r[b] = i < right.size() ? right[i] : 0.0f;
  }
  return true;
}

void FakeMediaSession::End() {
  playing = false;
  // The position reaches the duration before ended fires, so the callback sees the finished
  // position.
  position = info.duration;
  if (callbacks_.ended) callbacks_.ended();
}

void FakeMediaSession::Fail(const std::string& message) {
  playing = false;
  if (callbacks_.failed) callbacks_.failed(message);
}

void FakeMediaSession::Frame(const QImage& frame) {
  if (callbacks_.frame) callbacks_.frame(frame);
}

FakeMediaBackend::FakeMediaBackend() : registry_(std::make_shared<FakeMediaSession::Registry>()) {
  previous_ = platform::InstallMediaBackend(this);
}

FakeMediaBackend::~FakeMediaBackend() { platform::InstallMediaBackend(previous_); }

void FakeMediaBackend::Add(const std::string& path, platform::MediaInfo info) {
  entries_.push_back({path, std::move(info), true});
}

void FakeMediaBackend::AddAudio(const std::string& path, int32_t channels, double seconds) {
  platform::MediaInfo info;
  info.soundChannels = {channels};
  info.streamCount = 1;
  info.duration = seconds;
  Add(path, info);
}

void FakeMediaBackend::AddVideo(const std::string& path, std::vector<int32_t> soundChannels, double seconds) {
  platform::MediaInfo info;
  info.pictureHeight = 240;
  // One picture stream plus one per sound track, so {2, 6} gives 3. The count is taken before
  // soundChannels is moved away.
  info.streamCount = 1 + static_cast<int32_t>(soundChannels.size());
  info.soundChannels = std::move(soundChannels);
  info.duration = seconds;
  Add(path, info);
}

void FakeMediaBackend::AddUnplayable(const std::string& path) {
  AddAudio(path);
  // AddAudio appends exactly one entry, so back() is the one just added.
  entries_.back().playable = false;
}

std::optional<platform::MediaInfo> FakeMediaBackend::Discover(const std::string& path) {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->path == path) return it->info;
  return std::nullopt;
}

std::unique_ptr<platform::MediaSession> FakeMediaBackend::Open(const std::string& path,
                                                               const platform::MediaInfo& info) {
  // Any unplayable entry for the path blocks Open, even when a later entry for it is playable;
  // paths never registered still open.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->path == path && !it->playable) return nullptr;
  }
  return std::make_unique<FakeMediaSession>(path, info, registry_);
}

FakeMediaSession* FakeMediaBackend::SessionOf(const std::string& path) const {
  for (auto it = registry_->live.rbegin(); it != registry_->live.rend(); ++it)
    if ((*it)->path == path) return *it;
  return nullptr;
}

std::vector<std::string> FakeMediaBackend::Opened() const { return registry_->opened; }

}  // namespace testing_support
