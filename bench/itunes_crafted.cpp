// The iTunes library scan of a crafted file: 20,000 tracks of the form
// "<dict><key>Name</key><string>song i" with one "</string>" at the very
// end (about 1 MB), scanned into a list as at start-up. Reports the time and
// the peak memory of the process (peak_rss_MB, the whole process, Qt
// included).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/Globe.h"
#include "library/Scanners.h"
#include "platform/controls/Listbox.h"
#include "platform/files/WellKnownFolder.h"

namespace {

namespace fs = std::filesystem;

void WriteCraftedLibrary() {
  const fs::path path = platform::WellKnownFolder::Music().Path() / "iTunes" / "iTunes Music Library.xml";
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << "<dict><dict>";
  for (int i = 0; i < 20000; ++i) out << "<dict><key>Name</key><string>song " << i;
  out << "</string><key>Playlists</key><dict>";
}

double PeakRssMB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ScanCraftedLibrary(benchmark::State& state) {
  platform::Listbox list(nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    list.DeleteAllRows();
    state.ResumeTiming();
    GLOBE::ScaniTunesFolder(list);
  }
  if (list.ListCount() != 20000) state.SkipWithError("wrong track count");
  state.counters["peak_rss_MB"] = PeakRssMB();
}
BENCHMARK(BM_ScanCraftedLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_MUSIC_DIR");
  QApplication app(argc, argv);
  GLOBE::VoiceOn = false;
  WriteCraftedLibrary();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
