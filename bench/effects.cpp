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

#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"
#include "platform/core/MemoryBlock.h"
#include "tools/EffectStage.h"
#include "tools/MusicScript.h"

namespace {

void FillBlock(platform::MemoryBlock& block, bool full, int k) {
  if (full)
    music_script::FillFlat(block, 1.0f);
  else
    music_script::Fill(block, k);
}

void TableEffect(benchmark::State& state, int32_t number, bool full) {
  effect_stage::EffectStage stage(1.0);
  platform::MemoryBlock block(8 + 4 * 60);
  int k = 0;
  for (auto _ : state) {
    FillBlock(block, full, k++);
    stage.PaintTableEffect(number, block);
    benchmark::ClobberMemory();
  }
}

void UnlistedEffect(benchmark::State& state, effects::UnlistedEffect effect, bool full) {
  effect_stage::EffectStage stage(1.0);
  platform::MemoryBlock block(8 + 4 * 60);
  int k = 0;
  for (auto _ : state) {
    FillBlock(block, full, k++);
    stage.PaintUnlistedEffect(effect, block);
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
