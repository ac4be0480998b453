// Compact mode: the "C" key, minimising and restoring narrow the window to its
// voice box panel (297 x 410) and widen it back to the full panel
// (1480 x 410). Every change of size slides the window to its new bounds
// while the top edge and the horizontal centre stay in place.

#include <QEventLoop>
#include <QGuiApplication>
#include <QPropertyAnimation>

#include "app/Window1.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Oval.h"
#include "platform/numbers/Conversion.h"

namespace {

constexpr int32_t kCompactWidth = 297;
constexpr int32_t kFullWidth = 1480;
constexpr int32_t kHeight = 410;
constexpr int32_t kAnchorTopCentre = 4;
constexpr int kSlideMilliseconds = 180;

// Half a step of a centred anchor: the half of the change is worked out in
// double precision and converted to a whole pixel (toward zero) before it is
// applied. An odd change then moves the edge by the same whole number of
// pixels on the way there and on the way back, so a round trip ends where it
// began.
int32_t HalfStep(int32_t value, int32_t delta, int sign) {
  return value + sign * platform::Int32Or(delta / 2.0, 0);
}

}  // namespace

bool Window1::ConvertBtn_MouseDown(platform::Oval& key, int32_t, int32_t) {
  key.SetFillColor(platform::Color::FromHex(0xFFFFFF));
  UpdateNow();
  return true;
}

void Window1::ConvertBtn_MouseUp(platform::Oval& key, int32_t, int32_t) {
  // The window's width decides, not the mode flag: a window dragged to the
  // compact width by hand goes back to full width.
  if (Width() == kCompactWidth) {
    SmoothResize(Instance(), kFullWidth, kHeight, kAnchorTopCentre);
    SetWidth(Width() + 1);
    ZeroOut(Viz()->GetGraphics());
    miniScroller()->SetVisible(false);
    Convertable = false;
  } else {
    SmoothResize(Instance(), kCompactWidth, kHeight, kAnchorTopCentre);
    miniScroller()->SetVisible(true);
    Convertable = true;
    if (PressedStop) miniScroller()->SetVisible(false);
  }
  key.SetFillColor(platform::Color::FromHex(0x808080));
}

// A minimised window is out of sight, so it keeps its size: resizing a window
// that the window manager has just iconified makes X window managers map it
// again. The window therefore comes back at the size and place it had.
void Window1::Event_Minimize() { miniScroller()->SetVisible(true); }

void Window1::Event_Restore() {
  if (!Convertable) {
    if (Width() != kFullWidth) SmoothResize(Instance(), kFullWidth, kHeight, kAnchorTopCentre);
    miniScroller()->SetVisible(false);
  }
  ZeroOut(Viz()->GetGraphics());
}

void Window1::SmoothResize(platform::Window& w, int32_t newWidth, int32_t newHeight,
                           int32_t anchor) {
  int32_t t = w.Top();
  int32_t l = w.Left();
  const int32_t dW = newWidth - w.Width();
  const int32_t dH = newHeight - w.Height();
  switch (anchor) {
    case 0: break;                                   // top edge, left edge
    case 1: l -= dW; break;                          // top edge, right edge
    case 2: t -= dH; break;                          // bottom edge, left edge
    case 3: t -= dH; l -= dW; break;                 // bottom edge, right edge
    case 4: l = HalfStep(l, dW, -1); break;          // top edge, horizontal centre
    case 5: t = HalfStep(t, dH, -1); break;          // left edge, vertical centre
    case 6: t -= dH; l = HalfStep(l, dW, -1); break; // bottom edge, horizontal centre
    case 7: t = HalfStep(t, dH, -1); l -= dW; break; // right edge, vertical centre
    default: break;
  }
  const QRect target(l, t, std::max(newWidth, 0), std::max(newHeight, 0));
  const bool animate = anchor >= 0 && anchor <= 7 && w.isVisible() && !w.isMinimized() &&
                       QGuiApplication::platformName() != QLatin1String("offscreen");
  if (animate) {
    // Slide the frame to its new bounds; user input waits until it is there.
    const int chrome = w.geometry().height() - w.Height();
    QPropertyAnimation slide(&w, "geometry");
    slide.setDuration(kSlideMilliseconds);
    slide.setStartValue(w.geometry());
    slide.setEndValue(QRect(target.x(), target.y() - chrome, target.width(), target.height() + chrome));
    QEventLoop wait;
    QObject::connect(&slide, &QPropertyAnimation::finished, &wait, &QEventLoop::quit);
    slide.start();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (anchor >= 0 && anchor <= 7)
    w.SetBounds(target);
  else
    w.SetContentSize(newWidth, newHeight);
  w.Refresh();
}
