// The processor time of playing a five-minute stereo FLAC file, against
// gst-launch-1.0 playbin playing the same file into the same synchronised
// fakesink. Both play at the same time on the same processor, so that both
// see the same machine, and both are measured over the same stretch of
// playback after two seconds of warm-up, from the on-CPU time of all their
// threads (printed per thread after each round). Five rounds; the counters
// give the medians.
//   - BM_EngineWithMeteringTick: our engine (movie, player, metering) with a
//     100 ms tick that reads the position and the levels, as the playback
//     tick does;
//   - BM_MainWindowPlaying: the whole main window playing the file, its tick
//     and instruments drawing offscreen (this includes the panel's painting).
// VORN_BENCH_SECONDS sets the stretch (default 20 s).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "app/Window1.h"
#include "media_bench_support.h"
#include "platform/controls/Listbox.h"
#include "platform/core/MemoryBlock.h"
#include "platform/dialogs/Services.h"
#include "platform/files/FolderItem.h"
#include "platform/media/Movie.h"
#include "platform/media/MoviePlayer.h"
#include "platform/media/SoundTrack.h"

namespace {

constexpr int kRounds = 5;
std::string g_file;

int Seconds() {
  const int s = qEnvironmentVariableIntValue("VORN_BENCH_SECONDS");
  return s > 0 ? s : 20;
}

// The on-CPU time of every thread of a process, in seconds
// (/proc/<pid>/task/<tid>/schedstat; its first field is nanoseconds on a CPU).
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

// The same per thread name, for the breakdown printed after each round.
std::map<std::string, double> ThreadCpuSeconds(qint64 pid) {
  std::map<std::string, double> threads;
  const QDir tasks(QString("/proc/%1/task").arg(pid));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    std::ifstream stat(tasks.filePath(task + "/schedstat").toStdString());
    std::ifstream comm(tasks.filePath(task + "/comm").toStdString());
    double onCpu = 0;
    std::string name;
    std::getline(comm, name);
    if (stat >> onCpu) threads[name] += onCpu / 1e9;
  }
  return threads;
}

void PrintBreakdown(const char* who, const std::map<std::string, double>& before,
                    const std::map<std::string, double>& after) {
  std::fprintf(stderr, "  %s:", who);
  for (const auto& [name, seconds] : after) {
    const auto was = before.find(name);
    const double ms = (seconds - (was == before.end() ? 0 : was->second)) * 1000.0 / Seconds();
    if (ms >= 0.05) std::fprintf(stderr, " %s %.2f", name.c_str(), ms);
  }
  std::fprintf(stderr, "\n");
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// gst-launch-1.0 playing the file into a synchronised fakesink, started
// without pipes or notifiers in our event loop, so that watching it costs
// our process nothing; stopped when this goes.
class GstLaunch {
 public:
  GstLaunch() {
    const std::string uri = "uri=file://" + g_file;
    std::vector<std::string> args = {"gst-launch-1.0", "-q", "playbin", uri, "audio-sink=fakesink sync=true",
                                     "video-sink=fakesink"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (posix_spawnp(&pid_, "gst-launch-1.0", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~GstLaunch() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Something of ours that plays the file while it lives.
class Player {
 public:
  virtual ~Player() = default;
};

// Plays the file with `make` and gst-launch-1.0 side by side; processor
// milliseconds per second of playback of both, and their ratio, per round.
void RunRounds(benchmark::State& state, const std::function<std::unique_ptr<Player>()>& make) {
  std::vector<double> ours, theirs, ratios;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      GstLaunch launch;
      if (launch.Pid() <= 0) {
        state.SkipWithError("gst-launch-1.0 did not start");
        return;
      }
      std::unique_ptr<Player> player = make();
      if (!player) {
        state.SkipWithError("the file did not play");
        return;
      }
      media_bench::RunFor(2000);
      const auto ourThreads = ThreadCpuSeconds(getpid());
      const auto theirThreads = ThreadCpuSeconds(launch.Pid());
      const double ourStart = ProcessCpuSeconds(getpid());
      const double theirStart = ProcessCpuSeconds(launch.Pid());
      media_bench::RunFor(Seconds() * 1000);
      PrintBreakdown("vorn", ourThreads, ThreadCpuSeconds(getpid()));
      PrintBreakdown("gst-launch", theirThreads, ThreadCpuSeconds(launch.Pid()));
      ours.push_back((ProcessCpuSeconds(getpid()) - ourStart) * 1000.0 / Seconds());
      theirs.push_back((ProcessCpuSeconds(launch.Pid()) - theirStart) * 1000.0 / Seconds());
      ratios.push_back(ours.back() / theirs.back());
      std::fprintf(stderr, "round %d: vorn %.2f, gst-launch %.2f processor ms per second\n", round + 1, ours.back(),
                   theirs.back());
      player.reset();
    }
  }
  state.counters["vorn_cpu_ms_per_s"] = Median(ours);
  state.counters["gst_launch_cpu_ms_per_s"] = Median(theirs);
  state.counters["ratio"] = Median(ratios);
  state.counters["ratio_worst"] = *std::max_element(ratios.begin(), ratios.end());
}

class EnginePlayer : public Player {
 public:
  explicit EnginePlayer(std::shared_ptr<platform::Movie> movie) : player_(&parent_), movie_(std::move(movie)) {
    platform::MemoryBlock request(4);
    request.SetInt32Value(0, 30);
    platform::SetMovieAudioFrequencyMeteringNumBands(movie_.get(), platform::kMeterStereoMix, &request);
    levels_.SetInt32Value(0, 2);
    levels_.SetInt32Value(4, 30);
    player_.SetMovie(movie_);
    movie_->SoundTrackAt(1)->SetVolume(256);
    QObject::connect(&tick_, &QTimer::timeout, [this] {
      position_ = player_.Position();
      platform::GetMovieAudioFrequencyLevels(movie_.get(), platform::kMeterStereoMix, &levels_);
    });
    tick_.start(100);
    player_.Play();
  }

 private:
  QWidget parent_;
  platform::MoviePlayer player_;
  std::shared_ptr<platform::Movie> movie_;
  platform::MemoryBlock levels_{8 + 4 * 2 * 30};
  QTimer tick_;
  double position_ = 0;
};

void BM_EngineWithMeteringTick(benchmark::State& state) {
  RunRounds(state, []() -> std::unique_ptr<Player> {
    auto movie = platform::Movie::OpenEditable(platform::FolderItem(g_file));
    if (!movie) return nullptr;
    return std::make_unique<EnginePlayer>(movie);
  });
}
BENCHMARK(BM_EngineWithMeteringTick)->Iterations(1)->Unit(benchmark::kSecond);

class WindowPlayer : public Player {
 public:
  WindowPlayer() {
    Window1& w = Window1::Instance();
    platform::Listbox& list = *w.ListBox2();
    list.DeleteAllRows();
    list.AddRow({"", "five", "five.flac", platform::FolderItem(g_file).GetSaveInfo()});
    list.SetListIndex(0);
    w.OpenMedia(list.Cell(0, 3));
  }
  ~WindowPlayer() override {
    if (Window1* w = Window1::IfOpen()) w->Close();
    // The closed window goes now, and its pipeline with it: the next round
    // must not play alongside this one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

void BM_MainWindowPlaying(benchmark::State& state) {
  RunRounds(state, [] { return std::make_unique<WindowPlayer>(); });
}
BENCHMARK(BM_MainWindowPlaying)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// Keeps this process, its threads and the processes it starts on one
// processor: on a shared virtual machine the cost of the same work swings
// from one processor to another, and side by side on one they see the same.
void PinToOneProcessor() {
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);
    return;
  }
}

int main(int argc, char** argv) {
  PinToOneProcessor();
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
