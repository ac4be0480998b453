#include "platform/controls/Rectangle.h"

#include <QPainter>
#include <algorithm>

#include "platform/controls/ShapePainting.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

// Its fill and border cover every pixel.
Rectangle::Rectangle(QWidget* parent) : KeyShape<Rectangle>(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Rectangle::SetTopLeftColor(Color c) {
  topLeft_ = c;
  update();
}

void Rectangle::SetBottomRightColor(Color c) {
  bottomRight_ = c;
  update();
}

bool Rectangle::SetProperty(const std::string& name, const PropertyValue& value) {
  if (ShapeControl::SetProperty(name, value)) return true;
  if (name == "TopLeftColor") {
    SetTopLeftColor(value.AsColor());
  } else if (name == "BottomRightColor") {
    SetBottomRightColor(value.AsColor());
  } else {
    return false;
  }
  return true;
}

void Rectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  const int w = width(), h = height();
  p.fillRect(0, 0, w, h, ToQColor(FillColor()));
  const int b = std::min({BorderWidth(), w / 2, h / 2});
  if (b <= 0) return;
  // Top and left edges in one colour, bottom and right in the other: the
  // bevel that makes a frame look raised or sunken.
  p.fillRect(0, 0, w, b, ToQColor(topLeft_));
  p.fillRect(0, 0, b, h, ToQColor(topLeft_));
  p.fillRect(0, h - b, w, b, ToQColor(bottomRight_));
  p.fillRect(w - b, 0, b, h, ToQColor(bottomRight_));
}

}  // namespace platform
