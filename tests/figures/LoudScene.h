#pragma once
// A scene whose generator's first random CMY colour is not black (all three
// values 1), so that what a loud call draws in it shows on the black picture.

#include "../instruments/EffectScene.h"

namespace testing_support {

struct LoudScene : EffectScene {
  explicit LoudScene(int width = 334, int height = 230) : EffectScene(width, height) {
    for (double seed = 1;; ++seed) {
      randy.Seed(seed);
      platform::Random probe = randy;
      if (probe.InRange(0, 1) + probe.InRange(0, 1) + probe.InRange(0, 1) < 3) break;
    }
  }
};

}  // namespace testing_support
