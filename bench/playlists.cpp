// The playlist windows at a large music collection: opening the editor with
// a 50,000-track iTunes library and a 20,000-file music folder (the scans,
// the sort and the first paint of the shown window), saving a 50,000-entry
// playlist, and loading one into the media list through the picker (reading
// the file, checking its media files, and filling the list). Each also
// reports the longest time the event loop had to wait for its turn
// (max_gap_ms). Goals: under 1 s each, no wait over 100 ms.
//
// Then the picker at files far beyond any real playlist: a 100 MB damaged
// file (clicked until its message), and a 250,000-entry playlist loaded into
// the media list, with the reader alone beside it. These report how far the
// process's memory rose above what it held before (rss_rise_MB, from the
// peak resident size); run one at a time (--benchmark_filter) for figures
// that no earlier benchmark's freed memory blurs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/Globe.h"
#include "app/StartUp.h"
#include "app/Window1.h"
#include "event_loop_watch.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextField.h"
#include "platform/dialogs/Services.h"
#include "platform/drawing/Fonts.h"
#include "platform/files/FolderItem.h"
#include "platform/files/WellKnownFolder.h"
#include "playlists/ListsWindow.h"
#include "playlists/PlaylistFiles.h"
#include "playlists/SelectListWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTracks = 50000;
constexpr int kFolderFiles = 20000;  // 200 artists x 5 albums x 20 files
constexpr int kEntries = 50000;

fs::path MusicFolderPath() { return platform::WellKnownFolder::Music().Path() / "VORN"; }

void WriteLibrary() {
  const fs::path path = platform::WellKnownFolder::Music().Path() / "iTunes" / "iTunes Music Library.xml";
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
         "\t<key>Tracks</key>\n\t<dict>\n";
  for (int id = 1; id <= kTracks; ++id) {
    const std::string n = std::to_string(id);
    out << "\t\t<key>" << n << "</key>\n\t\t<dict>\n\t\t\t<key>Track ID</key><integer>" << n
        << "</integer>\n\t\t\t<key>Name</key><string>Track number " << n
        << " of the generated library</string>\n\t\t\t<key>Artist</key><string>Artist " << id % 997
        << " &#38; Friends</string>\n\t\t\t<key>Album</key><string>Album " << id % 4001
        << "</string>\n\t\t\t<key>Total Time</key><integer>" << 180000 + id
        << "</integer>\n\t\t\t<key>Location</key><string>file://localhost/Users/someone/Music/iTunes/"
           "iTunes%20Media/Music/Artist%20"
        << id % 997 << "/" << n << "%20Track.mp3</string>\n\t\t</dict>\n";
  }
  out << "\t</dict>\n\t<key>Playlists</key>\n\t<array>\n\t\t<dict>\n\t\t</dict>\n\t</array>\n</dict>\n</plist>\n";
}

// The music folder's files, in folder order.
std::vector<fs::path> WriteMusicFolder() {
  std::vector<fs::path> files;
  for (int a = 0; a < 200; ++a)
    for (int b = 0; b < 5; ++b) {
      const fs::path album = MusicFolderPath() / ("Artist " + std::to_string(a)) / ("Album " + std::to_string(b));
      fs::create_directories(album);
      for (int t = 0; t < 20; ++t) {
        files.push_back(album / (std::to_string(t + 10) + " Song title.mp3"));
        std::ofstream(files.back());
      }
    }
  return files;
}

// The resident size now, and the peak since the last ResetPeakRss(), in MB.
double StatusMB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}
void ResetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The peak resident memory above what was resident when it was made, in MB.
class MemoryRise {
 public:
  MemoryRise() : before_(StatusMB("VmRSS")) { ResetPeakRss(); }
  double MB() const { return StatusMB("VmHWM") - before_; }

 private:
  double before_;
};

// Reads the playlist at `path` once an iteration and reports its entries and
// the peak memory rise; `expected` entries, when given, must come back.
void TimePlaylistRead(benchmark::State& state, const fs::path& path, std::optional<size_t> expected) {
  double rise = 0;
  size_t entries = 0;
  for (auto _ : state) {
    const MemoryRise memory;
    const playlistfiles::ReadResult read = playlistfiles::ReadPlaylist(platform::FolderItem(path));
    rise = std::max(rise, memory.MB());
    entries = read.parsed.entries.size();
    if (expected && entries != *expected) state.SkipWithError("wrong entry count");
  }
  fs::remove(path);
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["rss_rise_MB"] = rise;
}

// The row of the picker's list that names `name`.
int32_t PlaylistRow(SelectListWindow& picker, const std::string& name) {
  const platform::Listbox& lists = *picker.PlayLists();
  for (int32_t row = 0; row < lists.ListCount(); ++row)
    if (lists.Cell(row, 0) == name) return row;
  return -1;
}

// `count` entries of a playlist file, whose locations name every music
// folder file in turn (or a missing file, when none are given).
void WriteEntries(std::ofstream& out, int from, int count, const std::vector<fs::path>& files) {
  for (int i = from; i < from + count; ++i) {
    const std::string n = std::to_string(i);
    const std::string path =
        files.empty() ? "/home/someone/Music/VORN/Artist " + n + "/Album/" + n + " Song title.mp3"
                      : files[i % files.size()].string();
    out << "Track " << n << " of a generated playlist - Artist with a long name\n"
        << n << " Song title.mp3\n"
        << path << "\n";
  }
}

void DeleteClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// MAKE: the editor is built (scanning both sources and sorting) and shown.
void BM_OpenEditor(benchmark::State& state) {
  GLOBE::ScaniTunes = GLOBE::ScanVORN = true;
  EventLoopWatch watch;
  int rows = 0;
  for (auto _ : state) {
    watch.Start();
    ListsWindow& editor = ListsWindow::Instance();
    editor.SetVisible(true);
    QCoreApplication::processEvents();
    watch.Stop();
    rows = editor.MasterListbox()->ListCount();
    state.PauseTiming();
    editor.Close();
    DeleteClosedWindows();
    state.ResumeTiming();
  }
  if (rows != kTracks + kFolderFiles) state.SkipWithError("wrong row count");
  state.counters["rows"] = rows;
  state.counters["max_gap_ms"] = static_cast<double>(watch.MaxGap());
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// SAVE of a 50,000-entry playlist.
void BM_SavePlaylist(benchmark::State& state) {
  GLOBE::ScaniTunes = GLOBE::ScanVORN = false;
  ListsWindow& editor = ListsWindow::Instance();
  const std::vector<fs::path> files = WriteMusicFolder();
  for (int i = 0; i < kEntries; ++i) {
    const platform::FolderItem file(files[i % files.size()]);
    editor.PlayListbox()->AddRow({std::string(), file.DisplayName(), file.Name(), file.GetSaveInfo()});
  }
  editor.playlistname()->SetText("Saved");
  EventLoopWatch watch;
  for (auto _ : state) {
    watch.Start();
    editor.Save();
    watch.Stop();
  }
  state.counters["MB"] = static_cast<double>(fs::file_size(playlistfiles::PlaylistFolder().Path() / "Saved")) / 1e6;
  state.counters["max_gap_ms"] = static_cast<double>(watch.MaxGap());
  editor.Close();
  DeleteClosedWindows();
}
BENCHMARK(BM_SavePlaylist)->Unit(benchmark::kMillisecond)->UseRealTime();

// LOAD, a click on the 50,000-entry playlist "Big", SELECT: its entries replace
// the media list.
void BM_LoadPlaylistIntoMediaList(benchmark::State& state) {
  Window1& w = Window1::Instance();
  EventLoopWatch watch;
  for (auto _ : state) {
    watch.Start();
    SelectListWindow& picker = SelectListWindow::Instance();
    platform::Listbox& lists = *picker.PlayLists();
    lists.CellClick(lists, 0, 0, 1, 1);
    lists.SetListIndex(0);
    picker.Select_Btn()->Press(1, 1);
    picker.Select_Btn()->Release(1, 1);
    QCoreApplication::processEvents();
    watch.Stop();
    state.PauseTiming();
    DeleteClosedWindows();
    state.ResumeTiming();
  }
  if (w.ListBox2()->ListCount() != kEntries) state.SkipWithError("wrong entry count");
  state.counters["entries"] = w.ListBox2()->ListCount();
  state.counters["max_gap_ms"] = static_cast<double>(watch.MaxGap());
}
BENCHMARK(BM_LoadPlaylistIntoMediaList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A click on a 100 MB playlist that is damaged throughout (text that is not
// UTF-8 every thousand entries, a last entry cut short) and larger than the
// reader takes: the time until its message has been given, and then until
// the last of its titles is shown (titles_after_ms).
fs::path WriteDamaged() {
  const fs::path path = playlistfiles::PlaylistFolder().Path() / "Damaged";
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; out.tellp() < 100'000'000; i += 1000) {
    WriteEntries(out, i, 999, {});
    out << "Caf\xE9 " << i << "\n\n/nowhere/caf\xE9.mp3\n";
  }
  out << "A last title\nits file name\n";
  return path;
}

void BM_ClickDamagedHundredMB(benchmark::State& state) {
  const fs::path path = WriteDamaged();
  EventLoopWatch watch;
  double rise = 0, titlesMs = 0;
  size_t entries = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SelectListWindow& picker = SelectListWindow::Instance();
    const int32_t row = PlaylistRow(picker, "Damaged");
    QCoreApplication::processEvents();
    const MemoryRise memory;
    state.ResumeTiming();
    watch.Start();
    picker.PlayLists()->CellClick(*picker.PlayLists(), row, 0, 1, 1);
    watch.Stop();
    state.PauseTiming();
    // The titles beyond the first ones are shown after the message, from
    // the event loop: the time until the last of them is there.
    // (A line per title, and the empty one after the last.)
    const QTextDocument& shown = *picker.ListData()->findChild<QPlainTextEdit*>()->document();
    QElapsedTimer titles;
    titles.start();
    while (static_cast<size_t>(shown.blockCount()) <= picker.DisplayName.size() && titles.elapsed() < 10000)
      QCoreApplication::processEvents();
    titlesMs = static_cast<double>(titles.elapsed());
    rise = std::max(rise, memory.MB());
    entries = picker.DisplayName.size();
    picker.Close();
    DeleteClosedWindows();
    state.ResumeTiming();
  }
  fs::remove(path);
  state.counters["entries"] = static_cast<double>(entries);
  state.counters["rss_rise_MB"] = rise;
  state.counters["max_gap_ms"] = static_cast<double>(watch.MaxGap());
  state.counters["titles_after_ms"] = titlesMs;
}
BENCHMARK(BM_ClickDamagedHundredMB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The reader's part of that: the file read and its media files looked for.
void BM_ReadDamagedHundredMB(benchmark::State& state) {
  TimePlaylistRead(state, WriteDamaged(), std::nullopt);
}
BENCHMARK(BM_ReadDamagedHundredMB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

constexpr int kManyEntries = 250000;

fs::path WriteQuarterMillion() {
  const fs::path path = playlistfiles::PlaylistFolder().Path() / "Quarter million";
  std::ofstream out(path, std::ios::binary);
  WriteEntries(out, 0, kManyEntries, WriteMusicFolder());
  return path;
}

// LOAD, a click on a 250,000-entry playlist and SELECT: the rows in the
// media list.
void BM_LoadQuarterMillionRows(benchmark::State& state) {
  const fs::path path = WriteQuarterMillion();
  Window1& w = Window1::Instance();
  EventLoopWatch watch;
  double rise = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.ListBox2()->DeleteAllRows();
    SelectListWindow& picker = SelectListWindow::Instance();
    const int32_t row = PlaylistRow(picker, "Quarter million");
    QCoreApplication::processEvents();
    const MemoryRise memory;
    state.ResumeTiming();
    watch.Start();
    platform::Listbox& lists = *picker.PlayLists();
    lists.CellClick(lists, row, 0, 1, 1);
    lists.SetListIndex(row);
    picker.Select_Btn()->Press(1, 1);
    picker.Select_Btn()->Release(1, 1);
    QCoreApplication::processEvents();
    watch.Stop();
    state.PauseTiming();
    DeleteClosedWindows();
    rise = std::max(rise, memory.MB());
    state.ResumeTiming();
  }
  if (w.ListBox2()->ListCount() != kManyEntries) state.SkipWithError("wrong entry count");
  w.ListBox2()->DeleteAllRows();
  fs::remove(path);
  state.counters["rss_rise_MB"] = rise;
  state.counters["max_gap_ms"] = static_cast<double>(watch.MaxGap());
}
BENCHMARK(BM_LoadQuarterMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The reader's part of that: the same file read, its entries kept.
void BM_ReadQuarterMillionRows(benchmark::State& state) {
  TimePlaylistRead(state, WriteQuarterMillion(), kManyEntries);
}
BENCHMARK(BM_ReadQuarterMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
  qunsetenv("XDG_MUSIC_DIR");
  qunsetenv("XDG_DOCUMENTS_DIR");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::UnattendedServices unattended;
  platform::InstallServices(&unattended);
  FitFonts();  // the panel's faces as the player fits them
  // The main window starts without scanning and silent; the editor's scans
  // are switched on by its benchmark.
  const fs::path settings = platform::WellKnownFolder::Preferences().Path() / "VORN" / "Settings.vorn";
  fs::create_directories(settings.parent_path());
  std::ofstream(settings, std::ios::binary) << std::string("\x00\x00\x0A&h000000FF\x00\x01\x00\x00", 17);
  Window1::Instance().Show();
  WriteLibrary();
  const std::vector<fs::path> files = WriteMusicFolder();
  // The playlist that the picker loads: every music folder file in turn.
  std::vector<playlistformat::Entry> entries;
  for (int i = 0; i < kEntries; ++i) {
    const platform::FolderItem file(files[i % files.size()]);
    entries.push_back({file.DisplayName(), file.Name(), file.GetSaveInfo()});
  }
  platform::FolderItem folder = playlistfiles::PlaylistFolder();
  fs::create_directories(folder.Path());
  playlistfiles::WritePlaylist(folder.Child("Big"), entries);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
