#pragma once
// Frequency metering of a playing sound.
//
// The decoding side pushes every block of samples it passes on, with the
// stream time of its first frame. The meter folds the input channels into a
// left and a right channel and keeps the last few seconds of both, at the
// input rate and, filtered and decimated as they arrive, at about 5.5 kHz and
// 1.4 kHz. Asked for the levels at a stream time (the position being heard),
// it takes a Hann-windowed FFT (FFTW, single precision) of each of the three
// streams centred on that time (windows of about 23, 93 and 370 ms; a window
// reaches past that time only as far as samples have been pushed) and sums
// the power of log-spaced bands from 40 Hz to 16 kHz, each band from the
// quickest stream that still gives it several bins.
//
// Level scale: a band's power in dB relative to a full-scale sine, mapped
// linearly from kFloorDb (level 0) to 0 dB (level 1) and clamped. Silence
// reads 0; a full-scale sine reads close to 1 in its own band; music mastered
// to a usual loudness reads roughly 0.3 to 0.6 per band.
//
// Push, Clear, Configure and Measure may be called from different threads.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// Where an input channel sits, which decides what it feeds.
enum class ChannelPlace { Left, Right, Centre };

// How much of one input channel's amplitude goes to the left and right
// metered channels.
struct ChannelFold {
  float left = 0;
  float right = 0;
};

class AudioMeter {
 public:
  static constexpr double kLowestHz = 40.0;
  static constexpr double kHighestHz = 16000.0;
  static constexpr double kFloorDb = -60.0;
  static constexpr int32_t kMaxBands = 64;
  // Seconds of samples kept.
  static constexpr double kHistorySeconds = 4.0;

  AudioMeter();
  ~AudioMeter();

  // The folds of a channel layout: a single channel feeds both sides in full;
  // with more channels a left or right one feeds its side and a centre one
  // (centre, LFE, unplaced) both sides at -3 dB.
  static std::vector<ChannelFold> FoldsFor(const std::vector<ChannelPlace>& places);
  // The level of a band power relative to a full-scale sine.
  static float LevelOf(double power);

  // Sets the input format and forgets the samples kept so far.
  void Configure(int32_t sampleRate, std::vector<ChannelFold> folds);
  // Adds interleaved frames of the configured channel count; `time` is the
  // stream time of the first frame in seconds. Ignored until configured.
  // Integer samples are scaled to full scale 1.
  void Push(const float* interleaved, size_t frames, double time);
  void Push(const int16_t* interleaved, size_t frames, double time);
  void Push(const double* interleaved, size_t frames, double time);
  // Forgets the samples kept (after a seek).
  void Clear();
  // The levels of `bands` bands (1..kMaxBands) at stream time `time`. False
  // when no sample has been pushed since the last Configure or Clear.
  bool Measure(double time, int32_t bands, float* left, float* right) const;

 private:
  struct Anchor {
    uint64_t frame;
    double time;
  };
  struct Stream;
  struct Plan;

  // The input frame heard at `time` (caller holds the lock).
  double FrameAt(double time) const;
  std::shared_ptr<const Plan> PlanFor(int32_t bands) const;
  template <typename Sample>
  void PushFrames(const Sample* interleaved, size_t frames, double time, float scale);
  // Stream `i` takes in what the stream below it got since.
  void Catch(size_t i);

  mutable std::mutex mutex_;
  int32_t rate_ = 0;
  std::vector<ChannelFold> folds_;
  // The input rate, then the two decimated streams.
  std::vector<Stream> streams_;
  std::deque<Anchor> anchors_;
  mutable std::vector<std::shared_ptr<const Plan>> plans_;
  // One Measure at a time: the plans' arrays are its scratch space.
  mutable std::mutex measureMutex_;
};

}  // namespace platform
