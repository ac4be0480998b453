#pragma once
// A filled rectangle with rounded corners and a border: the panels, lamps and
// keys of the panel.

#include "platform/controls/ShapeControl.h"

namespace platform {

class RoundRectangle : public KeyShape<RoundRectangle> {
  Q_OBJECT
 public:
  explicit RoundRectangle(QWidget* parent);
  std::string_view ClassName() const override { return "RoundRectangle"; }

  // Width and height of the corner oval.
  int32_t OvalWidth() const { return ovalWidth_; }
  int32_t OvalHeight() const { return ovalHeight_; }
  void SetOvalWidth(int32_t v);
  void SetOvalHeight(int32_t v);

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int32_t ovalWidth_ = 0;
  int32_t ovalHeight_ = 0;
};

}  // namespace platform
