// The frequency meter's work per playback tick: measuring 30 bands of both
// channels around a moment of the last four seconds of music-like noise, at
// the usual rates; and pushing a second of samples as the decoder hands them
// over.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/media/MediaMeter.h"

namespace {

// Four seconds of stereo noise at about -14 dBFS.
std::vector<float> Noise(int32_t rate) {
  std::mt19937 random(3);
  std::normal_distribution<float> normal(0.0f, 0.2f);
  std::vector<float> samples(static_cast<size_t>(rate) * 4 * 2);
  for (float& s : samples) s = normal(random);
  return samples;
}

void BM_MeasureTick(benchmark::State& state) {
  const auto rate = static_cast<int32_t>(state.range(0));
  platform::AudioMeter meter;
  meter.Configure(rate, platform::AudioMeter::FoldsFor({platform::ChannelPlace::Left, platform::ChannelPlace::Right}));
  const std::vector<float> noise = Noise(rate);
  meter.Push(noise.data(), noise.size() / 2, 0.0);
  std::vector<float> left(30), right(30);
  double time = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(meter.Measure(time, 30, left.data(), right.data()));
    time = time > 2.9 ? 1.0 : time + 0.1;
  }
}
BENCHMARK(BM_MeasureTick)->Arg(44100)->Arg(48000)->Arg(96000)->Unit(benchmark::kMicrosecond);

void BM_PushSecond(benchmark::State& state) {
  const int32_t rate = 44100;
  platform::AudioMeter meter;
  meter.Configure(rate, platform::AudioMeter::FoldsFor({platform::ChannelPlace::Left, platform::ChannelPlace::Right}));
  const std::vector<float> noise = Noise(rate);
  double time = 0;
  for (auto _ : state) {
    // One second in blocks of 1024 frames.
    for (size_t frame = 0; frame + 1024 <= static_cast<size_t>(rate); frame += 1024) {
      meter.Push(noise.data() + frame * 2, 1024, time);
      time += 1024.0 / rate;
    }
  }
}
BENCHMARK(BM_PushSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
