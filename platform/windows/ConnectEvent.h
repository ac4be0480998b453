#pragma once
// Connects a control event to a window's handler method: stores in the
// control's event slot a call of the handler and records the connection with
// the window. The call holds the window weakly, so an event that arrives
// after the window is gone does nothing.

#include <QPointer>
#include <functional>
#include <string_view>

#include "platform/controls/Control.h"

namespace platform {

template <class Win, class Owner, class Ret, class Ctl, class... Args>
void Connect(Win& window, Control& control, std::function<Ret(Ctl&, Args...)> Owner::*slot,
             std::string_view event, Ret (Win::*handler)(Ctl&, Args...)) {
  QPointer<Win> guard(&window);
  dynamic_cast<Owner&>(control).*slot = [guard, handler](Ctl& sender, Args... args) -> Ret {
    if (!guard) return Ret();
    return ((*guard).*handler)(sender, args...);
  };
  window.RecordConnection(control, event);
}

}  // namespace platform
