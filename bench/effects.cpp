// The cost of one visualizer paint of every effect.
//
// Effect/NNN/music and Effect/NNN/full: the picture is cleared and effect NNN
// is run through the dispatcher once per band of both channels (60 passes,
// fewer for effects that skip bands) into the 334 x 230 picture, at the
// music-like level script (tools/MusicScript.h) and with every level at 1.0.
// Unlisted/<name>/music and .../full: the same for each effect no table
// entry dispatches, called for every band on both sides.
//
// Goal: every paint under 1 ms. `--benchmark_filter=Effect/0(1|2)` picks some.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "effects/EffectContext.h"
#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"
#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/MemoryBlock.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "tools/MusicScript.h"

namespace {

// A picture and the shared state the effects touch, as the main window has it.
struct Scene {
  Scene() : picture(334, 230), randy(1.0), starX(101), starY(101) {
    for (int k = 0; k <= 100; ++k) {
      starX[k] = randy.InRange(0, 333);
      starY[k] = randy.InRange(0, 229);
    }
  }
  effects::EffectContext Context() {
    return effects::EffectContext{picture.Graphics(), picture.RGBSurface(), randy, master,
                                  last,               lastPeek,             lastx, lasty,
                                  starX,              starY,                334,   230};
  }
  void Clear() {
    picture.Graphics().SetForeColor(platform::RGB(0, 0, 0));
    picture.Graphics().FillRect(0, 0, 334, 230);
  }

  platform::Picture picture;
  platform::Random randy;
  platform::Color master = platform::Color::FromHex(0x0000FF), last = platform::RGB(255, 255, 255);
  double lastPeek = 0, lastx = 1, lasty = 1;
  std::vector<int32_t> starX, starY;
};

void FillBlock(platform::MemoryBlock& block, bool full, int k) {
  if (full)
    music_script::FillFlat(block, 1.0f);
  else
    music_script::Fill(block, k);
}

void TableEffect(benchmark::State& state, int32_t number, bool full) {
  Scene scene;
  auto fx = scene.Context();
  platform::MemoryBlock block(8 + 4 * 60);
  int32_t channel = 0, band = 0, nCounter = 0;
  double freqValue = 0;
  std::string name;
  int k = 0;
  for (auto _ : state) {
    FillBlock(block, full, k++);
    scene.Clear();
    instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), true, number,
                                     effects::EffectTable(), fx,
                                     {channel, band, nCounter, freqValue, scene.lastPeek, name});
    benchmark::ClobberMemory();
  }
}

void UnlistedEffect(benchmark::State& state, effects::UnlistedEffect effect, bool full) {
  Scene scene;
  auto fx = scene.Context();
  platform::MemoryBlock block(8 + 4 * 60);
  int k = 0;
  for (auto _ : state) {
    FillBlock(block, full, k++);
    scene.Clear();
    for (int32_t channel = 0; channel < 2; ++channel) {
      for (int32_t band = 0; band < 30; ++band) {
        scene.lastPeek = 0;
        effects::RunUnlistedEffect(effect, fx, block.SingleValue(8 + 4 * (channel * 30 + band)),
                                   band, channel == 0 ? "left" : "right");
      }
    }
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  for (const effects::EffectEntry& entry : effects::EffectTable()) {
    char label[64];
    for (bool full : {false, true}) {
      std::snprintf(label, sizeof label, "Effect/%03d/%s", entry.number, full ? "full" : "music");
      benchmark::RegisterBenchmark(label, TableEffect, entry.number, full)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  for (const effects::UnlistedEffect& effect : effects::AllUnlistedEffects()) {
    for (bool full : {false, true}) {
      const std::string label =
          "Unlisted/" + std::string(effect.function) + (full ? "/full" : "/music");
      benchmark::RegisterBenchmark(label.c_str(), UnlistedEffect, effect, full)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
