// The media list at its worst: one paint of a row whose title is 1 KB,
// 8 MB or 64 MB long (the cost must not grow with the title), and DELETE
// SELECT with 20,000 checked rows at the top of 70,000: the list's removal
// alone, and the whole key (confirmed at once) in the main window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "app/Window1.h"
#include "library/AskWind.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/dialogs/Services.h"

namespace {

void BM_PaintRowWithLongTitle(benchmark::State& state) {
  QWidget window;
  window.resize(400, 300);
  platform::Listbox list(&window);
  list.resize(331, 245);
  list.SetColumnCount(3);
  list.SetColumnWidths("7%,93%");
  list.SetDefaultRowHeight(18);
  std::string title;
  const size_t length = static_cast<size_t>(state.range(0));
  title.reserve(length);
  while (title.size() < length) title += "A very long title, ";
  list.AddRow(std::vector<std::string>{"", title, "", "/x"});
  window.show();
  for (auto _ : state) {
    QPixmap picture = list.grab();
    benchmark::DoNotOptimize(picture);
  }
  state.counters["title_MB"] = static_cast<double>(length) / (1 << 20);
}
BENCHMARK(BM_PaintRowWithLongTitle)->Arg(1 << 10)->Arg(8 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond);

void BM_RemoveTwentyThousandOfSeventyThousandRows(benchmark::State& state) {
  platform::Listbox list(nullptr);
  std::vector<int32_t> rows;
  for (int32_t row = 0; row < 20000; ++row) rows.push_back(row);
  for (auto _ : state) {
    state.PauseTiming();
    list.DeleteAllRows();
    for (int i = 0; i < 70000; ++i)
      list.AddRow(std::vector<std::string>{"", "Song " + std::to_string(i), "", "/music/" + std::to_string(i)});
    state.ResumeTiming();
    list.RemoveRows(rows);
  }
  if (list.ListCount() != 50000) state.SkipWithError("wrong row count");
}
BENCHMARK(BM_RemoveTwentyThousandOfSeventyThousandRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_DeleteSelectKeyWithTwentyThousandOfSeventyThousandRows(benchmark::State& state) {
  Window1& w = Window1::Instance();
  platform::Listbox& list = *w.ListBox2();
  platform::Window::SetModalRunner([](platform::Window& shown) {
    auto& ask = dynamic_cast<AskWind&>(shown);
    ask.Yesbtn()->Press(1, 1);
    ask.Yesbtn()->Release(1, 1);
  });
  for (auto _ : state) {
    state.PauseTiming();
    list.DeleteAllRows();
    for (int i = 0; i < 70000; ++i)
      list.AddRow(std::vector<std::string>{"", "Song " + std::to_string(i), "", "/music/" + std::to_string(i)});
    for (int i = 0; i < 20000; ++i) list.SetCellCheck(i, 0, true);
    state.ResumeTiming();
    w.DeleteSelectBtn()->Press(1, 1);
    w.DeleteSelectBtn()->Release(1, 1);
  }
  if (list.ListCount() != 50000) state.SkipWithError("wrong row count");
  platform::Window::SetModalRunner({});
}
BENCHMARK(BM_DeleteSelectKeyWithTwentyThousandOfSeventyThousandRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;  // the main window's data files
  qputenv("HOME", home.path().toUtf8());
  qunsetenv("XDG_CONFIG_HOME");
  qunsetenv("XDG_MUSIC_DIR");
  QApplication app(argc, argv);
  platform::UnattendedServices unattended;  // no dialog waits for an answer
  platform::InstallServices(&unattended);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
