// How long the window's event loop stands still while media is opened, in
// two hard cases:
//   first-open   the first open on a new account, where GStreamer builds its
//                plugin registry (HOME is a new empty folder), made at once
//                after the start-up, as a user pressing PLAY straight away;
//   slow-file    a 4 GB WAV file of silence, which GStreamer's WAV reader
//                crawls through until discovery gives up.
// Each is measured the way the player does it (GStreamer's start-up begun
// aside at start, the file examined aside) and, with --window-thread, the
// way of doing it all on the window's thread, for comparison.
//
// A timed tool rather than a benchmark: GStreamer starts once per process,
// so each case runs in a process of its own.
//   bench_media_first_open first-open|slow-file [--window-thread]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Window1.h"
#include "event_loop_watch.h"
#include "platform/controls/Listbox.h"
#include "platform/dialogs/Services.h"
#include "platform/files/FolderItem.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/Movie.h"
#include "platform/media/MoviePlayer.h"

namespace {

std::string Le(uint32_t value, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(value >> (8 * i)));
  return s;
}

// A 16-bit stereo 44.1 kHz WAV file with `dataBytes` bytes of silence; the
// samples are a hole in the file, so it takes no room on the disk.
bool WriteWav(const std::string& path, uint64_t dataBytes) {
  const uint32_t data = static_cast<uint32_t>(std::min<uint64_t>(dataBytes, 0xFFFFFFFFu - 36));
  const std::string header = "RIFF" + Le(36 + data, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(2, 2) + Le(44100, 4) +
                             Le(176400, 4) + Le(4, 2) + Le(16, 2) + "data" + Le(data, 4);
  {
    std::ofstream out(path, std::ios::binary);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::resize_file(path, header.size() + dataBytes, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "first-open";
  const bool windowThread = argc > 2 && std::string(argv[2]) == "--window-thread";
  if (which != "first-open" && which != "slow-file") {
    std::fprintf(stderr, "usage: %s first-open|slow-file [--window-thread]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("VORN_AUDIO_SINK", "fakesink");
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_CACHE_HOME");
  qunsetenv("GST_REGISTRY");
  qunsetenv("GST_REGISTRY_1_0");
  QApplication app(argc, argv);
  platform::UnattendedServices unattended;
  platform::InstallServices(&unattended);

  QTemporaryDir media;
  const std::string file = media.filePath(which == "first-open" ? "one.wav" : "big.wav").toStdString();
  if (!WriteWav(file, which == "first-open" ? 176400 : 4'000'000'000ull)) return 1;

  QElapsedTimer clock;
  clock.start();
  if (!windowThread) platform::BeginMediaStartUp();
  const double beginMs = clock.nsecsElapsed() / 1e6;
  Window1& w = Window1::Instance();
  const double windowMs = clock.nsecsElapsed() / 1e6;
  if (which == "slow-file") platform::AwaitMediaStartUp();

  EventLoopWatch watch;
  watch.Start();
  clock.restart();
  bool opened = false;
  if (windowThread) {
    // Everything on this thread, one step after the other.
    platform::AwaitMediaStartUp();
    platform::MediaBackend& backend = platform::CurrentMediaBackend();
    if (const auto info = backend.Discover(file)) opened = backend.Open(file, *info) != nullptr;
  } else {
    platform::Listbox& list = *w.ListBox2();
    list.AddRow({"", "track", "track.wav", platform::FolderItem(file).GetSaveInfo()});
    list.SetListIndex(0);
    w.OpenMedia(list.Cell(0, 3));
    opened = w.AudioPlayer()->GetMovie() != nullptr;
  }
  const double openMs = clock.nsecsElapsed() / 1e6;
  watch.Stop();

  std::printf("%s%s: start-up begun in %.2f ms, window built after %.0f ms; open %s in %.0f ms; "
              "longest event-loop stand-still %lld ms\n",
              which.c_str(), windowThread ? " (window thread)" : "", beginMs, windowMs,
              opened ? "played" : "failed", openMs, static_cast<long long>(watch.MaxGap()));
  return 0;
}
