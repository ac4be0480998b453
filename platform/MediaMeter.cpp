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
        // The product written out: std::complex's operator* checks for
        // infinities, which costs more than the arithmetic.
        const Complex& w = twiddles[k * step];
        const Complex& b = a[i + k + half];
        const Complex t(b.real() * w.real() - b.imag() * w.imag(), b.real() * w.imag() + b.imag() * w.real());
        a[i + k + half] = a[i + k] - t;
        a[i + k] += t;
      }
    }
  }
}

}  // namespace

// Everything that depends only on the rate and the band count. The bands are
// analysed at three resolutions: the full rate for the high bands (short
// window, quick response), and the signal decimated by 4 and by 16 for the
// middle and low bands (long windows, bins narrow enough for narrow bands).
struct AudioMeter::Plan {
  struct Resolution {
    size_t decimation = 1;
    size_t frames = 0;  // FFT length after decimation
    std::vector<double> window;
    std::vector<Complex> twiddles;
    double fullScale = 1;
  };
  int32_t rate = 0;
  int32_t bands = 0;
  std::vector<Resolution> resolutions;
  // Per band: its resolution and its bins [first, last).
  std::vector<size_t> resolutionOf;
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
  const double wanted = std::max(256.0, sampleRate * 0.0232);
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

std::shared_ptr<const AudioMeter::Plan> AudioMeter::PlanFor(int32_t bands) const {
  for (const auto& p : plans_) {
    if (p->rate == rate_ && p->bands == bands) return p;
  }
  if (plans_.size() >= 4) plans_.erase(plans_.begin());
  Plan p;
  p.rate = rate_;
  p.bands = bands;
  const size_t n = static_cast<size_t>(WindowFrames(rate_));
  for (size_t decimation : {size_t{1}, size_t{4}, size_t{16}}) {
    Plan::Resolution r;
    r.decimation = decimation;
    r.frames = n;
    r.window.resize(n);
    double sumSquares = 0;
    for (size_t i = 0; i < n; ++i) {
      r.window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n));
      sumSquares += r.window[i] * r.window[i];
    }
    // By Parseval, a sine of amplitude A puts A^2 * n * sum(w^2) / 4 into
    // the positive-frequency bins.
    r.fullScale = static_cast<double>(n) * sumSquares / 4.0;
    r.twiddles.resize(n / 2);
    for (size_t k = 0; k < n / 2; ++k)
      r.twiddles[k] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    p.resolutions.push_back(std::move(r));
  }

  const double ratio = kHighestHz / kLowestHz;
  for (int32_t b = 0; b < bands; ++b) {
    const double lo = kLowestHz * std::pow(ratio, static_cast<double>(b) / bands);
    const double hi = kLowestHz * std::pow(ratio, static_cast<double>(b + 1) / bands);
    // The quickest resolution that gives the band three bins, provided the
    // band lies well below its Nyquist frequency; else the finest one.
    size_t chosen = 0;
    for (size_t i = 0; i < p.resolutions.size(); ++i) {
      const double rate = static_cast<double>(rate_) / static_cast<double>(p.resolutions[i].decimation);
      if (hi > 0.4 * rate) break;
      chosen = i;
      if (hi - lo >= 3 * rate / static_cast<double>(n)) break;
    }
    const double binHz = static_cast<double>(rate_) / static_cast<double>(p.resolutions[chosen].decimation * n);
    const size_t nyquistBin = n / 2;
    size_t first = std::min(static_cast<size_t>(std::ceil(lo / binHz)), nyquistBin);
    size_t last = std::min(static_cast<size_t>(std::ceil(hi / binHz)), nyquistBin);
    if (first >= last && lo < binHz * static_cast<double>(nyquistBin)) {
      // A band narrower than a bin takes the bin nearest its centre.
      const size_t nearest =
          std::min(static_cast<size_t>(std::lround(std::sqrt(lo * hi) / binHz)), nyquistBin - 1);
      first = nearest;
      last = nearest + 1;
    }
    p.resolutionOf.push_back(chosen);
    p.bins.emplace_back(first, last);
  }
  plans_.push_back(std::make_shared<const Plan>(std::move(p)));
  return plans_.back();
}

bool AudioMeter::Measure(double time, int32_t bands, float* left, float* right) const {
  if (bands < 1 || bands > kMaxBands) return false;
  std::lock_guard measuring(measureMutex_);
  std::shared_ptr<const Plan> plan;
  // The longest window's frames, centred on the frame heard at `time` and
  // kept within what has been pushed; frames older than the ring are silence.
  std::vector<float>& l = spanLeft_;
  std::vector<float>& r = spanRight_;
  size_t span = 0;
  {
    std::lock_guard lock(mutex_);
    if (rate_ == 0 || total_ == 0) return false;
    plan = PlanFor(bands);
    const Plan::Resolution& widest = plan->resolutions.back();
    // Two extra decimation lengths feed the decimation filter.
    span = widest.frames * widest.decimation + 2 * widest.decimation;
    const double centre = std::isfinite(time) ? FrameAt(time) : static_cast<double>(total_);
    const double top = static_cast<double>(std::max<uint64_t>(total_, span));
    const uint64_t end =
        static_cast<uint64_t>(std::clamp(centre + static_cast<double>(span / 2), static_cast<double>(span), top));
    const uint64_t start = end - span;
    const uint64_t oldest = total_ > left_.size() ? total_ - left_.size() : 0;
    const size_t mask = left_.size() - 1;
    l.assign(span, 0.0f);
    r.assign(span, 0.0f);
    for (uint64_t frame = std::max(start, oldest); frame < std::min<uint64_t>(end, total_); ++frame) {
      const size_t slot = static_cast<size_t>(frame) & mask;
      l[static_cast<size_t>(frame - start)] = left_[slot];
      r[static_cast<size_t>(frame - start)] = right_[slot];
    }
  }

  spectra_.resize(plan->resolutions.size());
  for (size_t which = 0; which < plan->resolutions.size(); ++which) {
    const Plan::Resolution& res = plan->resolutions[which];
    const size_t n = res.frames;
    const size_t d = res.decimation;
    // The window of n * d frames centred in the span.
    const size_t first = span / 2 - (n * d) / 2;
    std::vector<Complex>& data = spectra_[which];
    data.resize(n);
    if (d == 1) {
      for (size_t i = 0; i < n; ++i) data[i] = Complex(l[first + i], r[first + i]) * res.window[i];
    } else {
      // Decimation by d through a triangular filter of 2d - 1 frames (two
      // d-frame moving sums in a row), taken every d frames. Output i ends at
      // frame first + (i + 1) d and weighs the d frames of block i rising
      // (0, 1, .. d - 1) and the d frames of block i + 1 falling (d .. 1),
      // where block k starts at frame first + 1 - d + k d: so it needs each
      // block's sum S and first moment M, and is (M[i] + d S[i+1] - M[i+1]) / d^2.
      std::vector<Complex>& sums = blockSums_;
      std::vector<Complex>& moments = blockMoments_;
      sums.resize(n + 1);
      moments.resize(n + 1);
      for (size_t k = 0; k <= n; ++k) {
        const size_t base = first + 1 - d + k * d;
        double sl = 0, sr = 0, ml = 0, mr = 0;
        for (size_t t = 0; t < d; ++t) {
          const double xl = l[base + t], xr = r[base + t];
          sl += xl;
          sr += xr;
          ml += static_cast<double>(t) * xl;
          mr += static_cast<double>(t) * xr;
        }
        sums[k] = Complex(sl, sr);
        moments[k] = Complex(ml, mr);
      }
      const double dd = static_cast<double>(d);
      const double scale = 1.0 / (dd * dd);
      for (size_t i = 0; i < n; ++i)
        data[i] = (moments[i] + dd * sums[i + 1] - moments[i + 1]) * (scale * res.window[i]);
    }
    // One complex FFT carries both real channels: z = l + i r.
    Fft(data, res.twiddles);
  }
  const std::vector<std::vector<Complex>>& spectra = spectra_;

  for (int32_t b = 0; b < bands; ++b) {
    const size_t which = plan->resolutionOf[static_cast<size_t>(b)];
    const std::vector<Complex>& z = spectra[which];
    const size_t n = z.size();
    double powerLeft = 0, powerRight = 0;
    for (size_t k = plan->bins[static_cast<size_t>(b)].first; k < plan->bins[static_cast<size_t>(b)].second; ++k) {
      const Complex zk = z[k];
      const Complex zm = std::conj(z[(n - k) % n]);
      powerLeft += std::norm(zk + zm) / 4.0;
      powerRight += std::norm(zk - zm) / 4.0;
    }
    const double fullScale = plan->resolutions[which].fullScale;
    left[b] = LevelOf(powerLeft / fullScale);
    right[b] = LevelOf(powerRight / fullScale);
  }
  return true;
}

}  // namespace platform
