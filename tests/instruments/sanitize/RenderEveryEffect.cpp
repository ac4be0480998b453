// Renders every effect of the visualizer's table through the dispatcher, at
// the levels music gives (0, a trace, half and full scale) and at levels a
// broken meter could give (negative, huge, NaN, infinite), on the
// visualizer's picture and on a 1 x 1 one; then every unlisted effect at the
// same levels on both sides and every band, and the panel reset's calls of
// effects 1 to 8 at level 0 and band -1. Built with AddressSanitizer and
// UndefinedBehaviorSanitizer, any fault stops the program with a report.

#include <QGuiApplication>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "effects/ClassicEffects.h"
#include "effects/EffectContext.h"
#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"
#include "platform/core/MemoryBlock.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Picture.h"
#include "platform/numbers/Random.h"

namespace {

constexpr int kChannels = 2;
constexpr int kBands = 30;

// The shared state an effect may touch, as the main window holds it.
struct Scene {
  explicit Scene(int width, int height) : picture(width, height), randy(7.0) {
    for (int k = 0; k <= 100; ++k) {
      starX.push_back(randy.InRange(0, width > 0 ? width - 1 : 0));
      starY.push_back(randy.InRange(0, height > 0 ? height - 1 : 0));
    }
  }
  effects::EffectContext Context() {
    return effects::EffectContext{picture.Graphics(), picture.RGBSurface(), randy, masterColor,
                                  lastColor,          lastPeek,             lastx, lasty,
                                  starX,              starY,                picture.Width(),
                                  picture.Height()};
  }

  platform::Picture picture;
  platform::Random randy;
  platform::Color masterColor = platform::Color::FromHex(0x0000FF);
  platform::Color lastColor = platform::Color::FromHex(0xFFFFFF);
  double lastPeek = 0, lastx = 1, lasty = 1;
  std::vector<int32_t> starX, starY;
};

platform::MemoryBlock Block(float level) {
  platform::MemoryBlock block(8 + 4 * kChannels * kBands);
  block.SetInt32Value(0, kChannels);
  block.SetInt32Value(4, kBands);
  for (int i = 0; i < kChannels * kBands; ++i) block.SetSingleValue(8 + 4 * i, level);
  return block;
}

}  // namespace

int main(int argc, char** argv) {
  // Effects that draw text need the application's fonts.
  QGuiApplication app(argc, argv);
  const float kLevels[] = {0.0f,
                           0.0001f,
                           0.5f,
                           1.0f,
                           -1.0f,
                           1.0e6f,
                           std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity()};
  const int kSizes[][2] = {{334, 230}, {1, 1}};
  platform::SeedRnd(3);
  int frames = 0;
  for (const auto& size : kSizes) {
    Scene scene(size[0], size[1]);
    for (const effects::EffectEntry& entry : effects::EffectTable()) {
      for (float level : kLevels) {
        const platform::MemoryBlock block = Block(level);
        int32_t channel = 0, band = 0, nCounter = 0;
        double freqValue = 0;
        std::string name;
        auto fx = scene.Context();
        fx.g.SetForeColor(platform::RGB(0, 0, 0));
        fx.g.FillRect(0, 0, fx.g.Width(), fx.g.Height());
        instruments::RunVisualizerPasses(
            instruments::MeteringLevels(&block), true, entry.number, effects::EffectTable(), fx,
            instruments::PassState{channel, band, nCounter, freqValue, scene.lastPeek, name});
        if (name != entry.name) {
          std::fprintf(stderr, "effect %d was not dispatched\n", entry.number);
          return 1;
        }
        ++frames;
      }
    }
    for (const effects::UnlistedEffect& effect : effects::AllUnlistedEffects()) {
      for (float level : kLevels) {
        auto fx = scene.Context();
        fx.g.SetForeColor(platform::RGB(0, 0, 0));
        fx.g.FillRect(0, 0, fx.g.Width(), fx.g.Height());
        for (const char* side : {"left", "right"}) {
          for (int32_t band = 0; band < kBands; ++band) {
            scene.lastPeek = 0;
            effects::RunUnlistedEffect(effect, fx, level, band, side);
          }
        }
        ++frames;
      }
    }
    // The panel reset draws effects 1 to 8 at level 0 with band -1.
    auto fx = scene.Context();
    effects::DrawLazers(fx, 0, "left");
    effects::DrawLazers(fx, 0, "right");
    effects::DrawStereoCircles(fx, 0, "left");
    effects::DrawStereoCircles(fx, 0, "right");
    effects::Draw3DEQ(fx, 0, -1);
    effects::DrawCloud(fx, 0, -1);
    effects::Drawboxes(fx, 0, -1);
    effects::DrawLightning(fx, 0, -1);
    effects::DrawStar(fx, 0, -1, "left");
    effects::DrawStar(fx, 0, -1, "right");
    effects::DrawSquare(fx, 0, -1);
  }
  std::printf("%d frames rendered without a fault\n", frames);
  return 0;
}
