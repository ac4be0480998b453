#pragma once
// A filled ellipse with a border: the LEDs of the arc and the compact-mode key.

#include "platform/controls/ShapeControl.h"

namespace platform {

class Oval : public KeyShape<Oval> {
  Q_OBJECT
 public:
  explicit Oval(QWidget* parent);
  std::string_view ClassName() const override { return "Oval"; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
