// vorn-synth-track <file.wav> [seconds (180)]: writes a music-like track, the
// same every time, as a 16-bit stereo WAV file at 44.1 kHz: drums (a kick
// with a falling pitch, a snare of noise and tone, closed and open hi-hats),
// a bass line, chords and a lead melody in A minor at 120 beats a minute.
// An eight-bar form of verse, chorus, break and build repeats, so that the
// levels, the bands that carry them and the stereo picture keep changing as
// in a song. bench/panel-cpu plays it (encoded to Ogg Vorbis) to every
// contender, so that a player's panel moves as much as it does with music.
//
// Nothing but the standard library: no sound device, no GStreamer.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kBeat = 0.5;  // seconds: 120 beats a minute
constexpr double kBar = 4 * kBeat;
constexpr double kTwoPi = 2 * std::numbers::pi;

// A small generator of its own, so that the track does not change with the
// standard library.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed | 1) {}
  // A value in [-1, 1).
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 52) - 1.0;
  }
  // An integer in [0, n).
  int Below(int n) { return static_cast<int>((Next() + 1.0) / 2.0 * n) % n; }

 private:
  uint64_t state_;
};

// The frequency of MIDI note `note` (69 = A4 = 440 Hz).
double Hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

class Mix {
 public:
  explicit Mix(double seconds)
      : left_(static_cast<size_t>(seconds * kRate)), right_(left_.size()) {}

  size_t Frames() const { return left_.size(); }

  // Adds `voice(t)` for t in [0, length) seconds from `start` seconds on,
  // panned by `pan` (-1 left .. 1 right) at `gain`.
  template <typename Voice>
  void Add(double start, double length, double pan, double gain, Voice&& voice) {
    const auto first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(length * kRate);
    const double l = gain * std::sqrt((1.0 - pan) / 2.0);
    const double r = gain * std::sqrt((1.0 + pan) / 2.0);
    for (size_t i = 0; i < count && first + i < left_.size(); ++i) {
      const double v = voice(static_cast<double>(i) / kRate);
      left_[first + i] += static_cast<float>(v * l);
      right_[first + i] += static_cast<float>(v * r);
    }
  }

  // 16-bit little-endian PCM, peaks softened and the loudest brought to
  // about -1 dBFS.
  bool WriteWav(const std::string& path) const {
    double peak = 1e-9;
    for (size_t i = 0; i < left_.size(); ++i) {
      const double l = std::tanh(static_cast<double>(left_[i]));
      const double r = std::tanh(static_cast<double>(right_[i]));
      peak = std::max({peak, std::abs(l), std::abs(r)});
    }
    const double scale = 0.89 / peak;
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](uint32_t v) {
      for (int b = 0; b < 4; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xFF));
    };
    const auto u16 = [&](uint16_t v) {
      out.put(static_cast<char>(v & 0xFF));
      out.put(static_cast<char>(v >> 8));
    };
    const auto data = static_cast<uint32_t>(left_.size() * 4);
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(2);  // channels
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (size_t i = 0; i < left_.size(); ++i) {
      for (float s : {left_[i], right_[i]}) {
        const double v = std::clamp(std::tanh(static_cast<double>(s)) * scale, -1.0, 1.0);
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
      }
    }
    return static_cast<bool>(out);
  }

 private:
  std::vector<float> left_;
  std::vector<float> right_;
};

// --- The instruments -----------------------------------------------------------

void Kick(Mix& mix, double at, double gain) {
  double phase = 0;
  mix.Add(at, 0.45, 0.0, gain, [phase](double t) mutable {
    const double f = 48 + 110 * std::exp(-t / 0.035);
    phase += kTwoPi * f / kRate;
    return std::sin(phase) * std::exp(-t / 0.22) + 0.3 * std::exp(-t / 0.004);
  });
}

void Snare(Mix& mix, double at, double gain, Noise& noise) {
  double previous = 0;
  mix.Add(at, 0.3, 0.1, gain, [&noise, previous](double t) mutable {
    const double n = noise.Next();
    const double bright = n - 0.6 * previous;  // tilted up
    previous = n;
    return 0.7 * bright * std::exp(-t / 0.07) + 0.5 * std::sin(kTwoPi * 185 * t) * std::exp(-t / 0.045);
  });
}

void HiHat(Mix& mix, double at, bool open, double pan, double gain, Noise& noise) {
  double previous = 0;
  mix.Add(at, open ? 0.35 : 0.08, pan, gain, [&noise, previous, open](double t) mutable {
    const double n = noise.Next();
    const double high = n - previous;  // a first difference: mostly above 5 kHz
    previous = n;
    return 0.5 * high * std::exp(-t / (open ? 0.11 : 0.018));
  });
}

// A bright, band-limited saw: the first six harmonics.
double Saw(double phase, int harmonics) {
  double v = 0;
  for (int h = 1; h <= harmonics; ++h) v += std::sin(h * phase) / h;
  return v * 0.6;
}

void Bass(Mix& mix, double at, double length, int note, double gain) {
  const double f = Hz(note);
  mix.Add(at, length, -0.05, gain, [f, length](double t) {
    const double envelope = std::min(1.0, t / 0.005) * std::exp(-t / 0.35) *
                            std::min(1.0, (length - t) / 0.02);
    return Saw(kTwoPi * f * t, 6) * envelope;
  });
}

void Chord(Mix& mix, double at, double length, const std::array<int, 3>& notes, double gain) {
  const std::array<double, 3> pans{-0.6, 0.0, 0.6};
  for (size_t i = 0; i < notes.size(); ++i) {
    const double f = Hz(notes[i]);
    mix.Add(at, length, pans[i], gain, [f, length](double t) {
      const double envelope = std::min(1.0, t / 0.12) * std::min(1.0, (length - t) / 0.2);
      const double p = kTwoPi * f * t;
      // A soft organ: fundamental, octave, a little of the fifth above it, and
      // a slow tremolo.
      return (std::sin(p) + 0.35 * std::sin(2 * p) + 0.15 * std::sin(3 * p)) *
             (0.85 + 0.15 * std::sin(kTwoPi * 4.5 * t)) * envelope;
    });
  }
}

void Lead(Mix& mix, double at, double length, int note, double pan, double gain) {
  const double f = Hz(note);
  double phase = 0;
  mix.Add(at, length, pan, gain, [f, length, phase](double t) mutable {
    const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
    phase += kTwoPi * f * vibrato / kRate;
    const double envelope = std::min(1.0, t / 0.01) * (0.6 + 0.4 * std::exp(-t / 0.12)) *
                            std::min(1.0, (length - t) / 0.03);
    // Odd harmonics: a hollow, square-like tone.
    return (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 6) * envelope;
  });
}

// --- The song --------------------------------------------------------------------

enum class Part { Verse, Chorus, Break, Build };

// An eight-bar form (16 seconds), short beside a measured stretch, so that
// stretches that start a few seconds apart hear much the same music.
Part PartOf(int bar) {
  const int b = bar % 8;
  if (b < 4) return Part::Verse;
  if (b < 6) return Part::Chorus;
  if (b < 7) return Part::Break;
  return Part::Build;
}

void Write(Mix& mix, double seconds) {
  Noise noise(0x5EED);
  Noise melody(0xC0FFEE);
  // Am, F, C, G: roots for the bass (A1..G2) and the chords' notes (around C4).
  const std::array<int, 4> roots{45, 41, 36, 43};
  const std::array<std::array<int, 3>, 4> chords{{{57, 60, 64}, {57, 60, 65}, {55, 60, 64}, {55, 59, 62}}};
  // A minor pentatonic over two octaves for the lead.
  const std::array<int, 10> scale{69, 72, 74, 76, 79, 81, 84, 86, 88, 91};
  // A two-bar motif of eighth notes (scale steps, -1 a rest), varied a
  // little each time it comes back.
  const std::array<int, 16> motif{4, -1, 3, 4, 5, -1, 4, 2, 3, -1, 2, 0, 1, 2, -1, -1};

  const int bars = static_cast<int>(std::ceil(seconds / kBar));
  for (int bar = 0; bar < bars; ++bar) {
    const double t0 = bar * kBar;
    const Part part = PartOf(bar);
    const int chord = bar % 4;
    const bool drums = part == Part::Verse || part == Part::Chorus || part == Part::Build;
    const double lift = part == Part::Chorus ? 1.25 : 1.0;

    Chord(mix, t0, kBar, chords[chord], part == Part::Break ? 0.16 : 0.10);

    if (drums) {
      for (int beat = 0; beat < 4; ++beat) {
        const double at = t0 + beat * kBeat;
        if (part == Part::Build || beat % 2 == 0 || (part == Part::Chorus && beat == 3))
          Kick(mix, at, 0.9 * lift);
        if (beat % 2 == 1) Snare(mix, at, 0.45 * lift, noise);
        if (part == Part::Build) Snare(mix, at + kBeat / 2, 0.3, noise);
      }
      for (int eighth = 0; eighth < 8; ++eighth) {
        const bool open = part == Part::Chorus && eighth % 2 == 1;
        HiHat(mix, t0 + eighth * kBeat / 2, open, eighth % 2 ? 0.35 : -0.25, 0.3 * lift, noise);
      }
    } else {
      // The break keeps a quiet pulse.
      for (int quarter = 0; quarter < 4; ++quarter) HiHat(mix, t0 + quarter * kBeat, false, 0.3, 0.2, noise);
    }

    // The bass: eighth notes on the root, with the octave on the off-beats of
    // the second half of the bar; one held note in the break.
    const int root = roots[chord];
    if (part == Part::Break) {
      Bass(mix, t0, kBar, root, 0.35);
    } else {
      for (int eighth = 0; eighth < 8; ++eighth) {
        const int note = (eighth >= 4 && eighth % 2 == 1) ? root + 12 : root;
        Bass(mix, t0 + eighth * kBeat / 2, kBeat / 2 * 0.9, note, 0.42 * lift);
      }
    }

    if (part == Part::Chorus || part == Part::Break || (part == Part::Verse && bar % 8 >= 2)) {
      for (int eighth = 0; eighth < 8; ++eighth) {
        int step = motif[static_cast<size_t>((bar % 2) * 8 + eighth)];
        if (step < 0) continue;
        if (melody.Below(4) == 0) step += melody.Below(3) - 1;
        if (part == Part::Chorus) step += 3;
        step = std::clamp(step, 0, static_cast<int>(scale.size()) - 1);
        // A note before a rest (or at the end of the bar) is held a quarter.
        const bool held = eighth == 7 || motif[static_cast<size_t>((bar % 2) * 8 + eighth + 1)] < 0;
        const double length = held ? kBeat : kBeat / 2;
        Lead(mix, t0 + eighth * kBeat / 2, length * 0.95, scale[static_cast<size_t>(step)],
             part == Part::Chorus ? 0.25 : -0.2, 0.22);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <file.wav> [seconds (180)]\n", argv[0]);
    return 2;
  }
  const double seconds = argc == 3 ? std::atof(argv[2]) : 180.0;
  if (!(seconds > 0 && seconds <= 3600)) {
    std::fprintf(stderr, "%s: seconds must be in (0, 3600]\n", argv[0]);
    return 2;
  }
  Mix mix(seconds);
  Write(mix, seconds);
  if (!mix.WriteWav(argv[1])) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
