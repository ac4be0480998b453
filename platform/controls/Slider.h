#pragma once
// A slider: a whole-number value between Minimum and Maximum, moved by the
// arrow keys (LineStep), by clicks beside the thumb (PageStep) and by
// dragging. With LiveScroll on the value follows the thumb while it is
// dragged; with it off the value changes when the thumb is let go.
//
// ValueChanged is raised each time the value changes, by the user or by code
// (also when a new range clamps it). A value given before its range (as a
// stream does: Minimum, Value, Maximum) is kept and takes effect once the
// range holds it.

#include <QSlider>
#include <functional>

#include "platform/controls/Control.h"

namespace platform {

class Slider : public RectControl {
  Q_OBJECT
 public:
  explicit Slider(QWidget* parent);
  std::string_view ClassName() const override { return "Slider"; }

  int32_t Minimum() const { return minimum_; }
  void SetMinimum(int32_t v);
  int32_t Maximum() const { return maximum_; }
  void SetMaximum(int32_t v);
  int32_t Value() const { return slider_->value(); }
  void SetValue(int32_t v);
  int32_t LineStep() const { return slider_->singleStep(); }
  void SetLineStep(int32_t v) { slider_->setSingleStep(v); }
  int32_t PageStep() const { return slider_->pageStep(); }
  void SetPageStep(int32_t v) { slider_->setPageStep(v); }
  bool LiveScroll() const { return slider_->hasTracking(); }
  void SetLiveScroll(bool on) { slider_->setTracking(on); }
  // 0 no tick marks, 1 above or left, 2 below or right, 3 both sides.
  int32_t TickStyle() const { return tickStyle_; }
  void SetTickStyle(int32_t style);

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  std::function<void(Slider&)> ValueChanged;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyRange();

  QSlider* slider_;
  int32_t minimum_ = 0, maximum_ = 100;
  // The value last asked for, applied again whenever the range changes.
  int32_t wanted_ = 0;
  // Set while code changes the range or value, so that a value clamped on
  // the way does not replace the one asked for.
  bool applying_ = false;
  int32_t tickStyle_ = 0;
};

}  // namespace platform
