// How long the main window's design data takes: encoding every row to its
// stream, decoding and applying every stream to the window's own controls,
// and building the whole window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/Window1.h"
#include "app/layout/MainWindowLayout.h"
#include "platform/dialogs/Services.h"
#include "platform/windows/LayoutRow.h"
#include "platform/windows/PropertyStream.h"

namespace {

std::vector<std::string> MainWindowStreams() {
  std::vector<std::string> streams;
  for (const auto& row : layout::MainWindowControls()) streams.push_back(platform::EncodeRow(row));
  return streams;
}

void BM_EncodeMainWindowRows(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MainWindowStreams());
}
BENCHMARK(BM_EncodeMainWindowRows);

void BM_DecodeAndApplyMainWindowStreams(benchmark::State& state) {
  Window1& w = Window1::Instance();
  const auto streams = MainWindowStreams();
  const auto& rows = layout::MainWindowControls();
  std::vector<platform::Control*> targets;
  for (const auto& row : rows) targets.push_back(w.ControlByNameIndex(row.name, row.index));
  for (auto _ : state) {
    for (size_t i = 0; i < streams.size(); ++i) platform::SetProperties(*targets[i], streams[i]);
  }
  state.counters["streams"] = static_cast<double>(streams.size());
}
BENCHMARK(BM_DecodeAndApplyMainWindowStreams)->Unit(benchmark::kMicrosecond);

void BM_BuildMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto* w = new Window1;
    w->Build();
    state.PauseTiming();
    w->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window's opening reads and writes the user's data folders: keep them
  // in a temporary home.
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  QApplication app(argc, argv);
  platform::UnattendedServices unattended;
  platform::InstallServices(&unattended);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
