// How long from opening a five-minute FLAC row (OpenMedia) until the
// playback tick has written the first levels into the metering block.

#include <benchmark/benchmark.h>

#include "app/Window1.h"
#include "media_bench_support.h"
#include "platform/controls/Listbox.h"
#include "platform/core/MemoryBlock.h"
#include "platform/dialogs/Services.h"
#include "platform/files/FolderItem.h"

namespace {

std::string g_file;

// Reads the block as 4-byte floats from byte offset 8 on, skipping the first 8 bytes, and answers
// true at the first value above zero; a 20-byte block checks offsets 8, 12 and 16 and stops there,
// because a fourth read would end past the block.
bool AnyLevel(const platform::MemoryBlock& block) {
  for (size_t offset = 8; offset + 4 <= block.Size(); offset += 4)
    if (block.SingleValue(offset) > 0) return true;
  return false;
}

void BM_OpenToFirstMeteredTick(benchmark::State& state) {
  Window1& w = Window1::Instance();
  platform::Listbox& list = *w.ListBox2();
  list.DeleteAllRows();
  list.AddRow({"", "five", "five.flac", platform::FolderItem(g_file).GetSaveInfo()});
  double openSeconds = 0;
  // The row is added once before the loop, so each iteration only reselects row 0 and opens the
  // same file again.
  for (auto _ : state) {
    list.SetListIndex(0);
    QElapsedTimer clock;
    clock.start();
    w.OpenMedia(list.Cell(0, 3));
    openSeconds += clock.nsecsElapsed() / 1e9;
    // The clock keeps running through the wait, so a null metering block or no level within the
    // 5000 given to RunUntil ends the run with an error.
    if (!w.freqResults || !media_bench::RunUntil([&] { return AnyLevel(*w.freqResults); }, 5000)) {
      state.SkipWithError("no metered tick within 5 s");
      break;
    }
    // The time recorded runs from just before OpenMedia to the first metered tick, so it includes
    // the open itself.
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
  // Averages the open-only part over the iterations, in ms; 10 iterations totalling 0.5 s of
  // OpenMedia give 50.
  state.counters["OpenMedia_ms"] = 1000 * openSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenToFirstMeteredTick)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

// The environment is set before QApplication is built, and the FLAC file is written before any
// benchmark runs; the process exits with 1 if it cannot be made.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VORN_AUDIO_SINK", "fakesink");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  platform::UnattendedServices unattended;
  platform::InstallServices(&unattended);
  QTemporaryDir media;
  g_file = media.filePath("five.flac").toStdString();
  if (!media_bench::MakeFiveMinuteFlac(g_file)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
