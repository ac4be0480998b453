#include "effects/clouds/Traces.h"

#include <cmath>

#include "effects/clouds/CloudPrimitives.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Graphics.h"
#include "platform/numbers/Conversion.h"

namespace effects {

using clouds::BlackLine;
using clouds::JitteredLevel;
using clouds::Plot;
using clouds::RandomCmy;
using clouds::TraceFactors;
using clouds::TraceFactorsUpTo;
using clouds::Whole;

namespace {

using platform::Color;

// The values a trace works from, read once per call.
struct TraceFrame {
  int32_t w, h;
  double cx, cy;  // W / 2 and H / 2 made whole
};

TraceFrame Frame(const EffectContext& fx) {
  const int32_t w = fx.g.Width(), h = fx.g.Height();
  return {w, h, Whole(w / 2.0), Whole(h / 2.0)};
}

// The seismic trace: sin(i)^2 * sin(i) * v about row cy, column W - i for
// every `step`-th i.
void SeismicTrace(EffectContext& fx, double v, Color colour, int32_t step) {
  const TraceFrame f = Frame(fx);
  const TraceFactors* k = TraceFactorsUpTo(f.w);
  for (int32_t i = 0; i <= f.w; i += step) {
    const double d = k[i].sinSquaredSin * v;
    Plot(fx, f.w - i, f.cy - d, colour);
  }
}

// The feather: sin(i)^2 * sin(i) * v below row cy, column `shift` + i, in
// HSV(v / 100, v / 100, v / 100).
void FeatherTrace(EffectContext& fx, double v, double shift) {
  const TraceFrame f = Frame(fx);
  const Color colour = platform::HSV(v / 100, v / 100, v / 100);
  const TraceFactors* k = TraceFactorsUpTo(f.w);
  for (int32_t i = 0; i <= f.w; ++i) {
    const double d = k[i].sinSquaredSin * v;
    Plot(fx, shift + i, f.cy + d, colour);
  }
}

}  // namespace

void DrawSeismicWave(EffectContext& fx, double v) {
  SeismicTrace(fx, v, RandomCmy(fx, v, 0, 1, v), 1);
}

void DrawFeather(EffectContext& fx, double v) { FeatherTrace(fx, v, v); }

void DrawOpticTree(EffectContext& fx, double v) {
  const TraceFrame f = Frame(fx);
  const TraceFactors* k = TraceFactorsUpTo(f.h);
  for (int32_t i = 0; i <= f.h; ++i) {
    // At step 0 the saturation divides by zero; that pixel lies on column cx,
    // which the black line covers.
    const Color colour = platform::HSV(v / 100, v / (i / 100.0), 1);
    const double d = k[i].sinSquaredSin * v;
    Plot(fx, f.cx + d, v + i, colour);
  }
  BlackLine(fx.g, f.cx, 0, f.cx, f.h);
}

void DrawFountainLights(EffectContext& fx, double v) {
  const TraceFrame f = Frame(fx);
  const Color colour = RandomCmy(fx, v, 0, 1, v);
  const TraceFactors* k = TraceFactorsUpTo(f.w);
  for (int32_t i = 0; i <= f.w; ++i) {
    const double d = k[i].sinSquaredSign * v * 2;
    Plot(fx, f.w - i, (f.h - 1) - d, colour);
  }
}

void DrawRift(EffectContext& fx, double v) {
  const TraceFrame f = Frame(fx);
  const Color colour = RandomCmy(fx, v, 0, 1, v);
  // The steps run to the width, not the height: rows from H on draw nothing.
  const TraceFactors* k = TraceFactorsUpTo(f.w);
  for (int32_t i = 0; i <= f.w; ++i) {
    const double d = k[i].sinSquaredTan * v;
    Plot(fx, f.cx - d, i, colour);
  }
  BlackLine(fx.g, f.cx, 0, f.cx, f.h);
}

void DrawFire(EffectContext& fx, double v, int32_t) {
  const TraceFrame f = Frame(fx);
  const double lvl = JitteredLevel(v);
  const Color colour = platform::RGB(Whole(5.5 * lvl), Whole(3 * lvl), 0);
  const TraceFactors* k = TraceFactorsUpTo(f.w);
  for (int32_t i = 0; i <= f.w; ++i) {
    const double d = k[i].signSquaredSin * v * 2.5;
    Plot(fx, i, f.h - d, colour);
  }
}

void DrawRift2(EffectContext& fx, double v) {
  const TraceFrame f = Frame(fx);
  const Color colour = RandomCmy(fx, v, 0, 1, v);
  const TraceFactors* k = TraceFactorsUpTo(f.w);
  for (int32_t i = 0; i <= f.w; ++i) {
    const double d = k[i].sinSquaredTan * v;
    Plot(fx, i, f.cy - d, colour);
  }
  BlackLine(fx.g, 0, f.cy, f.w, f.cy);
}

void DrawSeismicWave2(EffectContext& fx, double v) {
  RandomCmy(fx, v, 0, 1, v);  // kept for later effects; the trace has its own colour
  const double lvl = JitteredLevel(v);
  SeismicTrace(fx, v, platform::RGB(Whole(255 - lvl * 2.5), Whole(255 - lvl * 2), Whole(255 - lvl * 1.07)), 2);
}

void DrawFeather2(EffectContext& fx, double v) { FeatherTrace(fx, v, std::tan(v)); }

}  // namespace effects
