#pragma once
// What a visualizer effect draws with and the shared state it may change.
//
// An effect is a free function of this context and its level, so a test can
// call it on any picture without a window. The context only refers to state
// that lives elsewhere (in the main window, or in a test): the drawing
// context it was handed, the pixel surface of the off-screen picture, the
// shared random generator and the colour and particle state that carries over
// from call to call and frame to frame.
//
// Rules every effect keeps:
// - Lines, ovals, rectangles and polygons go through `g`; single pixels go
//   through `surf`, whatever `g` is.
// - Reals become whole numbers only through platform::TryInt32; a position
//   or size without a value is not drawn. Whole-number arithmetic on a level
//   is done in double (or 64 bits), never in a 32-bit int that could wrap.
// - An effect never changes the dispatcher's band counter: the effect table
//   applies each effect's band skip after the call (effects/EffectTable.h).
// - An effect that restarts a random sequence on every call (a fixed seed
//   per call) does so on a platform::Random of its own, made inside the
//   call, never on `randy`: the shared generator also drives random play,
//   the random effect choice and the colour timer, which must keep moving.
// - Every loop ends for any level, NaN and infinities included.

#include <cstdint>
#include <vector>

#include "platform/drawing/Color.h"

namespace platform {
class Graphics;
class RGBSurface;
class Random;
}  // namespace platform

namespace effects {

struct EffectContext {
  // The drawing context the effect draws in.
  platform::Graphics& g;
  // The pixel surface of the off-screen picture.
  platform::RGBSurface& surf;
  // The program's shared generator (InRange, Gaussian). The global
  // platform::Rnd() is the other, independent one.
  platform::Random& randy;
  // The base colour that the colour timer changes.
  platform::Color& masterColor;
  // The colour of the last loud band, for the random CMY colours.
  platform::Color& lastColor;
  // Set to 0 before every call; effects compare the level with it.
  double& lastPeek;
  // Counters that some effects advance from call to call.
  double& lastx;
  double& lasty;
  // 101 particle positions on the picture.
  std::vector<int32_t>& starX;
  std::vector<int32_t>& starY;
  // The size of the visualizer canvas (the picture's size at run time).
  int32_t vizWidth;
  int32_t vizHeight;
};

}  // namespace effects
