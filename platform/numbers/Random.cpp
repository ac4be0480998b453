#include "platform/numbers/Random.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>

namespace platform {

namespace {

// splitmix64: advances `x` and returns a well-mixed 64-bit value. Used only
// to spread a seed over the engine's 256 bits of state.
uint64_t SplitMix(uint64_t& x) {
  x += 0x9E3779B97F4A7C15ull;
  uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Seed material from the clocks plus a counter, so generators made within the
// same clock tick still differ.
uint64_t ClockSeed() {
  static std::atomic<uint64_t> made{0};
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
  uint64_t mix = static_cast<uint64_t>(wall) ^ std::rotl(static_cast<uint64_t>(mono), 32);
  mix ^= made.fetch_add(1, std::memory_order_relaxed) * 0xD1B54A32D192ED03ull;
  return mix;
}

}  // namespace

Random::Random() { SeedBits(ClockSeed()); }

Random::Random(double seed) { Seed(seed); }

void Random::Seed(double seed) {
  if (std::isnan(seed)) seed = std::numeric_limits<double>::quiet_NaN();
  if (seed == 0.0) seed = 0.0;  // folds -0.0 into +0.0
  SeedBits(std::bit_cast<uint64_t>(seed));
}

void Random::SeedBits(uint64_t bits) {
  // splitmix64 is a bijection of its counter, so the four words are distinct
  // and the state can never be all zero (the one state xoshiro must avoid).
  for (uint64_t& word : state_) word = SplitMix(bits);
}

uint64_t Random::Next() {
  // xoshiro256**
  const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

unsigned __int128 SpanReciprocal(uint64_t d) {
  return ~static_cast<unsigned __int128>(0) / d + 1;
}

uint64_t RemainderBy(uint64_t x, uint64_t d, unsigned __int128 reciprocal) {
  const unsigned __int128 fraction = reciprocal * x;
  const auto low = static_cast<uint64_t>(fraction);
  const auto high = static_cast<uint64_t>(fraction >> 64);
  const unsigned __int128 carry = (static_cast<unsigned __int128>(low) * d) >> 64;
  return static_cast<uint64_t>((static_cast<unsigned __int128>(high) * d + carry) >> 64);
}

const Random::Span& Random::SpanOf(uint64_t count) {
  Span& slot = spans_[(count * 0x9E3779B97F4A7C15ull) >> 62];
  if (slot.count != count) {
    slot.count = count;
    slot.rejectBelow = (0 - count) % count;
    slot.reciprocal = SpanReciprocal(count);
  }
  return slot;
}

int32_t Random::InRange(int32_t a, int32_t b) {
  if (a > b) return a;
  // Count of values, 1 .. 2^32; computed in 64 bits so the full range fits.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a)) + 1;
  if (span == 1) {
    Next();  // a draw is made all the same, so the sequence moves on alike
    return a;
  }
  // Reject the lowest (2^64 mod span) raw values so every residue is equally
  // often hit; with span <= 2^32 a redraw is needed less than once in 2^32.
  // The remainders come by multiplication: effects draw thousands of numbers
  // a frame, and two divisions per draw were most of their cost.
  const Span& s = SpanOf(span);
  uint64_t x = Next();
  while (x < s.rejectBelow) x = Next();
  return static_cast<int32_t>(static_cast<int64_t>(a) + static_cast<int64_t>(RemainderBy(x, span, s.reciprocal)));
}

double Random::Number() {
  // The top 53 bits as a multiple of 2^-53.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double Random::Gaussian() {
  // u1 in (0, 1] keeps the logarithm finite.
  const double u1 = 1.0 - Number();
  const double u2 = Number();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

namespace {

struct GlobalRnd {
  std::mutex lock;
  Random engine;
};

GlobalRnd& TheRnd() {
  static GlobalRnd instance;
  return instance;
}

}  // namespace

double Rnd() {
  GlobalRnd& g = TheRnd();
  std::lock_guard<std::mutex> hold(g.lock);
  return g.engine.Number();
}

void SeedRnd(double seed) {
  GlobalRnd& g = TheRnd();
  std::lock_guard<std::mutex> hold(g.lock);
  g.engine.Seed(seed);
}

}  // namespace platform
