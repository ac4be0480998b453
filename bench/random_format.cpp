// Cost of the number services the visualizer and the read-outs call per frame.

#include <benchmark/benchmark.h>

#include "platform/numbers/Format.h"
#include "platform/numbers/Random.h"

namespace {

// Times one draw from a narrow range whose bounds are both small, from -255 to 255.
void BM_InRangeSmall(benchmark::State& state) {
  platform::Random r(1.0);
  for (auto _ : state) benchmark::DoNotOptimize(r.InRange(-255, 255));
}
BENCHMARK(BM_InRangeSmall);

// The bounds span the whole 32-bit range, so their difference does not fit in an int32_t; this
// measures the widest span InRange can be asked for.
void BM_InRangeFull(benchmark::State& state) {
  platform::Random r(1.0);
  for (auto _ : state) benchmark::DoNotOptimize(r.InRange(INT32_MIN, INT32_MAX));
}
BENCHMARK(BM_InRangeFull);

void BM_Gaussian(benchmark::State& state) {
  platform::Random r(1.0);
  for (auto _ : state) benchmark::DoNotOptimize(r.Gaussian());
}
BENCHMARK(BM_Gaussian);

// The global generator needs no object of its own, unlike the platform::Random above.
void BM_Rnd(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::Rnd());
}
BENCHMARK(BM_Rnd);

void BM_FormatReadout(benchmark::State& state) {
  double v = 0;
  // v rises by one each pass, so each call formats a different whole number rather than one cached
  // value.
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::Format(v, "00#"));
    v += 1;
  }
}
BENCHMARK(BM_FormatReadout);

void BM_FormatOdometer(benchmark::State& state) {
  double v = 62.05;
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::Format(v, "000000000000000#.00"));
    // A step of 1.01 changes the fractional part as well, so the two decimal places of the pattern
    // vary from call to call.
    v += 1.01;
  }
}
BENCHMARK(BM_FormatOdometer);

}  // namespace

// Google Benchmark's own main parses its flags and runs every benchmark registered above.
BENCHMARK_MAIN();
