// The paint events of the equalizers, voice columns, rpm read-out and tickers.

#include "app/Window1.h"
#include "platform/Canvas.h"
#include "platform/Format.h"
#include "platform/Graphics.h"

using platform::RGB;

namespace {

// The idle equalizer: a row of 30 short green ticks on the bottom edge.
void IdleEqualizer(platform::Graphics& g) {
  g.SetForeColor(RGB(0, 255, 0));
  for (int i = 0; i <= 29; ++i) g.FillRect(7 * i + 1, g.Height() - 1, 5, 1);
}

}  // namespace

void Window1::EQL_Paint(platform::Canvas&, platform::Graphics& g) {
  if (!SoundTrack || PressedStop) IdleEqualizer(g);
}

void Window1::EQR_Paint(platform::Canvas&, platform::Graphics& g) {
  if (!SoundTrack || PressedStop) IdleEqualizer(g);
}

void Window1::Canvas3_Paint(platform::Canvas&, platform::Graphics&) {}
void Window1::Canvas4_Paint(platform::Canvas&, platform::Graphics&) {}
void Window1::Canvas5_Paint(platform::Canvas&, platform::Graphics&) {}

void Window1::rpmvalue_Paint(platform::Canvas&, platform::Graphics& g) {
  if (!SoundTrack) return;
  if (HasStopped || PressedStop) {
    g.SetForeColor(RGB(0, 0, 0));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetTextFont("Digital");
    g.SetTextSize(42);
    g.SetForeColor(platform::Color::FromHex(0xFF0000));
    g.DrawString(platform::Format(0, "000"), 13, 33);
  }
}

void Window1::Scroller_Paint(platform::Canvas&, platform::Graphics&) {}
void Window1::miniScroller_Paint(platform::Canvas&, platform::Graphics&) {}
