// The cost of the visualizer and the instruments while music plays.
//
// BM_EffectFrame/N: one visualizer frame of effect N (1 to 9): the picture
// is cleared and the effect is called once per band of both channels (60
// calls) into the 334 x 230 picture. BM_PanelTick/N: one playback tick's
// worth of painting with effect N selected: every instrument canvas of the
// main window is invalidated and the window repaints them (visualizer,
// equalizers, voice columns, rpm read-out and its LED arc, ticker).
//
// The levels follow a fixed script of ten metering frames shaped like a pop
// track (strong low bands with a kick on every fourth frame, mid bands near
// 0.3, high bands low with a hi-hat on every second frame), played in a loop.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/StartUp.h"
#include "app/Window1.h"
#include "effects/EffectTable.h"
#include "instruments/LevelFrame.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"
#include "platform/controls/Canvas.h"
#include "platform/core/MemoryBlock.h"
#include "platform/dialogs/Services.h"
#include "platform/drawing/Fonts.h"
#include "platform/drawing/Picture.h"
#include "platform/media/SoundTrack.h"
#include "platform/numbers/Random.h"
#include "tools/MusicScript.h"

namespace {

using music_script::Fill;

void BM_EffectFrame(benchmark::State& state) {
  const auto effect = static_cast<int32_t>(state.range(0));
  platform::Picture picture(334, 230);
  platform::Random randy(1.0);
  platform::Color master = platform::Color::FromHex(0x0000FF), last(255, 255, 255);
  double lastPeek = 0, lastx = 1, lasty = 1, freqValue = 0;
  std::vector<int32_t> starX(101, 100), starY(101, 100);
  effects::EffectContext fx{picture.Graphics(), picture.RGBSurface(), randy, master,
                            last,               lastPeek,             lastx, lasty,
                            starX,              starY,                334,   230};
  platform::MemoryBlock block(8 + 4 * 60);
  int32_t channel = 0, band = 0, nCounter = 0;
  std::string name;
  int k = 0;
  for (auto _ : state) {
    Fill(block, k++);
    fx.g.SetForeColor(platform::RGB(0, 0, 0));
    fx.g.FillRect(0, 0, 334, 230);
    instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), true, effect,
                                     effects::EffectTable(), fx,
                                     {channel, band, nCounter, freqValue, lastPeek, name});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EffectFrame)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

void BM_PanelTick(benchmark::State& state) {
  Window1& w = Window1::Instance();
  w.freqResults = std::make_shared<platform::MemoryBlock>(8 + 4 * 60);
  w.SoundTrack = std::make_shared<platform::SoundTrack>(std::weak_ptr<platform::Movie>(), 1, 2);
  w.NowPlaying = "--- A Song With A Fairly Long Title.mp3 ---";
  w.CurrentViz = static_cast<int32_t>(state.range(0));
  w.ShowViz = true;
  w.Viz()->SetVisible(true);  // as opening an audio track does
  const std::array<platform::Canvas*, 8> canvases = {w.Viz(),     w.rpmvalue(), w.EQL(),
                                                     w.EQR(),     w.Canvas3(),  w.Canvas4(),
                                                     w.Canvas5(), w.Scroller()};
  int k = 0, painted = 0;
  for (auto _ : state) {
    Fill(*w.freqResults, k++);
    w.levels = instruments::LevelFrame::FromBlock(w.freqResults.get());
    w.XScroll -= 20;
    w.rpmtot = -1;
    w.VizualFxName.clear();
    for (platform::Canvas* c : canvases) c->update();
    QApplication::processEvents();
    painted += w.rpmtot != -1 && !w.VizualFxName.empty();
  }
  // The share of ticks whose read-out and visualizer were really painted.
  state.counters["painted"] = static_cast<double>(painted) / std::max(k, 1);
}
BENCHMARK(BM_PanelTick)->DenseRange(1, 9, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The window reads and writes its data files under HOME: keep them apart.
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::UnattendedServices unattended;
  platform::InstallServices(&unattended);
  FitFonts();  // the panel's faces as the player fits them
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
