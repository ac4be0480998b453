#include "platform/controls/Slider.h"

#include <algorithm>

#include "platform/windows/PropertyStream.h"

namespace platform {

namespace {

// Raises a flag for the life of a scope and then puts back what it was,
// also when a handler throws.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = before_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
  bool before_;
};

}  // namespace

Slider::Slider(QWidget* parent) : RectControl(parent), slider_(new QSlider(Qt::Horizontal, this)) {
  slider_->setRange(minimum_, maximum_);
  FillWith(slider_);
  connect(slider_, &QSlider::valueChanged, this, [this](int v) {
    if (!applying_) wanted_ = v;
    if (ValueChanged) ValueChanged(*this);
  });
}

void Slider::SetMinimum(int32_t v) {
  minimum_ = v;
  ApplyRange();
}

void Slider::SetMaximum(int32_t v) {
  maximum_ = v;
  ApplyRange();
}

void Slider::ApplyRange() {
  // QSlider keeps maximum >= minimum; a pair given the wrong way round while
  // a stream is half applied is sorted out when the other end arrives.
  FlagScope scope(applying_);
  slider_->setRange(minimum_, std::max(minimum_, maximum_));
  slider_->setValue(wanted_);
}

void Slider::SetValue(int32_t v) {
  wanted_ = v;
  FlagScope scope(applying_);
  slider_->setValue(v);
}

void Slider::SetTickStyle(int32_t style) {
  tickStyle_ = style;
  static constexpr QSlider::TickPosition kPositions[] = {
      QSlider::NoTicks, QSlider::TicksAbove, QSlider::TicksBelow, QSlider::TicksBothSides};
  slider_->setTickPosition(style >= 0 && style <= 3 ? kPositions[style] : QSlider::NoTicks);
}

void Slider::resizeEvent(QResizeEvent* event) {
  RectControl::resizeEvent(event);
  // A slider taller than it is wide stands upright.
  slider_->setOrientation(height() > width() ? Qt::Vertical : Qt::Horizontal);
}

bool Slider::SetProperty(const std::string& name, const PropertyValue& value) {
  if (RectControl::SetProperty(name, value)) return true;
  if (name == "Minimum") {
    SetMinimum(value.AsInt());
  } else if (name == "Maximum") {
    SetMaximum(value.AsInt());
  } else if (name == "Value") {
    SetValue(value.AsInt());
  } else if (name == "LineStep") {
    SetLineStep(value.AsInt());
  } else if (name == "PageStep") {
    SetPageStep(value.AsInt());
  } else if (name == "LiveScroll") {
    SetLiveScroll(value.AsBool());
  } else if (name == "TickStyle") {
    SetTickStyle(value.AsInt());
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
