/*
 * Keeps a QImage the size of the widget. EnsureImage rebuilds it on resize and keeps the old
 * pixels. paintEvent optionally clears it, runs the Paint handler and copies it to the screen.
 * GetGraphics hands out one Graphics bound to that image and schedules a repaint.
 */
#include "platform/Canvas.h"

#include <QPainter>
#include <QResizeEvent>

#include "platform/PropertyStream.h"

namespace platform {

Canvas::Canvas(QWidget* parent) : RectControl(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

Canvas::~Canvas() = default;

void Canvas::EnsureImage() {
  // At least 1 x 1, so a zero-sized widget still gets an image and a drawing context.
  const QSize want(std::max(width(), 1), std::max(height(), 1));
  if (!image_.isNull() && image_.size() == want) return;
  QImage next(want, QImage::Format_ARGB32_Premultiplied);
  next.fill(Qt::transparent);
  if (!image_.isNull()) {
    QPainter p(&next);
    // Source mode copies the old pixels with their alpha instead of blending them over the
    // transparent fill.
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
  // Schedules a repaint so that what the caller draws next gets shown.
  update();
  return *graphics_;
}

bool Canvas::SetProperty(const std::string& name, const PropertyValue& value) {
  // Properties of the base class are handled there first; only the names it rejects reach the ones
  // below.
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
    // An unknown name returns false, so the caller can tell that it was not applied.
    return false;
  }
  return true;
}

void Canvas::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureImage();
}

void Canvas::paintEvent(QPaintEvent*) {
  EnsureImage();
  if (eraseBackground_) image_.fill(Qt::transparent);
  if (Paint) Paint(*this, *graphics_);
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

}  // namespace platform
