#pragma once
// Connecting a playlist window's control events to its handler methods.

#include <QPointer>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Control.h"
#include "platform/Listbox.h"
#include "platform/RoundRectangle.h"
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

// A round key's MouseUp and then its MouseDown.
template <class W>
void ConnectKey(W& window, platform::Control& control,
                void (W::*up)(platform::RoundRectangle&, int32_t, int32_t),
                bool (W::*down)(platform::RoundRectangle&, int32_t, int32_t)) {
  auto& key = dynamic_cast<platform::RoundRectangle&>(control);
  Connect(window, key, &platform::RoundRectangle::MouseUp, "MouseUp", up);
  Connect(window, key, &platform::RoundRectangle::MouseDown, "MouseDown", down);
}

// A list's CellBackgroundPaint and then its CellTextPaint.
template <class W>
void ConnectCellPaint(W& window, platform::Listbox& list,
                      bool (W::*background)(platform::Listbox&, platform::Graphics&, int32_t, int32_t),
                      bool (W::*text)(platform::Listbox&, platform::Graphics&, int32_t, int32_t, int32_t,
                                      int32_t)) {
  Connect(window, list, &platform::Listbox::CellBackgroundPaint, "CellBackgroundPaint", background);
  Connect(window, list, &platform::Listbox::CellTextPaint, "CellTextPaint", text);
}

}  // namespace playlists
