#include "platform/media/MediaMeter.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

size_t NextPowerOfTwo(size_t n) {
  size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

// The power of two nearest to x on a log scale; 1 for x up to 1.
size_t NearestPowerOfTwo(double x) {
  if (!(x > 1)) return 1;
  return size_t{1} << static_cast<int>(std::lround(std::log2(x)));
}

// The three streams: the rate each is decimated to (the first keeps the
// input rate) and the length of its analysis window in seconds.
struct StreamSpec {
  double rate;
  double seconds;
};
constexpr StreamSpec kStreams[] = {{0, 0.0232}, {5512.5, 0.093}, {1378.125, 0.372}};

// The decimation filter: this many d-sample moving averages in a row (a
// B-spline of kFilterBoxes (d - 1) + 1 samples). Its zeros lie on the
// multiples of the decimated rate, so what folds back onto a band below
// kDecimatedShare of that rate is damped by some 60 dB or more.
constexpr size_t kFilterBoxes = 4;
// The highest frequency a decimated stream is used for, as a share of its rate.
constexpr double kDecimatedShare = 0.15;

// The filter's weights, scaled to a gain of 1.
std::vector<float> DecimationKernel(size_t d) {
  std::vector<double> kernel{1.0};
  for (size_t box = 0; box < kFilterBoxes; ++box) {
    std::vector<double> next(kernel.size() + d - 1, 0.0);
    for (size_t i = 0; i < kernel.size(); ++i)
      for (size_t j = 0; j < d; ++j) next[i + j] += kernel[i] / static_cast<double>(d);
    kernel = std::move(next);
  }
  return std::vector<float>(kernel.begin(), kernel.end());
}

// The filter's power gain at `hz` for input at `rate`.
double DecimationPower(double hz, double rate, size_t d) {
  if (d <= 1) return 1.0;
  const double x = std::numbers::pi * hz / rate;
  const double amplitude = std::sin(x * static_cast<double>(d)) / (static_cast<double>(d) * std::sin(x));
  return std::max(1e-6, std::pow(amplitude * amplitude, static_cast<double>(kFilterBoxes)));
}

// A single-precision FFTW plan for the forward complex transform of one
// size, in place on its own array. FFTW's planner is not thread-safe, so
// plans are made and destroyed under one lock. Planned by estimate: quick to
// make, and it leaves the array alone.
class FftPlan {
 public:
  explicit FftPlan(size_t n) : size_(n) {
    std::lock_guard lock(PlannerMutex());
    data_ = fftwf_alloc_complex(n);
    if (data_) plan_ = fftwf_plan_dft_1d(static_cast<int>(n), data_, data_, FFTW_FORWARD, FFTW_ESTIMATE);
  }
  ~FftPlan() {
    std::lock_guard lock(PlannerMutex());
    if (plan_) fftwf_destroy_plan(plan_);
    fftwf_free(data_);
  }
  FftPlan(const FftPlan&) = delete;
  FftPlan& operator=(const FftPlan&) = delete;

  bool Ready() const { return plan_ != nullptr; }
  size_t Size() const { return size_; }
  // The array the transform runs on, real and imaginary parts interleaved.
  fftwf_complex* Data() { return data_; }
  void Run() { fftwf_execute(plan_); }

 private:
  static std::mutex& PlannerMutex() {
    static std::mutex mutex;
    return mutex;
  }
  size_t size_;
  fftwf_complex* data_ = nullptr;
  fftwf_plan plan_ = nullptr;
};

}  // namespace

// One stream of left and right samples: the input, or the stream below it
// filtered and decimated. Its sample m is the filter over samples up to
// (m + 1) d - 1 of the stream below, so it lies centred on sample
// (m - 1) d + 1 there (the filter's delay).
struct AudioMeter::Stream {
  size_t decimation = 1;  // from the stream below
  size_t total = 1;       // from the input
  std::vector<float> kernel;
  std::vector<float> left, right;  // rings of a power-of-two size
  uint64_t count = 0;              // samples written

  void Reset() {
    std::fill(left.begin(), left.end(), 0.0f);
    std::fill(right.begin(), right.end(), 0.0f);
    count = 0;
  }
  void Write(float l, float r) {
    const size_t slot = static_cast<size_t>(count) & (left.size() - 1);
    left[slot] = l;
    right[slot] = r;
    ++count;
  }
  // The oldest sample still in the ring.
  uint64_t Oldest() const { return count > left.size() ? count - left.size() : 0; }
};

// What depends only on the rate and the band count: per stream the window
// and the twiddles, per band its stream, its bins [first, last) and the
// power the decimation filters take from it, which its level makes up for.
struct AudioMeter::Plan {
  struct Resolution {
    size_t frames = 0;
    std::vector<float> window;
    // Used by one Measure at a time.
    std::shared_ptr<FftPlan> fft;
    double fullScale = 1;
  };
  int32_t rate = 0;
  int32_t bands = 0;
  std::vector<Resolution> resolutions;
  std::vector<size_t> streamOf;
  std::vector<std::pair<size_t, size_t>> bins;
  std::vector<double> filterPower;
};

AudioMeter::AudioMeter() = default;
AudioMeter::~AudioMeter() = default;

std::vector<ChannelFold> AudioMeter::FoldsFor(const std::vector<ChannelPlace>& places) {
  std::vector<ChannelFold> folds;
  if (places.size() == 1) {
    folds.push_back({1.0f, 1.0f});
    return folds;
  }
  const float centre = static_cast<float>(std::numbers::sqrt2 / 2);
  for (ChannelPlace place : places) {
    switch (place) {
      case ChannelPlace::Left: folds.push_back({1.0f, 0.0f}); break;
      case ChannelPlace::Right: folds.push_back({0.0f, 1.0f}); break;
      case ChannelPlace::Centre: folds.push_back({centre, centre}); break;
    }
  }
  return folds;
}

float AudioMeter::LevelOf(double power) {
  if (!(power > 0)) return 0.0f;
  // In single precision: quicker, and far finer than the scale needs.
  const double db = 10.0 * std::log10(static_cast<float>(power));
  return static_cast<float>(std::clamp((db - kFloorDb) / -kFloorDb, 0.0, 1.0));
}

void AudioMeter::Configure(int32_t sampleRate, std::vector<ChannelFold> folds) {
  std::lock_guard lock(mutex_);
  rate_ = sampleRate > 0 && !folds.empty() ? sampleRate : 0;
  folds_ = std::move(folds);
  streams_.clear();
  anchors_.clear();
  if (rate_ == 0) return;
  size_t below = 1;
  for (const StreamSpec& spec : kStreams) {
    Stream s;
    const size_t total = spec.rate > 0 ? std::max(below, NearestPowerOfTwo(rate_ / spec.rate)) : 1;
    s.decimation = total / below;
    s.total = total;
    s.kernel = DecimationKernel(s.decimation);
    const size_t capacity = NextPowerOfTwo(static_cast<size_t>(kHistorySeconds * rate_ / static_cast<double>(total)));
    s.left.assign(capacity, 0.0f);
    s.right.assign(capacity, 0.0f);
    streams_.push_back(std::move(s));
    below = total;
  }
}

void AudioMeter::Clear() {
  std::lock_guard lock(mutex_);
  for (Stream& s : streams_) s.Reset();
  anchors_.clear();
}

void AudioMeter::Catch(size_t i) {
  Stream& s = streams_[i];
  const Stream& below = streams_[i - 1];
  const size_t size = below.left.size();
  const size_t taps = s.kernel.size();
  const float* kernel = s.kernel.data();
  // Each sample is due once the stream below has d more samples; the filter
  // (symmetric, so its order does not matter) covers the samples up to that
  // one.
  while ((s.count + 1) * s.decimation <= below.count) {
    const uint64_t newest = (s.count + 1) * s.decimation - 1;
    const size_t reach = static_cast<size_t>(std::min<uint64_t>(taps, newest + 1));
    const size_t first = static_cast<size_t>(newest + 1 - reach) & (size - 1);
    float l = 0, r = 0;
    if (first + reach <= size) {
      // The usual case: the samples lie in one piece of the ring.
      const float* bl = below.left.data() + first;
      const float* br = below.right.data() + first;
      for (size_t j = 0; j < reach; ++j) {
        l += kernel[j] * bl[j];
        r += kernel[j] * br[j];
      }
    } else {
      for (size_t j = 0; j < reach; ++j) {
        const size_t slot = (first + j) & (size - 1);
        l += kernel[j] * below.left[slot];
        r += kernel[j] * below.right[slot];
      }
    }
    s.Write(l, r);
  }
}

template <typename Sample>
void AudioMeter::PushFrames(const Sample* interleaved, size_t frames, double time, float scale) {
  std::lock_guard lock(mutex_);
  if (rate_ == 0 || frames == 0 || !std::isfinite(time)) return;
  Stream& input = streams_.front();
  anchors_.push_back({input.count, time});
  const size_t channels = folds_.size();
  const bool plainStereo = channels == 2 && folds_[0].left == 1 && folds_[0].right == 0 && folds_[1].left == 0 &&
                           folds_[1].right == 1;
  const size_t mask = input.left.size() - 1;
  for (size_t f = 0; f < frames; ++f) {
    const Sample* frame = interleaved + f * channels;
    float l = 0, r = 0;
    if (plainStereo) {
      l = static_cast<float>(frame[0]) * scale;
      r = static_cast<float>(frame[1]) * scale;
    } else {
      for (size_t c = 0; c < channels; ++c) {
        const float x = static_cast<float>(frame[c]) * scale;
        l += x * folds_[c].left;
        r += x * folds_[c].right;
      }
    }
    const size_t slot = static_cast<size_t>(input.count + f) & mask;
    input.left[slot] = l;
    input.right[slot] = r;
  }
  input.count += frames;
  for (size_t i = 1; i < streams_.size(); ++i) Catch(i);
  // Keep only the anchors of frames still in the ring.
  while (anchors_.size() > 1 && anchors_[1].frame <= input.Oldest()) anchors_.pop_front();
}

void AudioMeter::Push(const float* interleaved, size_t frames, double time) {
  PushFrames(interleaved, frames, time, 1.0f);
}

void AudioMeter::Push(const int16_t* interleaved, size_t frames, double time) {
  PushFrames(interleaved, frames, time, 1.0f / 32768.0f);
}

void AudioMeter::Push(const double* interleaved, size_t frames, double time) {
  PushFrames(interleaved, frames, time, 1.0f);
}

double AudioMeter::FrameAt(double time) const {
  // The last anchor at or before `time`, else the first one.
  auto it = std::upper_bound(anchors_.begin(), anchors_.end(), time,
                             [](double t, const Anchor& a) { return t < a.time; });
  const Anchor& a = it == anchors_.begin() ? *it : *std::prev(it);
  return static_cast<double>(a.frame) + (time - a.time) * rate_;
}

std::shared_ptr<const AudioMeter::Plan> AudioMeter::PlanFor(int32_t bands) const {
  for (const auto& p : plans_) {
    if (p->rate == rate_ && p->bands == bands) return p;
  }
  if (plans_.size() >= 4) plans_.erase(plans_.begin());
  Plan p;
  p.rate = rate_;
  p.bands = bands;
  for (size_t i = 0; i < streams_.size(); ++i) {
    Plan::Resolution r;
    // At least 512 frames, so that at low input rates a band still lies a
    // few bins away from its neighbours.
    const size_t n = std::max<size_t>(
        512, NearestPowerOfTwo(rate_ / static_cast<double>(streams_[i].total) * kStreams[i].seconds));
    r.frames = n;
    r.window.resize(n);
    double sumSquares = 0;
    for (size_t k = 0; k < n; ++k) {
      const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
      r.window[k] = static_cast<float>(w);
      sumSquares += w * w;
    }
    // By Parseval, a sine of amplitude A puts A^2 * n * sum(w^2) / 4 into
    // the positive-frequency bins.
    r.fullScale = static_cast<double>(n) * sumSquares / 4.0;
    r.fft = std::make_shared<FftPlan>(n);
    p.resolutions.push_back(std::move(r));
  }

  const double ratio = kHighestHz / kLowestHz;
  for (int32_t b = 0; b < bands; ++b) {
    const double lo = kLowestHz * std::pow(ratio, static_cast<double>(b) / bands);
    const double hi = kLowestHz * std::pow(ratio, static_cast<double>(b + 1) / bands);
    // The quickest stream that gives the band four bins, provided the band
    // lies low enough in a decimated stream for its filters to keep it
    // clean; else the finest stream that carries it.
    size_t chosen = 0;
    for (size_t i = 0; i < streams_.size(); ++i) {
      const double rate = static_cast<double>(rate_) / static_cast<double>(streams_[i].total);
      if (streams_[i].total > 1 && hi > kDecimatedShare * rate) break;
      chosen = i;
      if (hi - lo >= 4 * rate / static_cast<double>(p.resolutions[i].frames)) break;
    }
    const size_t n = p.resolutions[chosen].frames;
    const double binHz = static_cast<double>(rate_) / static_cast<double>(streams_[chosen].total * n);
    const size_t nyquistBin = n / 2;
    size_t first = std::min(static_cast<size_t>(std::ceil(lo / binHz)), nyquistBin);
    size_t last = std::min(static_cast<size_t>(std::ceil(hi / binHz)), nyquistBin);
    if (first >= last && lo < binHz * static_cast<double>(nyquistBin)) {
      // A band narrower than a bin takes the bin nearest its centre.
      const size_t nearest = std::min(static_cast<size_t>(std::lround(std::sqrt(lo * hi) / binHz)), nyquistBin - 1);
      first = nearest;
      last = nearest + 1;
    }
    double power = 1.0;
    for (size_t i = 1; i <= chosen; ++i) {
      const double rateBelow = static_cast<double>(rate_) / static_cast<double>(streams_[i - 1].total);
      power *= DecimationPower(std::sqrt(lo * hi), rateBelow, streams_[i].decimation);
    }
    p.streamOf.push_back(chosen);
    p.bins.emplace_back(first, last);
    p.filterPower.push_back(power);
  }
  plans_.push_back(std::make_shared<const Plan>(std::move(p)));
  return plans_.back();
}

bool AudioMeter::Measure(double time, int32_t bands, float* left, float* right) const {
  if (bands < 1 || bands > kMaxBands) return false;
  std::lock_guard measuring(measureMutex_);
  std::shared_ptr<const Plan> plan;
  {
    std::lock_guard lock(mutex_);
    if (rate_ == 0 || streams_.front().count == 0) return false;
    plan = PlanFor(bands);
    for (const Plan::Resolution& res : plan->resolutions) {
      if (!res.fft->Ready()) return false;
    }
    const double frame = std::isfinite(time) ? FrameAt(time) : static_cast<double>(streams_.front().count);
    double centre = frame;
    for (size_t i = 0; i < streams_.size(); ++i) {
      const Stream& s = streams_[i];
      // The sample of this stream centred on the frame heard.
      if (i > 0) centre = (centre - 1) / static_cast<double>(s.decimation) + 1;
      const Plan::Resolution& res = plan->resolutions[i];
      const int64_t n = static_cast<int64_t>(res.frames);
      const int64_t count = static_cast<int64_t>(s.count);
      // The window around it, kept within what has been written; samples
      // older than the ring count as silence.
      int64_t start = std::llround(centre) - n / 2;
      start = std::min(start, count - n);
      const int64_t oldest = static_cast<int64_t>(s.Oldest());
      const size_t mask = s.left.size() - 1;
      // One complex FFT carries both real channels: z = l + i r.
      fftwf_complex* data = res.fft->Data();
      // Samples [first, last) of the window are there; the rest is silence.
      const size_t first = static_cast<size_t>(std::clamp<int64_t>(oldest - start, 0, n));
      const size_t last = static_cast<size_t>(std::clamp<int64_t>(count - start, static_cast<int64_t>(first), n));
      float* flat = &data[0][0];
      std::fill(flat, flat + 2 * first, 0.0f);
      for (size_t k = first; k < last; ++k) {
        const size_t slot = static_cast<size_t>(start + static_cast<int64_t>(k)) & mask;
        data[k][0] = s.left[slot] * res.window[k];
        data[k][1] = s.right[slot] * res.window[k];
      }
      std::fill(flat + 2 * last, flat + 2 * res.frames, 0.0f);
    }
  }
  for (const Plan::Resolution& res : plan->resolutions) res.fft->Run();

  for (int32_t b = 0; b < bands; ++b) {
    const size_t band = static_cast<size_t>(b);
    const size_t which = plan->streamOf[band];
    const fftwf_complex* z = plan->resolutions[which].fft->Data();
    const size_t n = plan->resolutions[which].fft->Size();
    double powerLeft = 0, powerRight = 0;
    for (size_t k = plan->bins[band].first; k < plan->bins[band].second; ++k) {
      // With Z(k) and conj Z(n - k): L(k) = (Z(k) + conj Z(n - k)) / 2 and
      // R(k) = (Z(k) - conj Z(n - k)) / 2i.
      const size_t m = (n - k) & (n - 1);
      const double zr = z[k][0], zi = z[k][1], mr = z[m][0], mi = -static_cast<double>(z[m][1]);
      powerLeft += ((zr + mr) * (zr + mr) + (zi + mi) * (zi + mi)) / 4.0;
      powerRight += ((zr - mr) * (zr - mr) + (zi - mi) * (zi - mi)) / 4.0;
    }
    const double fullScale = plan->resolutions[which].fullScale * plan->filterPower[band];
    left[b] = LevelOf(powerLeft / fullScale);
    right[b] = LevelOf(powerRight / fullScale);
  }
  return true;
}

}  // namespace platform
