#pragma once
// A window's timer: Mode 0 off, 1 one shot, 2 repeating; Period in
// milliseconds. Its Action event runs on the event loop.

#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/controls/Control.h"

namespace platform {

class Timer : public QObject, public Control {
  Q_OBJECT
 public:
  static constexpr int32_t kModeOff = 0;
  static constexpr int32_t kModeSingle = 1;
  static constexpr int32_t kModeMultiple = 2;

  explicit Timer(QObject* parent);
  std::string_view ClassName() const override { return "Timer"; }

  int32_t Mode() const { return mode_; }
  // Switching a timer on starts its period afresh; setting the mode it
  // already has leaves a running period alone.
  void SetMode(int32_t mode);
  int32_t Period() const { return period_; }
  void SetPeriod(int32_t ms);
  // Restarts the current period.
  void Reset();
  bool Running() const { return qtimer_.isActive(); }

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  std::function<void(Timer&)> Action;

  // Raises Action as the timer would (tests drive timers through this).
  void Fire();

 private:
  void Apply();

  QTimer qtimer_;
  int32_t mode_ = kModeOff;
  int32_t period_ = 1000;
};

}  // namespace platform
