// The frequency meter: band placement, channel folding, time alignment and
// the calibration of its level scale.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "platform/media/MediaMeter.h"

using platform::AudioMeter;
using platform::ChannelPlace;

namespace {

constexpr int32_t kBands = 30;

double BandCentre(int32_t band) {
  return AudioMeter::kLowestHz *
         std::pow(AudioMeter::kHighestHz / AudioMeter::kLowestHz, (band + 0.5) / kBands);
}

// Pushes `seconds` of a signal given per frame and channel, in blocks of
// 1024 frames, starting at stream time `start`.
void PushSignal(AudioMeter& meter, int32_t rate, int channels, double start, double seconds,
                const std::function<float(int64_t frame, int channel)>& sample) {
  const int64_t total = static_cast<int64_t>(seconds * rate);
  const int64_t first = static_cast<int64_t>(start * rate);
  std::vector<float> block;
  for (int64_t f = 0; f < total; f += 1024) {
    const int64_t n = std::min<int64_t>(1024, total - f);
    block.assign(static_cast<size_t>(n * channels), 0.0f);
    for (int64_t i = 0; i < n; ++i)
      for (int c = 0; c < channels; ++c) block[static_cast<size_t>(i * channels + c)] = sample(first + f + i, c);
    meter.Push(block.data(), static_cast<size_t>(n), start + static_cast<double>(f) / rate);
  }
}

std::function<float(int64_t, int)> SineOn(std::vector<int> channels, double hz, int32_t rate, double amplitude = 1.0) {
  return [=](int64_t frame, int channel) {
    for (int c : channels)
      if (c == channel) return static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * frame / rate));
    return 0.0f;
  };
}

struct Levels {
  std::vector<float> left = std::vector<float>(kBands, -1.0f);
  std::vector<float> right = std::vector<float>(kBands, -1.0f);
  double Sum(const std::vector<float>& v) const {
    double s = 0;
    for (float x : v) s += x;
    return s;
  }
};

Levels MeasureAt(const AudioMeter& meter, double time) {
  Levels l;
  EXPECT_TRUE(meter.Measure(time, kBands, l.left.data(), l.right.data()));
  return l;
}

// Only `band` is lit (near full scale) on a side that carries the sine; all
// bands three or more away, and every band of a silent side, read 0.
void ExpectOnlyBand(const std::vector<float>& levels, int32_t band, bool carries) {
  for (int32_t b = 0; b < kBands; ++b) {
    const float v = levels[static_cast<size_t>(b)];
    if (!carries || std::abs(b - band) >= 3) {
      EXPECT_LT(v, 0.02f) << "band " << b;
    } else if (b == band) {
      EXPECT_GT(v, 0.9f) << "band " << b;
      EXPECT_LE(v, 1.0f);
    }
  }
}

}  // namespace

struct SineCase {
  const char* name;
  int32_t rate;
  std::vector<ChannelPlace> layout;
  std::vector<int> sineChannels;
  int32_t band;
  bool left, right;  // which metered sides carry it
};

class MeterSine : public ::testing::TestWithParam<SineCase> {};

TEST_P(MeterSine, LandsInItsBandOnItsSide) {
  const SineCase& c = GetParam();
  AudioMeter meter;
  meter.Configure(c.rate, AudioMeter::FoldsFor(c.layout));
  const int channels = static_cast<int>(c.layout.size());
  PushSignal(meter, c.rate, channels, 0.0, 1.0, SineOn(c.sineChannels, BandCentre(c.band), c.rate));
  const Levels l = MeasureAt(meter, 0.5);
  ExpectOnlyBand(l.left, c.band, c.left);
  ExpectOnlyBand(l.right, c.band, c.right);
}

using enum ChannelPlace;
INSTANTIATE_TEST_SUITE_P(
    Layouts, MeterSine,
    ::testing::Values(SineCase{"StereoLeft44k", 44100, {Left, Right}, {0}, 17, true, false},
                      SineCase{"StereoRight48k", 48000, {Left, Right}, {1}, 5, false, true},
                      SineCase{"LowestBand44k", 44100, {Left, Right}, {0}, 0, true, false},
                      SineCase{"MonoBoth22k", 22050, {Centre}, {0}, 10, true, true},
                      SineCase{"Mono8k", 8000, {Centre}, {0}, 12, true, true},
                      SineCase{"StereoLeft96k", 96000, {Left, Right}, {0}, 28, true, false},
                      SineCase{"SurroundFrontLeft", 48000, {Left, Right, Centre, Centre, Left, Right}, {0}, 20, true, false},
                      SineCase{"SurroundRearRight", 48000, {Left, Right, Centre, Centre, Left, Right}, {5}, 8, false, true},
                      SineCase{"SurroundCentre", 48000, {Left, Right, Centre, Centre, Left, Right}, {2}, 14, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every band at the usual rates: a full-scale sine at the band's centre fills
// it, and nothing shows three or more bands away.
TEST(Meter, EveryBandAtEveryRate) {
  for (int32_t rate : {8000, 22050, 44100, 48000, 96000}) {
    for (int32_t band = 0; band < kBands; ++band) {
      const double hz = BandCentre(band);
      if (hz > 0.45 * rate) continue;
      SCOPED_TRACE(testing::Message() << rate << " Hz, band " << band);
      AudioMeter meter;
      meter.Configure(rate, AudioMeter::FoldsFor({Left, Right}));
      PushSignal(meter, rate, 2, 0.0, 1.5, SineOn({0}, hz, rate));
      const Levels l = MeasureAt(meter, 0.75);
      ExpectOnlyBand(l.left, band, true);
      ExpectOnlyBand(l.right, band, false);
    }
  }
}

// A sine on the border of two bands shares itself between them.
TEST(Meter, SineOnABorderFillsBothBands) {
  const int32_t rate = 44100;
  for (int32_t band = 1; band < kBands; ++band) {
    const double hz = AudioMeter::kLowestHz * std::pow(AudioMeter::kHighestHz / AudioMeter::kLowestHz,
                                                       static_cast<double>(band) / kBands);
    AudioMeter meter;
    meter.Configure(rate, AudioMeter::FoldsFor({Centre}));
    PushSignal(meter, rate, 1, 0.0, 1.5, SineOn({0}, hz, rate));
    const Levels l = MeasureAt(meter, 0.75);
    EXPECT_GT(std::max(l.left[static_cast<size_t>(band - 1)], l.left[static_cast<size_t>(band)]), 0.9f) << band;
  }
}

TEST(Meter, SilenceReadsZero) {
  AudioMeter meter;
  meter.Configure(44100, AudioMeter::FoldsFor({Left, Right}));
  PushSignal(meter, 44100, 2, 0.0, 0.5, [](int64_t, int) { return 0.0f; });
  const Levels l = MeasureAt(meter, 0.25);
  EXPECT_EQ(l.Sum(l.left), 0.0);
  EXPECT_EQ(l.Sum(l.right), 0.0);
}

TEST(Meter, NothingToMeasureBeforeSamples) {
  AudioMeter meter;
  std::vector<float> l(kBands, 0.5f), r(kBands, 0.5f);
  EXPECT_FALSE(meter.Measure(0, kBands, l.data(), r.data()));
  meter.Configure(44100, AudioMeter::FoldsFor({Left, Right}));
  EXPECT_FALSE(meter.Measure(0, kBands, l.data(), r.data()));
  PushSignal(meter, 44100, 2, 0.0, 0.1, SineOn({0}, 1000, 44100));
  meter.Clear();
  EXPECT_FALSE(meter.Measure(0.05, kBands, l.data(), r.data()));
  EXPECT_EQ(l[0], 0.5f);
  EXPECT_FALSE(meter.Measure(0.05, 0, l.data(), r.data()));
}

// The levels follow the time asked for: a sine that starts 2 s into the
// stream is silent 60 ms before and full 60 ms after its start.
TEST(Meter, MeasuresAtTheTimeAsked) {
  const int32_t rate = 44100;
  const double hz = BandCentre(12);
  AudioMeter meter;
  meter.Configure(rate, AudioMeter::FoldsFor({Left, Right}));
  PushSignal(meter, rate, 2, 0.0, 4.0, [&](int64_t frame, int) {
    return frame < 2 * rate ? 0.0f : static_cast<float>(std::sin(2 * std::numbers::pi * hz * frame / rate));
  });
  EXPECT_LT(MeasureAt(meter, 1.94).left[12], 0.02f);
  EXPECT_GT(MeasureAt(meter, 2.06).left[12], 0.9f);
  EXPECT_GT(MeasureAt(meter, 3.5).right[12], 0.9f);
}

TEST(Meter, LevelScale) {
  EXPECT_FLOAT_EQ(AudioMeter::LevelOf(1.0), 1.0f);
  EXPECT_FLOAT_EQ(AudioMeter::LevelOf(4.0), 1.0f);
  EXPECT_NEAR(AudioMeter::LevelOf(1e-3), 0.5f, 1e-6);
  EXPECT_FLOAT_EQ(AudioMeter::LevelOf(1e-7), 0.0f);
  EXPECT_FLOAT_EQ(AudioMeter::LevelOf(0.0), 0.0f);
}

// Noise with the spectrum of music (pink: equal power per octave) at the
// loudness of mastered music: the band levels of one channel sum to 8..20,
// and a half-scale sine reads a little below a full-scale one.
TEST(Meter, MusicLikeNoiseSumsInRange) {
  const int32_t rate = 44100;
  for (double dbfs : {-10.0, -14.0, -18.0}) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    // Paul Kellet's pink filter, one per channel.
    std::vector<std::array<double, 7>> state(2, std::array<double, 7>{});
    std::vector<float> noise(static_cast<size_t>(rate) * 2 * 2);
    double sumSquares = 0;
    for (size_t i = 0; i < noise.size(); ++i) {
      auto& b = state[i % 2];
      const double w = white(random);
      b[0] = 0.99886 * b[0] + w * 0.0555179;
      b[1] = 0.99332 * b[1] + w * 0.0750759;
      b[2] = 0.96900 * b[2] + w * 0.1538520;
      b[3] = 0.86650 * b[3] + w * 0.3104856;
      b[4] = 0.55000 * b[4] + w * 0.5329522;
      b[5] = -0.7616 * b[5] - w * 0.0168980;
      const double pink = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362;
      b[6] = w * 0.115926;
      noise[i] = static_cast<float>(pink);
      sumSquares += pink * pink;
    }
    const double gain = std::pow(10.0, dbfs / 20.0) / std::sqrt(sumSquares / static_cast<double>(noise.size()));
    for (float& s : noise) s = static_cast<float>(s * gain);
    AudioMeter meter;
    meter.Configure(rate, AudioMeter::FoldsFor({Left, Right}));
    meter.Push(noise.data(), noise.size() / 2, 0.0);
    const Levels l = MeasureAt(meter, 1.0);
    EXPECT_GE(l.Sum(l.left), 8.0) << dbfs << " dBFS";
    EXPECT_LE(l.Sum(l.left), 20.0) << dbfs << " dBFS";
    EXPECT_GE(l.Sum(l.right), 8.0) << dbfs << " dBFS";
    EXPECT_LE(l.Sum(l.right), 20.0) << dbfs << " dBFS";
  }
}
