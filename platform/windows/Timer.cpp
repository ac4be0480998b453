/*
 * A QTimer driven by Mode and Period: SetMode and Reset go through Apply, which stops it for Mode
 * 0 or starts a one-shot or repeating period; Fire turns a one-shot timer off before raising
 * Action.
 */
#include "platform/windows/Timer.h"

#include "platform/windows/PropertyStream.h"

namespace platform {

Timer::Timer(QObject* parent) : QObject(parent) {
  qtimer_.setTimerType(Qt::PreciseTimer);
  connect(&qtimer_, &QTimer::timeout, this, &Timer::Fire);
}

void Timer::SetMode(int32_t mode) {
  // Once a one-shot timer has fired, mode_ is off, so SetMode(1) starts it again instead of
  // returning here.
  if (mode == mode_ && (mode == kModeOff || qtimer_.isActive())) return;
  mode_ = mode;
  Apply();
}

void Timer::SetPeriod(int32_t ms) {
  // A period below 1, such as 0 or -5, becomes 1 ms.
  period_ = ms < 1 ? 1 : ms;
  if (qtimer_.isActive()) qtimer_.setInterval(period_);
}

void Timer::Reset() { Apply(); }

void Timer::Apply() {
  if (mode_ == kModeOff) {
    qtimer_.stop();
    return;
  }
  qtimer_.setSingleShot(mode_ == kModeSingle);
  qtimer_.start(period_);
}

void Timer::Fire() {
  if (mode_ == kModeSingle) mode_ = kModeOff;
  if (Action) Action(*this);
}

bool Timer::SetProperty(const std::string& name, const PropertyValue& value) {
  if (Control::SetProperty(name, value)) return true;
  if (name == "Mode") {
    SetMode(value.AsInt());
  } else if (name == "Period") {
    SetPeriod(value.AsInt());
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
