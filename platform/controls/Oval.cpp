/*
 * Paints the ellipse inside the box that the shared shape set-up returns, so the border stays
 * within the widget.
 */
#include "platform/controls/Oval.h"

#include <QPainter>

#include "platform/controls/ShapePainting.h"

namespace platform {

Oval::Oval(QWidget* parent) : KeyShape<Oval>(parent) {}

void Oval::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawEllipse(PrepareShapePainter(p, rect(), FillColor(), BorderColor(), BorderWidth()));
}

}  // namespace platform
