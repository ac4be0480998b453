// The cost of one visualizer frame's worth of drawing: a wipe and about 60
// primitives of the kinds the effects use, into a 334 x 230 picture; and of
// the single primitives the heaviest effects repeat.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <vector>

#include "platform/drawing/Graphics.h"
#include "platform/drawing/Picture.h"

namespace {

using platform::Color;
using platform::Picture;

constexpr int kWidth = 334;
constexpr int kHeight = 230;

// A polygon of 90 vertices on a slanted ellipse that reaches well outside the
// picture, as the polygon effects make them.
std::vector<int32_t> WidePolygon(double level) {
  std::vector<int32_t> p(181, 0);
  const double r = level * std::sqrt(level * M_PI);
  for (int d = 1; d <= 180; ++d)
    p[d] = static_cast<int32_t>(kWidth / 2 + r * std::cos(d * level));
  return p;
}

void BM_Lines(benchmark::State& state) {
  Picture pic(kWidth, kHeight);
  auto& g = pic.Graphics();
  g.SetPenWidth(static_cast<int32_t>(state.range(0)));
  g.SetPenHeight(static_cast<int32_t>(state.range(0)));
  int k = 0;
  for (auto _ : state) {
    g.SetForeColor(Color(k & 255, 100, 200));
    g.DrawLine(k % kWidth, 0, kWidth - 1 - k % kWidth, kHeight - 1);
    ++k;
  }
}
BENCHMARK(BM_Lines)->Arg(1)->Arg(5);

void BM_Frame(benchmark::State& state) {
  Picture pic(kWidth, kHeight);
  auto& g = pic.Graphics();
  auto& surf = pic.RGBSurface();
  const auto polygon = WidePolygon(37.5);
  int frame = 0;
  for (auto _ : state) {
    g.SetForeColor(Color());
    g.FillRect(0, 0, kWidth, kHeight);
    for (int band = 0; band < 60; ++band) {
      const double v = (band * 37 + frame) % 100;
      g.SetForeColor(Color(static_cast<uint8_t>(v * 2), 255, 128));
      const double cx = kWidth / 2.0, cy = kHeight / 2.0;
      switch (band % 6) {
        case 0:
          g.DrawLine(cx, cy, cx + v * 3 * std::cos(v), cy + v * 3 * std::sin(v));
          break;
        case 1:
          g.DrawOval(cx - v * 5, cy - v * 5, v * 10, v * 10);
          break;
        case 2:
          g.FillOval(v, 1, v / 100 * 90, v / 100 * 10);
          break;
        case 3:
          g.FillPolygon(polygon);
          break;
        case 4:
          g.DrawPolygon(polygon);
          break;
        case 5:
          for (int i = 0; i < 100; ++i)
            surf.SetPixel(cx + i * std::cos(v + i), cy + i * std::sin(v + i), Color(255, 0, 0));
          break;
      }
    }
    benchmark::DoNotOptimize(pic.Image().constBits());
    ++frame;
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The heaviest effects: every band wipes the picture, outlines a 90-vertex
// polygon with a 1 x 5 pen and fills it.
void BM_PolygonEffectFrame(benchmark::State& state) {
  Picture pic(kWidth, kHeight);
  auto& g = pic.Graphics();
  g.SetPenHeight(5);
  std::vector<std::vector<int32_t>> polygons;
  for (int band = 0; band < 60; ++band) polygons.push_back(WidePolygon(1 + band * 1.6));
  for (auto _ : state) {
    for (const auto& polygon : polygons) {
      g.SetForeColor(Color());
      g.FillRect(0, 0, kWidth, kHeight);
      g.SetForeColor(Color(200, 100, 50));
      g.DrawPolygon(polygon);
      g.SetForeColor(Color(50, 100, 200));
      g.FillPolygon(polygon);
    }
    benchmark::DoNotOptimize(pic.Image().constBits());
  }
}
BENCHMARK(BM_PolygonEffectFrame)->Unit(benchmark::kMicrosecond);

// A self-crossing spiral star of 75 vertices, as the rock-circle effects make
// them: the polygon effects' heaviest shape.
std::vector<int32_t> SpiralStar(double phase) {
  std::vector<int32_t> p(151, 0);
  for (int i = 1; i <= 150; ++i) {
    const double c = i;
    p[i] = static_cast<int32_t>(i % 2 == 1 ? kHeight / 2 + c * std::sin(c * phase)
                                           : kWidth / 2 + c * std::cos(c * phase));
  }
  return p;
}

// The parts of the polygon effects' work one by one: the wipe of the whole
// picture, the outline with a 1 x 5 pen and the fill, per shape.
void BM_Wipe(benchmark::State& state) {
  Picture pic(kWidth, kHeight);
  auto& g = pic.Graphics();
  g.SetForeColor(Color());
  for (auto _ : state) g.FillRect(0, 0, kWidth, kHeight);
  benchmark::DoNotOptimize(pic.Image().constBits());
}
BENCHMARK(BM_Wipe);

void BM_SpiralStarOutline(benchmark::State& state) {
  Picture pic(kWidth, kHeight);
  auto& g = pic.Graphics();
  g.SetPenHeight(5);
  int k = 0;
  std::vector<std::vector<int32_t>> stars;
  for (int i = 0; i < 16; ++i) stars.push_back(SpiralStar(1.2 + i * 0.13));
  for (auto _ : state) g.DrawPolygon(stars[k++ % 16]);
  benchmark::DoNotOptimize(pic.Image().constBits());
}
BENCHMARK(BM_SpiralStarOutline);

void BM_SpiralStarFill(benchmark::State& state) {
  Picture pic(kWidth, kHeight);
  auto& g = pic.Graphics();
  int k = 0;
  std::vector<std::vector<int32_t>> stars;
  for (int i = 0; i < 16; ++i) stars.push_back(SpiralStar(1.2 + i * 0.13));
  for (auto _ : state) g.FillPolygon(stars[k++ % 16]);
  benchmark::DoNotOptimize(pic.Image().constBits());
}
BENCHMARK(BM_SpiralStarFill);

void BM_DrawString(benchmark::State& state) {
  Picture pic(88, 38);
  auto& g = pic.Graphics();
  g.SetTextFont("Digital");
  g.SetTextSize(42);
  g.SetForeColor(Color(255, 0, 0));
  for (auto _ : state) g.DrawString("017", 13, 33);
}
BENCHMARK(BM_DrawString)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
