#include "platform/controls/Canvas.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QPainter>
#include <QResizeEvent>
#include <QWindow>
#include <cstring>
#include <vector>

#include "platform/windows/PropertyStream.h"

namespace platform {

namespace {

// The smallest rectangle that holds every pixel in which two images of the
// same size and format differ; empty when they are equal.
QRect Difference(const QImage& a, const QImage& b) {
  const int w = a.width(), h = a.height();
  const size_t rowBytes = static_cast<size_t>(w) * 4;
  int top = -1, bottom = -1, left = w, right = -1;
  for (int y = 0; y < h; ++y) {
    const auto* pa = reinterpret_cast<const quint32*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const quint32*>(b.constScanLine(y));
    if (std::memcmp(pa, pb, rowBytes) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int x = 0;
    while (x < left && pa[x] == pb[x]) ++x;
    left = std::min(left, x);
    x = w - 1;
    while (x > right && pa[x] == pb[x]) --x;
    right = std::max(right, x);
  }
  if (top < 0) return {};
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The size is read once: QImage's accessors are calls the compiler cannot
// take out of the loop. Each row's pixels are combined with AND, a loop
// without branches that the compiler turns into vector instructions; a row
// is opaque when every alpha byte, and so their AND, is 0xFF.
bool EveryPixelOpaque(const QImage& image) {
  const int w = image.width(), h = image.height();
  for (int y = 0; y < h; ++y) {
    const auto* p = reinterpret_cast<const quint32*>(image.constScanLine(y));
    quint32 all = 0xFFFFFFFFu;
    for (int x = 0; x < w; ++x) all &= p[x];
    if ((all >> 24) != 0xFF) return false;
  }
  return true;
}

// Copies the pixels of `area` from one image into another of the same size.
void CopyArea(const QImage& from, QImage& to, const QRect& area) {
  const QRect r = area & from.rect();
  if (r.isEmpty()) return;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    std::memcpy(to.scanLine(y) + static_cast<size_t>(r.left()) * 4,
                from.constScanLine(y) + static_cast<size_t>(r.left()) * 4, static_cast<size_t>(r.width()) * 4);
  }
}

}  // namespace

Canvas::Canvas(QWidget* parent) : RectControl(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Canvas::~Canvas() = default;

void Canvas::EnsureImage() {
  const QSize want(std::max(width(), 1), std::max(height(), 1));
  if (!image_.isNull() && image_.size() == want) return;
  QImage next(want, QImage::Format_ARGB32_Premultiplied);
  next.fill(Qt::transparent);
  if (!image_.isNull()) {
    QPainter p(&next);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image_);
  }
  image_ = std::move(next);
  // The drawing context follows the image through resizes, keeping its pen
  // and font settings.
  if (!graphics_) graphics_ = std::make_unique<Graphics>(&image_);
}

Graphics& Canvas::GetGraphics() {
  EnsureImage();
  Post();
  return *graphics_;
}

void Canvas::PaintLater() {
  // Asked already: the paint it is due covers this one.
  if (paintDue_) return;
  paintDue_ = true;
  // Off screen there is nothing to compare: the window system asks for the
  // canvas when it shows again, and the Paint event runs then.
  if (OnScreen()) {
    Post();
  } else {
    update();
  }
}

void Canvas::Post() {
  if (posted_) return;
  posted_ = true;
  // The instruments all ask in the same tick: one queued call settles every
  // canvas that asked, in the order they asked, instead of an event each.
  static std::vector<QPointer<Canvas>> due;
  due.emplace_back(this);
  if (due.size() > 1) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        // A canvas asking again while these settle goes into a fresh list
        // and a call of its own; the storage is kept for the next tick.
        static std::vector<QPointer<Canvas>> now;
        now.swap(due);
        for (const QPointer<Canvas>& canvas : now) {
          if (canvas) canvas->Settle();
        }
        now.clear();
        if (due.empty()) due.swap(now);
      },
      Qt::QueuedConnection);
}

bool Canvas::OnScreen() const {
  const QWidget* top = window();
  const QWindow* handle = top ? top->windowHandle() : nullptr;
  return isVisible() && handle && handle->isExposed();
}

void Canvas::Settle() {
  posted_ = false;
  if (!OnScreen()) {
    // The window system asks for the canvas when it shows again; the Paint
    // event runs then.
    update();
    return;
  }
  if (paintDue_) RunPaint();
  ShowChanges();
}

void Canvas::RunPaint() {
  paintDue_ = false;
  EnsureImage();
  if (eraseBackground_) image_.fill(Qt::transparent);
  if (Paint) Paint(*this, *graphics_);
}

void Canvas::ShowChanges() {
  EnsureImage();
  QRect changed;
  if (shown_.size() != image_.size()) {
    shown_ = QImage(image_.size(), image_.format());
    changed = image_.rect();
  } else if (image_.cacheKey() == comparedKey_) {
    return;  // nothing was drawn since the images were last made equal
  } else {
    changed = Difference(image_, shown_);
  }
  comparedKey_ = image_.cacheKey();
  if (changed.isEmpty()) return;
  CopyArea(image_, shown_, changed);
  // Drawn as opaque, the canvas spares the window from drawing what lies
  // beneath it.
  setAttribute(Qt::WA_OpaquePaintEvent, EveryPixelOpaque(image_));
  showing_ |= changed;
  update(changed);
}

void Canvas::paintEvent(QPaintEvent* event) {
  // Asked for by the window system (a first showing, an uncovering, or while
  // a Paint event was pending) rather than to show what changed: the Paint
  // event runs.
  const bool painted = paintDue_ || !showing_.contains(event->rect());
  showing_ = QRect();
  if (painted) {
    RunPaint();
    // The window drew nothing beneath an opaque canvas: when the new image
    // lets something show through, draw the canvas again with it.
    const bool opaque = EveryPixelOpaque(image_);
    if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) {
      setAttribute(Qt::WA_OpaquePaintEvent, opaque);
      if (!opaque) update();
    }
  }
  // What is shown becomes what the image holds, unless the two are equal
  // already: nothing drawn since they were last compared.
  const bool record = shown_.size() == image_.size() && image_.cacheKey() != comparedKey_;
  QPainter p(this);
  // One rectangle at a time: a plain rectangular clip lets the image go to
  // the window as a straight copy.
  for (const QRect& r : event->region()) {
    p.setClipRect(r);
    p.drawImage(r.topLeft(), image_, r);
    if (record) CopyArea(image_, shown_, r);
  }
  p.end();
  if (painted) Post();
}

bool Canvas::SetProperty(const std::string& name, const PropertyValue& value) {
  if (RectControl::SetProperty(name, value)) return true;
  if (name == "EraseBackground") {
    eraseBackground_ = value.AsBool();
  } else if (name == "DoubleBuffer") {
    doubleBuffer_ = value.AsBool();
  } else if (name == "UseFocusRing") {
    useFocusRing_ = value.AsBool();
  } else if (name == "AcceptFocus") {
    acceptFocus_ = value.AsBool();
  } else if (name == "AcceptTabs") {
    acceptTabs_ = value.AsBool();
  } else {
    return false;
  }
  return true;
}

void Canvas::hideEvent(QHideEvent* event) {
  // Shown again, the canvas is asked for whole: its Paint event runs then.
  showing_ = QRect();
  QWidget::hideEvent(event);
}

void Canvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureImage();
}

}  // namespace platform
