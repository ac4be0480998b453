// The LED arc, the equalizer bars, the voice columns and the panel's idle
// state.

#include <algorithm>

#include "app/Globe.h"
#include "app/Window1.h"
#include "platform/Canvas.h"
#include "platform/Conversion.h"
#include "platform/Graphics.h"
#include "platform/Oval.h"
#include "platform/Slider.h"

using platform::RGB;

void Window1::PowerLED(int32_t level) {
  level = std::min(level, 33);
  for (int i = 1; i <= 33; ++i) {
    const platform::Color unlit = i <= 11 ? RGB(64, 128, 0) : i <= 22 ? RGB(255, 159, 0) : RGB(128, 0, 0);
    Oval1(i)->SetFillColor(unlit);
  }
  if (level == 0) return;
  // The tone sliders lift the arc a little: each full slider adds 2.55 lamps.
  const double reach = level + BassSlider()->Value() / 100.0 + TrebSlider()->Value() / 100.0;
  for (int i = 1; i <= 33 && i <= reach; ++i) {
    const platform::Color lit = i <= 11 ? RGB(0, 255, 0) : i <= 22 ? RGB(255, 255, 0) : RGB(255, 0, 0);
    Oval1(i)->SetFillColor(lit);
  }
}

void Window1::VEQ(platform::Graphics& g, int32_t value, int32_t band) {
  const int32_t x = 7 * band + 1;
  const int32_t h = g.Height();
  g.SetForeColor(RGB(0, 0, 0));
  g.FillRect(x, 0, 5, h);
  g.SetForeColor(RGB(0, 0, 255));
  g.FillRect(x, h - value, 5, value);
  g.SetForeColor(RGB(0, 255, 0));
  g.FillRect(x, h - value - 1, 5, 1);
}

namespace {

// One voice column: a pair of segments `c` pixels above and below the middle,
// where c grows in steps of 11 pixels with the level, up to `top`.
void VoiceColumn(platform::Graphics& g, double level, int32_t top) {
  if (level == 0) {
    g.SetForeColor(RGB(0, 0, 0));
    g.FillRect(0, 0, g.Width(), g.Height());
    return;
  }
  const int32_t m = g.Height() / 2;
  const int32_t k = level > top ? top : platform::Int32Or(level, 0);
  const int32_t c = 11 * (k / 4);
  g.SetForeColor(RGB(0, 0, 0));
  g.FillRect(0, m - c, 15, 10);
  g.FillRect(0, m + c, 15, 10);
  g.SetForeColor(GLOBE::VoiceColor);
  g.FillRect(0, m - c, 15, 10);
  g.FillRect(0, m + c, 15, 10);
}

}  // namespace

void Window1::verticalLeft(platform::Graphics& g, double level, int32_t) { VoiceColumn(g, level, 19); }
void Window1::verticalRight(platform::Graphics& g, double level, int32_t) { VoiceColumn(g, level, 19); }
void Window1::center(platform::Graphics& g, double level, int32_t) { VoiceColumn(g, level, 20); }

void Window1::ZeroOut(platform::Graphics& g) {
  PowerLED(0);
  center(g, 0, 0);
  verticalLeft(g, 0, 0);
  verticalRight(g, 0, 0);
  for (int32_t b = 29; b >= 0; --b) VEQ(EQR()->GetGraphics(), 0, b);
  for (int32_t b = 29; b >= 0; --b) VEQ(EQL()->GetGraphics(), 0, b);
}
