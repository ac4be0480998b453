/*
 * Tests platform::Random and the process-wide Rnd: a seed, given to the constructor or to Seed,
 * fixes the whole sequence of InRange, Number and Gaussian draws, while generators made without
 * one draw differently. Statistical checks run from fixed seeds with wide bounds, so their outcome
 * does not vary from run to run. The Ticks and Microseconds clocks and RemainderBy, which takes a
 * remainder with a reciprocal from SpanReciprocal, are tested here too.
 */
#include "platform/core/Ticks.h"
#include "platform/numbers/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace {

using platform::Random;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Interleaves the three kinds of draw, so a difference in any of them, or in how many raw values
// each consumes, changes the result; returns 3 × count values.
std::vector<double> Draws(Random& r, int count) {
  std::vector<double> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(r.InRange(-1000, 1000));
    out.push_back(r.Number());
    out.push_back(r.Gaussian());
  }
  return out;
}

TEST(Random, SameSeedGivesSameSequence) {
  // Seeding in the constructor and seeding with Seed must be equivalent.
  Random a(0.17327), b;
  b.Seed(0.17327);
  EXPECT_EQ(Draws(a, 500), Draws(b, 500));
}

TEST(Random, SeedRestartsTheSequence) {
  Random r;
  r.Seed(1234.5);
  const auto first = Draws(r, 100);
  r.Seed(1234.5);
  EXPECT_EQ(Draws(r, 100), first);
}

TEST(Random, SeedUsesEveryBitOfTheValue) {
  // nextafter(1.0, 2.0) differs from 1.0 in its lowest bit yet must give another sequence, while
  // the two zeros and the two NaNs, whose bits differ in the sign, give the same one.
  Random a(1.0), b(std::nextafter(1.0, 2.0)), c(0.0), d(-0.0);
  EXPECT_NE(Draws(a, 20), Draws(b, 20));
  EXPECT_EQ(Draws(c, 20), Draws(d, 20));
  Random n1(std::numeric_limits<double>::quiet_NaN()), n2(-std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Draws(n1, 20), Draws(n2, 20));
}

TEST(Random, ClockSeededGeneratorsDiffer) {
  Random a, b;
  EXPECT_NE(Draws(a, 10), Draws(b, 10));
}

// The sequence for a fixed seed is part of the program's behaviour (a seeded
// palette repeats); it must not change between builds.
TEST(Random, FixedSeedSequenceIsStable) {
  Random r(0.17327);
  std::array<int32_t, 8> got{};
  for (int32_t& v : got) v = r.InRange(0, 1000000);
  // Literal expected values: any change to the generator or to its range mapping fails here.
  EXPECT_EQ(got, (std::array<int32_t, 8>{419096, 609222, 139013, 396850, 929952, 480930, 901812, 895569}));
}

struct RangeCase {
  int32_t a;
  int32_t b;
};

class InRangeCases : public ::testing::TestWithParam<RangeCase> {};

TEST_P(InRangeCases, StaysInsideAndReachesBothEnds) {
  const auto [a, b] = GetParam();
  Random r(42.0);
  bool saw_a = false, saw_b = false;
  for (int i = 0; i < 20000; ++i) {
    const int32_t v = r.InRange(a, b);
    ASSERT_GE(v, a);
    ASSERT_LE(v, b);
    saw_a |= v == a;
    saw_b |= v == b;
  }
  EXPECT_TRUE(saw_a);
  EXPECT_TRUE(saw_b);
}

// Spans touch both int32 extremes and cross zero; for the widest, 511 values, missing one end in
// 20000 draws has a chance of about e^-39.
INSTANTIATE_TEST_SUITE_P(SmallSpans, InRangeCases,
                         ::testing::Values(RangeCase{0, 1}, RangeCase{1, 110}, RangeCase{-255, 255},
                                           RangeCase{0, 334}, RangeCase{kMin, kMin + 1},
                                           RangeCase{kMax - 2, kMax}, RangeCase{-1, 0}));

TEST(Random, FullRangeCoversBothSigns) {
  Random r(7.0);
  int negative = 0;
  // Negative draws follow a binomial with standard deviation 50, so the 4500 to 5500 window is ten
  // deviations on each side.
  for (int i = 0; i < 10000; ++i) negative += r.InRange(kMin, kMax) < 0;
  EXPECT_GT(negative, 4500);
  EXPECT_LT(negative, 5500);
}

TEST(Random, EmptyOrReversedRangeGivesTheFirstBound) {
  Random r(3.0), twin(3.0);
  EXPECT_EQ(r.InRange(5, 5), 5);
  EXPECT_EQ(r.InRange(kMax, kMax), kMax);
  EXPECT_EQ(r.InRange(10, 1), 10);
  EXPECT_EQ(r.InRange(kMax, kMin), kMax);
  // A reversed range draws nothing; an equal pair draws like any range.
  twin.InRange(0, 1);
  twin.InRange(0, 1);
  // r's two equal-bound calls draw once each and its reversed calls draw nothing, so r has drawn
  // twice, like twin's two InRange(0, 1) calls, and their next Number values match.
  EXPECT_EQ(r.Number(), twin.Number());
}

// Chi-square over equal bins; 100000 draws from fixed seeds, with a bound far
// beyond the 99.9th percentile so only a broken mapping fails.
template <typename Draw>
double ChiSquare(int bins, int draws, Draw draw) {
  std::vector<int> count(static_cast<size_t>(bins), 0);
  for (int i = 0; i < draws; ++i) ++count[static_cast<size_t>(draw())];
  const double expected = static_cast<double>(draws) / bins;
  double chi = 0;
  // E.g. 100000 draws over 20 bins expect 5000 each; a bin holding 5100 adds 100²/5000 = 2.
  for (int c : count) chi += (c - expected) * (c - expected) / expected;
  return chi;
}

TEST(Random, InRangeIsUniform) {
  Random r(11.0);
  // 19 degrees of freedom: the 99.9th percentile is about 43.8.
  EXPECT_LT(ChiSquare(20, 100000, [&] { return r.InRange(0, 19); }), 60.0);
  // 3 degrees of freedom over a span that does not divide 2^64: about 16.3.
  Random s(12.0);
  // Offsets from kMin run from 0 to 2^32 − 1; shifting right by 30 splits them into four bins of
  // 2^30 values.
  EXPECT_LT(ChiSquare(4, 100000, [&] { return static_cast<int>((int64_t{s.InRange(kMin, kMax)} - kMin) >> 30); }), 25.0);
}

TEST(Random, NumberIsInUnitIntervalAndUniform) {
  Random r(13.0);
  double lowest = 1, highest = 0;
  for (int i = 0; i < 100000; ++i) {
    const double x = r.Number();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_LT(lowest, 0.001);
  EXPECT_GT(highest, 0.999);
  Random s(14.0);
  // Truncating Number() * 10 gives bins 0 to 9, since Number stays below 1.
  EXPECT_LT(ChiSquare(10, 100000, [&] { return static_cast<int>(s.Number() * 10); }), 40.0);
}

TEST(Random, GaussianHasUnitNormalMoments) {
  Random r(15.0);
  const int n = 200000;
  double sum = 0, squares = 0;
  int within_one = 0;
  for (int i = 0; i < n; ++i) {
    const double g = r.Gaussian();
    ASSERT_TRUE(std::isfinite(g));
    sum += g;
    squares += g * g;
    within_one += std::fabs(g) < 1.0;
  }
  const double mean = sum / n;
  EXPECT_NEAR(mean, 0.0, 0.02);
  // The variance is the mean square less the squared mean; 0.6827 is the standard normal's share
  // within one deviation.
  EXPECT_NEAR(squares / n - mean * mean, 1.0, 0.03);
  EXPECT_NEAR(static_cast<double>(within_one) / n, 0.6827, 0.01);
}

TEST(Rnd, IsSeedableAndIndependentOfRandomObjects) {
  platform::SeedRnd(5.0);
  std::vector<double> first;
  for (int i = 0; i < 50; ++i) first.push_back(platform::Rnd());

  platform::SeedRnd(5.0);
  Random other(5.0);
  std::vector<double> again;
  for (int i = 0; i < 50; ++i) {
    // Reseeding and drawing from another Random between calls must leave Rnd's own sequence
    // untouched.
    other.Seed(99.0);
    other.Number();
    const double x = platform::Rnd();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    again.push_back(x);
  }
  EXPECT_EQ(again, first);
}

// The clocks the generators seed from.
TEST(Ticks, ClocksNeverRunBackwardsAndAdvance) {
  int64_t ticks = platform::Ticks(), micros = platform::Microseconds();
  for (int i = 0; i < 1000; ++i) {
    const int64_t t = platform::Ticks(), m = platform::Microseconds();
    ASSERT_GE(t, ticks);
    ASSERT_GE(m, micros);
    ticks = t;
    micros = m;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_GE(platform::Ticks() - ticks, 2);  // 50 ms is three sixtieths
  EXPECT_GE(platform::Microseconds() - micros, 50000);
}

}  // namespace

// Remainders by multiplication must equal the division's for every 64-bit
// value: any slip would shift a colour or a position of the seeded effects.
TEST(Random, RemainderByMatchesDivision) {
  const uint64_t divisors[] = {2, 3, 7, 10, 231, 255, 256, 335, 1000001, 65536, 2147483647ull,
                               2147483648ull, 4294967295ull, 4294967296ull};
  Random values(3.0);
  for (const uint64_t d : divisors) {
    const unsigned __int128 reciprocal = platform::SpanReciprocal(d);
    // Values around d and at the ends of the 64-bit range, then 20000 random ones for each
    // divisor.
    std::vector<uint64_t> xs = {0, 1, d - 1, d, d + 1, ~0ull, ~0ull - 1, ~0ull - d, 1ull << 63, (1ull << 63) - 1};
    for (int i = 0; i < 20000; ++i) {
      // Passing through uint32_t drops the sign extension, so each draw gives 32 plain bits and
      // two of them make one 64-bit value.
      const auto high = static_cast<uint64_t>(static_cast<uint32_t>(values.InRange(INT32_MIN, INT32_MAX)));
      const auto low = static_cast<uint64_t>(static_cast<uint32_t>(values.InRange(INT32_MIN, INT32_MAX)));
      xs.push_back(high << 32 | low);
    }
    for (const uint64_t x : xs) ASSERT_EQ(platform::RemainderBy(x, d, reciprocal), x % d) << x << " mod " << d;
  }
}
