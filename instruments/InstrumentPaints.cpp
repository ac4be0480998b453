// The paint events of the equalizers, the voice columns, the rpm read-out
// and the tickers. Each reads the frame the last tick handed over; none keeps
// anything between frames.

#include <QRectF>
#include <QString>
#include <string>
#include <vector>

#include "app/Window1.h"
#include "instruments/FrameReading.h"
#include "instruments/PanelRules.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Slider.h"
#include "platform/drawing/Graphics.h"
#include "platform/numbers/Format.h"

using platform::Color;
using platform::RGB;

namespace {

// The idle equalizer: a row of 30 short green ticks on the bottom edge.
void IdleEqualizer(platform::Graphics& g) {
  for (int i = 0; i <= 29; ++i) {
    g.SetForeColor(RGB(0, 255, 0));
    g.FillRect(7 * i + 1, g.Height() - 1, 5, 1);
  }
}

// One equalizer: the bars of channel 0 (`left`) or of every other channel.
void PaintEqualizer(Window1& w, platform::Graphics& g, bool left) {
  if (w.Minimized()) return;
  if (!w.SoundTrack || w.PressedStop) {
    IdleEqualizer(g);
    return;
  }
  instruments::ReadEqualizer(w.levels, left, w, [&](int32_t value, int32_t band) { w.VEQ(g, value, band); });
}

// One voice column: each channel's running level sum, rounded, drives the
// column's step routine once per band.
void PaintVoiceColumn(Window1& w, platform::Graphics& g,
                      void (Window1::*step)(platform::Graphics&, double, int32_t)) {
  if (w.Minimized() || !w.SoundTrack) return;
  instruments::ReadVoiceColumn(w.levels, w, [&](double level, int32_t band) { (w.*step)(g, level, band); });
}

// The read-out's digits in red on black, their baseline from (13, 33).
void DrawReadOut(platform::Graphics& g, const std::string& digits) {
  g.SetForeColor(RGB(0, 0, 0));
  g.FillRect(0, 0, 82, 45);
  g.SetTextFont("Digital");
  g.SetTextSize(42);
  g.SetForeColor(Color::FromHex(0xFF0000));
  g.DrawString(digits, 13, 33);
}

// Whether what the digits set of the canvas lies within the box that each
// redraw fills black first.
bool ReadOutInsideItsBox(platform::Graphics& g, const std::string& digits) {
  g.SetTextFont("Digital");
  g.SetTextSize(42);
  g.SetForeColor(Color::FromHex(0xFF0000));
  const QRectF ink = g.TextInk(digits, 13, 33) & QRectF(0, 0, g.Width(), g.Height());
  return ink.isEmpty() || QRectF(0, 0, 82, 45).contains(ink);
}

// One ticker: the title in capitals from (x, YScroll), sent back to the
// right edge once it has gone more than `margin` pixels past the left.
void PaintTicker(Window1& w, platform::Canvas& canvas, platform::Graphics& g, int32_t shift,
                 int32_t margin) {
  if (w.Minimized() || !w.SoundTrack) return;
  g.SetTextFont("Digital");
  g.SetTextSize(17);
  g.SetForeColor(Color::FromHex(0x66FFFF));
  // The title in capitals, made again only when the title changes.
  static std::string title, caps;
  if (caps.empty() || title != w.NowPlaying) {
    title = w.NowPlaying;
    caps = QString::fromStdString(title).toUpper().toStdString();
  }
  g.DrawString(caps, static_cast<double>(w.XScroll) + shift, w.YScroll);
  // The wrap measures the title as stored, not in capitals.
  const double width = g.StringWidth(w.NowPlaying);
  if (w.XScroll < -width - margin) w.XScroll = canvas.Width();
}

}  // namespace

void Window1::EQL_Paint(platform::Canvas&, platform::Graphics& g) { PaintEqualizer(*this, g, true); }

void Window1::EQR_Paint(platform::Canvas&, platform::Graphics& g) { PaintEqualizer(*this, g, false); }

void Window1::Canvas3_Paint(platform::Canvas&, platform::Graphics& g) {
  PaintVoiceColumn(*this, g, &Window1::verticalLeft);
}

void Window1::Canvas4_Paint(platform::Canvas&, platform::Graphics& g) {
  PaintVoiceColumn(*this, g, &Window1::verticalRight);
}

void Window1::Canvas5_Paint(platform::Canvas&, platform::Graphics& g) {
  PaintVoiceColumn(*this, g, &Window1::center);
}

void Window1::rpmvalue_Paint(platform::Canvas&, platform::Graphics& g) {
  if (Minimized() || !SoundTrack) return;
  const double trim = instruments::ToneTrim(BassSlider()->Value(), TrebSlider()->Value());
  const instruments::RpmReading reading = instruments::ReadRpm(levels, *this, trim, Convertable);
  // The read-out is redrawn after every band. A redraw with the same digits
  // as the one before it sets exactly the same pixels, so it is left out;
  // so is one whose digits lie wholly within the box that the next redraw
  // fills, as nothing of it stays.
  const std::vector<std::string>& readOuts = reading.readOuts;
  for (size_t i = 0; i + 1 < readOuts.size(); ++i) {
    if (!ReadOutInsideItsBox(g, readOuts[i])) DrawReadOut(g, readOuts[i]);
  }
  // The arc is set once per channel; only the last setting can be seen, so
  // only that one is made, and lamps that merely flicker within a paint ask
  // for no repaint.
  if (reading.arc) PowerLED(*reading.arc);
  if (!readOuts.empty()) DrawReadOut(g, readOuts.back());
  if (HasStopped || PressedStop) {
    g.SetForeColor(RGB(0, 0, 0));
    g.FillRect(0, 0, g.Width(), g.Height());
    g.SetTextFont("Digital");
    g.SetTextSize(42);
    g.SetForeColor(Color::FromHex(0xFF0000));
    g.DrawString(platform::Format(0, "000"), 13, 33);
  }
}

void Window1::Scroller_Paint(platform::Canvas& canvas, platform::Graphics& g) {
  PaintTicker(*this, canvas, g, 0, 50);
}

void Window1::miniScroller_Paint(platform::Canvas& canvas, platform::Graphics& g) {
  PaintTicker(*this, canvas, g, 50, 80);
}
