#pragma once
// Helpers for the point-cloud and trace tests: a picture on a known
// background, the pixels an effect changed, and how far the generators moved.

#include <set>
#include <utility>
#include <vector>

#include "../instruments/EffectScene.h"
#include "platform/drawing/Color.h"
#include "platform/numbers/Random.h"

namespace clouds_test {

using Pixel = std::pair<int, int>;
using Pixels = std::set<Pixel>;

// A grey no effect draws in, so that black pixels and lines show.
inline const platform::Color kGrey(1, 2, 3);

inline void Fill(testing_support::EffectScene& s, platform::Color c) {
  s.picture.Graphics().SetForeColor(c);
  s.picture.Graphics().FillRect(0, 0, s.picture.Width(), s.picture.Height());
}

// The pixels that are not `background`.
inline Pixels Changed(testing_support::EffectScene& s, platform::Color background) {
  Pixels out;
  for (int y = 0; y < s.picture.Height(); ++y)
    for (int x = 0; x < s.picture.Width(); ++x)
      if (!(s.At(x, y) == background)) out.insert({x, y});
  return out;
}

inline Pixels Ink(testing_support::EffectScene& s) { return Changed(s, platform::Color()); }

// The number of InRange(0, 1) draws that took `before` to `after`, or -1.
inline int CoinDraws(const platform::Random& before, const platform::Random& after, int most = 64) {
  for (int n = 0; n <= most; ++n) {
    platform::Random probe = before;
    for (int i = 0; i < n; ++i) probe.InRange(0, 1);
    platform::Random rest = after;
    bool same = true;
    for (int i = 0; i < 4 && same; ++i) same = probe.Number() == rest.Number();
    if (same) return n;
  }
  return -1;
}

// The number of Rnd draws made since SeedRnd(seed), or -1: draws Rnd itself.
inline int RndDrawsSince(double seed) {
  const double next = platform::Rnd();
  platform::SeedRnd(seed);
  for (int n = 0; n <= 256; ++n)
    if (platform::Rnd() == next) return n;
  return -1;
}

// Truncation toward zero, as the program converts positions.
inline int Trunc(double x) { return static_cast<int>(x); }

}  // namespace clouds_test
