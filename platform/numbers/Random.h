#pragma once
// Pseudo-random numbers with our own engine and our own mapping to ranges, so
// a seed gives the same sequence on every build and every standard library.
//
// The engine is xoshiro256** (period 2^256 - 1); its state is filled from a
// 64-bit seed through splitmix64.

#include <array>
#include <cstdint>

namespace platform {

class Random {
 public:
  // A generator seeded from the clock: two generators made at any two moments
  // (or one right after the other) draw different sequences.
  Random();
  // A generator started as Seed(seed) would start it.
  explicit Random(double seed);

  // Restarts the sequence from `seed`: the same value always gives the same
  // draws. Every bit of the value counts (1.0 and 1.0000000000000002 differ);
  // -0.0 counts as 0.0 and every NaN as the same NaN.
  void Seed(double seed);

  // A whole number from a to b, both ends included, every value equally
  // likely; any pair of 32-bit values works, the full range included. With
  // a > b the answer is a and nothing is drawn.
  int32_t InRange(int32_t a, int32_t b);

  // A real r with 0 <= r < 1, in steps of 2^-53.
  double Number();

  // A standard normal draw (mean 0, deviation 1) by the Box-Muller transform.
  // Each call draws two fresh uniforms; nothing is kept between calls.
  double Gaussian();

 private:
  void SeedBits(uint64_t bits);
  uint64_t Next();

  // What a range's draws need of its count of values, worked out once: the
  // rejection bound and the reciprocal that gives remainders by multiplying.
  struct Span {
    uint64_t count = 0;  // 0: the slot is empty
    uint64_t rejectBelow = 0;
    unsigned __int128 reciprocal = 0;
  };
  const Span& SpanOf(uint64_t count);

  std::array<uint64_t, 4> state_{};
  // Effects alternate between a few ranges (a width, a height, a colour), so
  // a handful of slots keeps every one of them.
  std::array<Span, 4> spans_{};
};

// x mod d for d in 2 .. 2^32, from d's reciprocal ceil(2^128 / d) as
// SpanReciprocal gives it: the low 128 bits of reciprocal * x are the
// fraction x / d, and that fraction times d is the remainder. Exact for every
// 64-bit x (the 128 bits hold 64 of x plus 32 of d and more).
unsigned __int128 SpanReciprocal(uint64_t d);
uint64_t RemainderBy(uint64_t x, uint64_t d, unsigned __int128 reciprocal);

// The process-wide generator behind the global Rnd function, independent of
// every Random object. It starts from the clock; SeedRnd restarts it.
// Safe to call from any thread.
double Rnd();
void SeedRnd(double seed);

}  // namespace platform
