#include "platform/MediaMeter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace platform {

namespace {

using Complex = std::complex<double>;

size_t NextPowerOfTwo(size_t n) {
  size_t p = 1;
  while (p < n) p <<= 1;
  return p;
}

// In-place iterative radix-2 FFT; `twiddles` holds exp(-2 pi i k / n) for
// k < n / 2.
void Fft(std::vector<Complex>& a, const std::vector<Complex>& twiddles) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const size_t half = len / 2;
    const size_t step = n / len;
    for (size_t i = 0; i < n; i += len) {
      for (size_t k = 0; k < half; ++k) {
        const Complex t = a[i + k + half] * twiddles[k * step];
        a[i + k + half] = a[i + k] - t;
        a[i + k] += t;
      }
    }
  }
}

}  // namespace

// Everything that depends only on the window length, the rate and the band
// count: the window, the twiddles, the power of a full-scale sine, and each
// band's bins [first, last).
struct AudioMeter::Plan {
  int32_t frames = 0;
  int32_t rate = 0;
  int32_t bands = 0;
  std::vector<double> window;
  std::vector<Complex> twiddles;
  double fullScale = 1;
  std::vector<std::pair<size_t, size_t>> bins;
};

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
  const double db = 10.0 * std::log10(power);
  return static_cast<float>(std::clamp((db - kFloorDb) / -kFloorDb, 0.0, 1.0));
}

int32_t AudioMeter::WindowFrames(int32_t sampleRate) {
  const double wanted = std::max(256.0, sampleRate * 0.085);
  return static_cast<int32_t>(NextPowerOfTwo(static_cast<size_t>(wanted)));
}

void AudioMeter::Configure(int32_t sampleRate, std::vector<ChannelFold> folds) {
  std::lock_guard lock(mutex_);
  rate_ = sampleRate > 0 && !folds.empty() ? sampleRate : 0;
  folds_ = std::move(folds);
  const size_t capacity = rate_ > 0 ? NextPowerOfTwo(static_cast<size_t>(rate_ * kHistorySeconds)) : 0;
  left_.assign(capacity, 0.0f);
  right_.assign(capacity, 0.0f);
  total_ = 0;
  anchors_.clear();
}

void AudioMeter::Clear() {
  std::lock_guard lock(mutex_);
  std::fill(left_.begin(), left_.end(), 0.0f);
  std::fill(right_.begin(), right_.end(), 0.0f);
  total_ = 0;
  anchors_.clear();
}

void AudioMeter::Push(const float* interleaved, size_t frames, double time) {
  std::lock_guard lock(mutex_);
  if (rate_ == 0 || frames == 0 || !std::isfinite(time)) return;
  const size_t channels = folds_.size();
  const size_t mask = left_.size() - 1;
  for (size_t f = 0; f < frames; ++f) {
    const float* frame = interleaved + f * channels;
    float l = 0, r = 0;
    for (size_t c = 0; c < channels; ++c) {
      l += frame[c] * folds_[c].left;
      r += frame[c] * folds_[c].right;
    }
    const size_t slot = static_cast<size_t>(total_ + f) & mask;
    left_[slot] = l;
    right_[slot] = r;
  }
  anchors_.push_back({total_, time});
  total_ += frames;
  // Keep only the anchors of frames still in the ring.
  const uint64_t oldest = total_ > left_.size() ? total_ - left_.size() : 0;
  while (anchors_.size() > 1 && anchors_[1].frame <= oldest) anchors_.pop_front();
}

double AudioMeter::FrameAt(double time) const {
  // The last anchor at or before `time`, else the first one.
  auto it = std::upper_bound(anchors_.begin(), anchors_.end(), time,
                             [](double t, const Anchor& a) { return t < a.time; });
  const Anchor& a = it == anchors_.begin() ? *it : *std::prev(it);
  return static_cast<double>(a.frame) + (time - a.time) * rate_;
}

std::shared_ptr<const AudioMeter::Plan> AudioMeter::PlanFor(int32_t frames, int32_t bands) const {
  for (const auto& p : plans_) {
    if (p->frames == frames && p->rate == rate_ && p->bands == bands) return p;
  }
  if (plans_.size() >= 4) plans_.erase(plans_.begin());
  Plan p;
  p.frames = frames;
  p.rate = rate_;
  p.bands = bands;
  const size_t n = static_cast<size_t>(frames);
  p.window.resize(n);
  double sumSquares = 0;
  for (size_t i = 0; i < n; ++i) {
    p.window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
    sumSquares += p.window[i] * p.window[i];
  }
  // By Parseval, a sine of amplitude A puts A^2 * n * sum(w^2) / 4 into the
  // positive-frequency bins.
  p.fullScale = static_cast<double>(n) * sumSquares / 4.0;
  p.twiddles.resize(n / 2);
  for (size_t k = 0; k < n / 2; ++k)
    p.twiddles[k] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));

  const double binHz = static_cast<double>(rate_) / static_cast<double>(n);
  const size_t nyquistBin = n / 2;
  const double ratio = kHighestHz / kLowestHz;
  for (int32_t b = 0; b < bands; ++b) {
    const double lo = kLowestHz * std::pow(ratio, static_cast<double>(b) / bands);
    const double hi = kLowestHz * std::pow(ratio, static_cast<double>(b + 1) / bands);
    size_t first = static_cast<size_t>(std::ceil(lo / binHz));
    size_t last = static_cast<size_t>(std::ceil(hi / binHz));
    first = std::min(first, nyquistBin);
    last = std::min(last, nyquistBin);
    if (first >= last && lo < binHz * static_cast<double>(nyquistBin)) {
      // A band narrower than a bin takes the bin nearest its centre.
      const size_t nearest = std::min(static_cast<size_t>(std::lround(std::sqrt(lo * hi) / binHz)), nyquistBin - 1);
      first = nearest;
      last = nearest + 1;
    }
    p.bins.emplace_back(first, last);
  }
  plans_.push_back(std::make_shared<const Plan>(std::move(p)));
  return plans_.back();
}

bool AudioMeter::Measure(double time, int32_t bands, float* left, float* right) const {
  if (bands < 1 || bands > kMaxBands) return false;
  std::vector<Complex> data;
  std::shared_ptr<const Plan> plan;
  {
    std::lock_guard lock(mutex_);
    if (rate_ == 0 || total_ == 0) return false;
    const int32_t frames = WindowFrames(rate_);
    plan = PlanFor(frames, bands);
    const size_t n = static_cast<size_t>(frames);
    // The window centred on the frame heard at `time`, kept within what has
    // been pushed; frames older than the ring count as silence.
    const double centre = std::isfinite(time) ? FrameAt(time) : static_cast<double>(total_);
    const double clampedEnd = std::clamp(centre + static_cast<double>(n / 2), static_cast<double>(n),
                                         static_cast<double>(std::max<uint64_t>(total_, n)));
    const uint64_t end = static_cast<uint64_t>(clampedEnd);
    const uint64_t start = end - n;
    const uint64_t oldest = total_ > left_.size() ? total_ - left_.size() : 0;
    const size_t mask = left_.size() - 1;
    data.resize(n);
    for (size_t i = 0; i < n; ++i) {
      const uint64_t frame = start + i;
      if (frame < oldest || frame >= total_) continue;
      const size_t slot = static_cast<size_t>(frame) & mask;
      data[i] = Complex(left_[slot] * plan->window[i], right_[slot] * plan->window[i]);
    }
  }
  // One complex FFT carries both real channels: z = l + i r.
  Fft(data, plan->twiddles);
  const size_t n = data.size();
  for (int32_t b = 0; b < bands; ++b) {
    double powerLeft = 0, powerRight = 0;
    for (size_t k = plan->bins[static_cast<size_t>(b)].first; k < plan->bins[static_cast<size_t>(b)].second; ++k) {
      const Complex z = data[k];
      const Complex zm = std::conj(data[(n - k) % n]);
      powerLeft += std::norm(z + zm) / 4.0;
      powerRight += std::norm(z - zm) / 4.0;
    }
    left[b] = LevelOf(powerLeft / plan->fullScale);
    right[b] = LevelOf(powerRight / plan->fullScale);
  }
  return true;
}

}  // namespace platform
