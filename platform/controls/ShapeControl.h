#pragma once
// The base of the drawn shapes (Rectangle, RoundRectangle, Oval): a fill
// colour, a border, and the key-style mouse handling of the class library.
// A MouseDown handler that returns true takes the click, and that control
// then gets the MouseUp wherever the mouse is released.

#include <QPointer>
#include <functional>

#include "platform/controls/Control.h"
#include "platform/drawing/Color.h"

namespace platform {

class ShapeControl : public RectControl {
  Q_OBJECT
 public:
  explicit ShapeControl(QWidget* parent);

  Color FillColor() const { return fill_; }
  void SetFillColor(Color c);
  int32_t BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int32_t w);
  Color BorderColor() const { return border_; }
  void SetBorderColor(Color c);

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  // Raises the mouse events as a press and release at (x, y) would; used by
  // tests and by keyboard equivalents. Returns whether MouseDown took it.
  bool Press(int x, int y);
  void Release(int x, int y);

 protected:
  virtual bool OnMouseDown(int x, int y) = 0;
  virtual void OnMouseUp(int x, int y) = 0;
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Color fill_;
  Color border_;
  int32_t borderWidth_ = 0;
  bool tracking_ = false;
};

// The events a key-like shape raises; each handler gets the shape first.
template <class Self>
struct KeyEvents {
  std::function<bool(Self&, int32_t, int32_t)> MouseDown;
  std::function<void(Self&, int32_t, int32_t)> MouseUp;
  std::function<void(Self&)> MouseEnter;
  std::function<void(Self&)> MouseExit;
  std::function<void(Self&)> Open;
};

// Shape classes derive from this to get typed events dispatched to them.
template <class Self>
class KeyShape : public ShapeControl, public KeyEvents<Self> {
 public:
  using ShapeControl::ShapeControl;
  void RaiseOpen() override {
    if (this->Open) this->Open(static_cast<Self&>(*this));
  }

 protected:
  bool OnMouseDown(int x, int y) override {
    return this->MouseDown && this->MouseDown(static_cast<Self&>(*this), x, y);
  }
  void OnMouseUp(int x, int y) override {
    if (this->MouseUp) this->MouseUp(static_cast<Self&>(*this), x, y);
  }
  void OnMouseEnter() override {
    if (this->MouseEnter) this->MouseEnter(static_cast<Self&>(*this));
  }
  void OnMouseExit() override {
    if (this->MouseExit) this->MouseExit(static_cast<Self&>(*this));
  }
};

}  // namespace platform
