#pragma once
// A picture with the shared state an effect may touch, for calling effects
// without a window; and small ways to look at the result.

#include <cstdint>
#include <string>
#include <vector>

#include "effects/EffectContext.h"
#include "platform/core/MemoryBlock.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Random.h"

namespace testing_support {

struct EffectScene {
  explicit EffectScene(int width = 334, int height = 230) : picture(width, height), randy(11.0) {
    picture.Graphics().SetForeColor(platform::Color());
    picture.Graphics().FillRect(0, 0, width, height);
    starX.assign(101, 0);
    starY.assign(101, 0);
  }

  effects::EffectContext Context() {
    return effects::EffectContext{picture.Graphics(), picture.RGBSurface(), randy, masterColor,
                                  lastColor,          lastPeek,             lastx, lasty,
                                  starX,              starY,                picture.Width(),
                                  picture.Height()};
  }

  platform::Color At(int x, int y) { return picture.RGBSurface().Pixel(x, y); }

  // The pixels that are not black.
  std::vector<std::pair<int, int>> Ink() {
    std::vector<std::pair<int, int>> ink;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (!(At(x, y) == platform::Color())) ink.emplace_back(x, y);
    return ink;
  }

  platform::Picture picture;
  platform::Random randy;
  platform::Color masterColor = platform::Color::FromHex(0x0000FF);
  platform::Color lastColor = platform::Color::FromHex(0xFFFFFF);
  double lastPeek = 0, lastx = 1, lasty = 1;
  std::vector<int32_t> starX, starY;
};

// A metering block of `channels` x `bands` levels, channel after channel.
inline platform::MemoryBlock MeteringBlock(int32_t channels, int32_t bands,
                                           const std::vector<float>& levels) {
  platform::MemoryBlock block(8 + 4 * static_cast<size_t>(channels) * bands);
  block.SetInt32Value(0, channels);
  block.SetInt32Value(4, bands);
  for (size_t i = 0; i < levels.size(); ++i) block.SetSingleValue(8 + 4 * i, levels[i]);
  return block;
}

}  // namespace testing_support
