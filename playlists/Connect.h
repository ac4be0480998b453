#pragma once
// Connecting a playlist window's control events to its handler methods.

#include <QPointer>
#include <functional>
#include <string_view>

#include "platform/Control.h"
#include "platform/Window.h"

namespace playlists {

// Stores in the control's event slot a call of the window's handler and
// records the connection. The call holds the window weakly: once the window
// is gone the event does nothing.
template <class W, class C, class Owner, class Ret, class Ctl, class... Args>
void Connect(W& window, C& control, std::function<Ret(Ctl&, Args...)> Owner::*slot,
             std::string_view event, Ret (W::*handler)(Ctl&, Args...)) {
  QPointer<W> guard(&window);
  static_cast<Owner&>(control).*slot = [guard, handler](Ctl& sender, Args... args) -> Ret {
    if (!guard) return Ret();
    return ((*guard).*handler)(sender, args...);
  };
  window.RecordConnection(control, event);
}

}  // namespace playlists
