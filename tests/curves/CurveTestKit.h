#pragma once
// Small ways to look at what a figure or curve effect drew and drew from
// the shared generator.

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "../instruments/EffectScene.h"
#include "platform/drawing/Color.h"
#include "platform/numbers/Random.h"

namespace curve_tests {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;
using testing_support::EffectScene;

// The pixels that are not black, as a set.
inline PixelSet InkSet(EffectScene& s) {
  const auto ink = s.Ink();
  return PixelSet(ink.begin(), ink.end());
}

// Whether two generators will go on drawing the same numbers.
inline bool SameSequence(platform::Random a, platform::Random b) {
  for (int i = 0; i < 4; ++i)
    if (a.Number() != b.Number()) return false;
  return true;
}

// The CMY colour the next three draws from lo to hi of `r` give.
inline platform::Color NextCmy(platform::Random& r, int32_t lo, int32_t hi) {
  const int32_t c = r.InRange(lo, hi);
  const int32_t m = r.InRange(lo, hi);
  const int32_t y = r.InRange(lo, hi);
  return platform::CMY(c, m, y);
}

// A real position made whole by truncation, for expected pixels; positions
// outside the picture are left out.
inline void Expect(PixelSet& set, double x, double y, int w = 334, int h = 230) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const double tx = std::trunc(x), ty = std::trunc(y);
  if (tx >= 0 && ty >= 0 && tx < w && ty < h) set.emplace(static_cast<int>(tx), static_cast<int>(ty));
}

// Every pixel of the set has colour `c`.
inline bool AllIn(EffectScene& s, const PixelSet& set, platform::Color c) {
  for (const auto& [x, y] : set)
    if (!(s.At(x, y) == c)) return false;
  return true;
}

}  // namespace curve_tests
