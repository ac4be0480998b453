// The processor time of playing a five-minute stereo FLAC file, measured over
// the same stretch of playback (after two seconds of warm-up):
//   - gst-launch-1.0 playbin with a synchronised fakesink: the baseline;
//   - our engine (movie, player, metering) with a 100 ms tick that reads the
//     position and the levels, as the playback tick does;
//   - the whole main window playing the file, its tick and instruments drawing
//     offscreen (for information: this includes the panel's painting).
// VORN_BENCH_SECONDS sets the stretch (default 20 s).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QWidget>
#include <fstream>

#include "app/Window1.h"
#include "media_bench_support.h"
#include "platform/FolderItem.h"
#include "platform/Listbox.h"
#include "platform/MemoryBlock.h"
#include "platform/Movie.h"
#include "platform/MoviePlayer.h"
#include "platform/Services.h"
#include "platform/SoundTrack.h"

namespace {

std::string g_file;
double g_baseline = 0;  // ms of processor time per second of playback

int Seconds() {
  const int s = qEnvironmentVariableIntValue("VORN_BENCH_SECONDS");
  return s > 0 ? s : 20;
}

// The processor time of every thread of another process, in nanoseconds
// (/proc/<pid>/task/<tid>/schedstat; its first field is the time on a CPU).
double ProcessCpuSeconds(qint64 pid) {
  double total = 0;
  const QDir tasks(QString("/proc/%1/task").arg(pid));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    std::ifstream stat(tasks.filePath(task + "/schedstat").toStdString());
    double onCpu = 0;
    if (stat >> onCpu) total += onCpu;
  }
  return total / 1e9;
}

// Processor milliseconds per second of playback over the measured stretch.
double Measure(const std::function<double()>& cpu) {
  media_bench::RunFor(2000);
  const double start = cpu();
  media_bench::RunFor(Seconds() * 1000);
  return (cpu() - start) * 1000.0 / Seconds();
}

void BM_GstLaunchPlaybin(benchmark::State& state) {
  for (auto _ : state) {
    QProcess launch;
    launch.start("gst-launch-1.0", {"-q", "playbin", "uri=file://" + QString::fromStdString(g_file),
                                    "audio-sink=fakesink sync=true", "video-sink=fakesink"});
    if (!launch.waitForStarted()) {
      state.SkipWithError("gst-launch-1.0 did not start");
      return;
    }
    const qint64 pid = launch.processId();
    g_baseline = Measure([pid] { return ProcessCpuSeconds(pid); });
    launch.kill();
    launch.waitForFinished();
  }
  state.counters["cpu_ms_per_s"] = g_baseline;
}
BENCHMARK(BM_GstLaunchPlaybin)->Iterations(1)->Unit(benchmark::kSecond);

void BM_EngineWithMeteringTick(benchmark::State& state) {
  double used = 0;
  for (auto _ : state) {
    QWidget parent;
    platform::MoviePlayer player(&parent);
    auto movie = platform::Movie::OpenEditable(platform::FolderItem(g_file));
    if (!movie) {
      state.SkipWithError("the file did not open");
      return;
    }
    platform::MemoryBlock request(4);
    request.SetInt32Value(0, 30);
    platform::SetMovieAudioFrequencyMeteringNumBands(movie.get(), platform::kMeterStereoMix, &request);
    platform::MemoryBlock levels(8 + 4 * 2 * 30);
    levels.SetInt32Value(0, 2);
    levels.SetInt32Value(4, 30);
    player.SetMovie(movie);
    movie->SoundTrackAt(1)->SetVolume(256);
    double position = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      position = player.Position();
      platform::GetMovieAudioFrequencyLevels(movie.get(), platform::kMeterStereoMix, &levels);
    });
    tick.start(100);
    player.Play();
    used = Measure([] { return ProcessCpuSeconds(getpid()); });
    benchmark::DoNotOptimize(position);
  }
  state.counters["cpu_ms_per_s"] = used;
  if (g_baseline > 0) state.counters["ratio_to_gst_launch"] = used / g_baseline;
}
BENCHMARK(BM_EngineWithMeteringTick)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MainWindowPlaying(benchmark::State& state) {
  double used = 0;
  for (auto _ : state) {
    Window1& w = Window1::Instance();
    platform::Listbox& list = *w.ListBox2();
    list.DeleteAllRows();
    list.AddRow({"", "five", "five.flac", platform::FolderItem(g_file).GetSaveInfo()});
    list.SetListIndex(0);
    w.OpenMedia(list.Cell(0, 3));
    used = Measure([] { return ProcessCpuSeconds(getpid()); });
    w.Close();
  }
  state.counters["cpu_ms_per_s"] = used;
  if (g_baseline > 0) state.counters["ratio_to_gst_launch"] = used / g_baseline;
}
BENCHMARK(BM_MainWindowPlaying)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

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
