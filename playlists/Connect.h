#pragma once
// Connecting a playlist window's control events to its handler methods.

#include <cstdint>

#include "platform/controls/Control.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/windows/ConnectEvent.h"
#include "platform/windows/Window.h"

namespace playlists {

using platform::Connect;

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
