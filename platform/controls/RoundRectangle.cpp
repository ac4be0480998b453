/*
 * Paints a bordered rectangle whose corners are rounded by an oval of OvalWidth by OvalHeight
 * pixels, set directly or by stream property.
 */
#include "platform/controls/RoundRectangle.h"

#include <QPainter>

#include "platform/controls/ShapePainting.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

RoundRectangle::RoundRectangle(QWidget* parent) : KeyShape<RoundRectangle>(parent) {}

void RoundRectangle::SetOvalWidth(int32_t v) {
  // Negative sizes are held at 0.
  ovalWidth_ = v < 0 ? 0 : v;
  update();
}

void RoundRectangle::SetOvalHeight(int32_t v) {
  ovalHeight_ = v < 0 ? 0 : v;
  update();
}

bool RoundRectangle::SetProperty(const std::string& name, const PropertyValue& value) {
  if (ShapeControl::SetProperty(name, value)) return true;
  if (name == "OvalWidth") {
    SetOvalWidth(value.AsInt());
  } else if (name == "OvalHeight") {
    SetOvalHeight(value.AsInt());
  } else {
    return false;
  }
  return true;
}

void RoundRectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF box = PrepareShapePainter(p, rect(), FillColor(), BorderColor(), BorderWidth());
  // Qt takes corner radii, so the oval's sizes are halved: an OvalWidth of 20 gives a 10-pixel
  // horizontal radius, and 0 gives square corners.
  p.drawRoundedRect(box, ovalWidth_ / 2.0, ovalHeight_ / 2.0, Qt::AbsoluteSize);
}

}  // namespace platform
