/*
 * Holds the fill colour, border colour and border width shared by the drawn shapes, repainting on
 * each change, and turns left-button presses and releases into the OnMouseDown/OnMouseUp pair.
 * tracking_ records whether the last MouseDown took the press; only then does a release reach
 * OnMouseUp, and only once. Press and Release drive the same pair from code without a mouse event.
 */
#include "platform/controls/ShapeControl.h"

#include <QMouseEvent>

#include "platform/windows/PropertyStream.h"

namespace platform {

ShapeControl::ShapeControl(QWidget* parent) : RectControl(parent) {}

void ShapeControl::SetFillColor(Color c) {
  // The same colour again changes nothing on screen.
  if (c == fill_) return;
  fill_ = c;
  update();
}

void ShapeControl::SetBorderWidth(int32_t w) {
  // A negative width is held at 0, which paints no border.
  borderWidth_ = w < 0 ? 0 : w;
  update();
}

void ShapeControl::SetBorderColor(Color c) {
  border_ = c;
  update();
}

bool ShapeControl::SetProperty(const std::string& name, const PropertyValue& value) {
  if (RectControl::SetProperty(name, value)) return true;
  if (name == "FillColor") {
    SetFillColor(value.AsColor());
  } else if (name == "BorderWidth") {
    SetBorderWidth(value.AsInt());
  } else if (name == "BorderColor") {
    SetBorderColor(value.AsColor());
  } else {
    return false;
  }
  return true;
}

bool ShapeControl::Press(int x, int y) {
  tracking_ = OnMouseDown(x, y);
  return tracking_;
}

void ShapeControl::Release(int x, int y) {
  // A release with no taken press, or a second release, is dropped.
  if (!tracking_) return;
  tracking_ = false;
  OnMouseUp(x, y);
}

void ShapeControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  const QPoint p = event->position().toPoint();
  // The handler may close the window; keep the event decision on our side.
  QPointer<ShapeControl> self(this);
  const bool taken = OnMouseDown(p.x(), p.y());
  // self is null when the handler destroyed this control, so tracking_ must not be touched.
  if (!self) return;
  tracking_ = taken;
  if (taken)
    event->accept();
  else
    event->ignore();
}

void ShapeControl::mouseReleaseEvent(QMouseEvent* event) {
  // Other buttons, and releases after an untaken press, are passed on to the parent.
  if (event->button() != Qt::LeftButton || !tracking_) {
    event->ignore();
    return;
  }
  // Cleared before the handler runs, so a Release called from inside it finds no press.
  tracking_ = false;
  const QPoint p = event->position().toPoint();
  OnMouseUp(p.x(), p.y());
}

void ShapeControl::enterEvent(QEnterEvent* event) {
  OnMouseEnter();
  // The handler runs first, then QWidget's default handling.
  QWidget::enterEvent(event);
}

void ShapeControl::leaveEvent(QEvent* event) {
  OnMouseExit();
  QWidget::leaveEvent(event);
}

}  // namespace platform
