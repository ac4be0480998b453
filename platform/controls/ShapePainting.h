#pragma once
// Shared set-up for painting a filled, bordered shape inside a widget's
// rectangle with antialiasing off: the border lies inside the rectangle.

#include <QPainter>
#include <QRectF>

#include "platform/drawing/Color.h"

namespace platform {

inline QColor ToQColor(Color c) { return QColor(c.red, c.green, c.blue); }

// Sets the brush and pen and returns the box to draw so that a border of
// `borderWidth` pixels stays inside `area`.
inline QRectF PrepareShapePainter(QPainter& p, const QRect& area, Color fill, Color border,
                                  int borderWidth) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(ToQColor(fill));
  if (borderWidth <= 0) {
    p.setPen(Qt::NoPen);
    return QRectF(area);
  }
  QPen pen(ToQColor(border));
  pen.setWidth(borderWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  const double inset = borderWidth / 2.0;
  return QRectF(area).adjusted(inset, inset, -inset, -inset);
}

}  // namespace platform
