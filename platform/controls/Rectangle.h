#pragma once
// A filled rectangle whose top and left edges and bottom and right edges have
// their own border colours: the recessed frames of the panel.

#include "platform/controls/ShapeControl.h"

namespace platform {

class Rectangle : public KeyShape<Rectangle> {
  Q_OBJECT
 public:
  explicit Rectangle(QWidget* parent);
  std::string_view ClassName() const override { return "Rectangle"; }

  Color TopLeftColor() const { return topLeft_; }
  Color BottomRightColor() const { return bottomRight_; }
  void SetTopLeftColor(Color c);
  void SetBottomRightColor(Color c);

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Color topLeft_;
  Color bottomRight_;
};

}  // namespace platform
