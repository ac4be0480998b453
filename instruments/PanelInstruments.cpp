// The LED arc, the equalizer columns, the voice columns and the panel reset.

#include <string_view>

#include "app/Globe.h"
#include "app/Window1.h"
#include "effects/EffectTable.h"
#include "instruments/PanelRules.h"
#include "instruments/WindowEffects.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Oval.h"
#include "platform/controls/Slider.h"
#include "platform/drawing/Graphics.h"

using platform::Color;
using platform::RGB;

namespace {

// Lamps 1 to 11 are green, 12 to 22 yellow, 23 to 33 red.
Color LampColour(int32_t lamp, bool lit) {
  if (lamp <= 11) return lit ? RGB(0, 255, 0) : RGB(64, 128, 0);
  if (lamp <= 22) return lit ? RGB(255, 255, 0) : RGB(255, 159, 0);
  return lit ? RGB(255, 0, 0) : RGB(128, 0, 0);
}

// One step of a voice column: blank the column when `blank`, else light the
// pair of segments of the level's index around the middle.
void VoiceStep(platform::Graphics& g, double level, int32_t cap, bool blank) {
  if (blank) {
    g.SetForeColor(RGB(0, 0, 0));
    g.FillRect(0, 0, g.Width(), g.Height());
    return;
  }
  const auto k = instruments::VoiceSegment(level, cap);
  if (!k) return;  // a level without a whole value draws nothing
  const double m = g.Height() / 2;
  g.SetForeColor(GLOBE::VoiceColor);
  g.FillRect(0, m - 11.0 * *k, 15, 10);
  g.FillRect(0, m + 11.0 * *k, 15, 10);
}

}  // namespace

void Window1::PowerLED(int32_t level) {
  const int32_t lit =
      instruments::LitLamps(level, instruments::ToneTrim(BassSlider()->Value(), TrebSlider()->Value()));
  // Each lamp gets its final colour once; an unchanged lamp is not touched,
  // so a steady arc costs no repaint.
  for (int32_t i = instruments::kLamps; i >= 1; --i) {
    platform::Oval* lamp = Oval1(i);
    const Color c = LampColour(i, i <= lit);
    if (lamp && lamp->FillColor() != c) lamp->SetFillColor(c);
  }
}

void Window1::VEQ(platform::Graphics& g, int32_t value, int32_t band) {
  // In doubles: a 32-bit value or band cannot wrap here.
  const double x = 7.0 * band + 1;
  const double h = g.Height();
  g.SetForeColor(RGB(0, 0, 0));
  g.FillRect(x, 0, 5, h);
  g.SetForeColor(RGB(0, 0, 255));
  g.FillRect(x, h - value, 5, value);
  g.SetForeColor(RGB(0, 255, 0));
  g.FillRect(x, h - value - 1, 5, 1);
}

void Window1::verticalLeft(platform::Graphics& g, double level, int32_t) {
  VoiceStep(g, level, 19, level == 0);
}

void Window1::verticalRight(platform::Graphics& g, double level, int32_t) {
  VoiceStep(g, level, 19, level == 0);
}

void Window1::center(platform::Graphics& g, double level, int32_t) {
  VoiceStep(g, level, 20, level <= 0);
}

void Window1::ZeroOut(platform::Graphics& g) {
  PowerLED(0);
  center(g, 0, 0);
  verticalLeft(g, 0, 0);
  verticalRight(g, 0, 0);
  platform::Graphics& right = EQR()->GetGraphics();
  platform::Graphics& left = EQL()->GetGraphics();
  for (int32_t n = 29; n >= 0; --n) {
    VEQ(right, 0, n);
    VEQ(left, 0, n);
  }

  // The current effect's idle picture, drawn at level 0 on g by the effects
  // whose entry asks for it, with the band counter's value after the loop
  // above; a stereo effect draws it for the left and then the right side.
  auto fx = instruments::EffectContextOf(*this, Viz(), g);
  if (!fx) return;
  const effects::EffectEntry* entry = effects::FindEffect(effects::EffectTable(), CurrentViz);
  if (!entry || !entry->drawsAtReset) return;
  const auto drawIdle = [&](std::string_view side) {
    int32_t band = -1;
    effects::RunEffect(*entry, *fx, 0, band, side);
  };
  if (entry->stereo) {
    drawIdle("left");
    drawIdle("right");
  } else {
    drawIdle("");
  }
}
