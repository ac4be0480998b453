#pragma once
// The pressed and resting colours of a window's keys: a key paints its
// pressed colour on MouseDown, drawn at once, and takes the click; it paints
// its resting colour (or the colour its action leaves it in) at the end of
// its MouseUp, drawn at once.

#include "platform/controls/RoundRectangle.h"
#include "platform/drawing/Color.h"
#include "platform/windows/Window.h"

namespace platform {

// MouseDown of a key: the pressed colour, drawn at once; the key takes the click.
inline bool PressKey(Window& w, RoundRectangle& key, Color pressed) {
  key.SetFillColor(pressed);
  w.UpdateNow();
  return true;
}

// The end of a key's MouseUp: its resting colour, drawn at once.
inline void ReleaseKey(Window& w, RoundRectangle& key, Color resting) {
  key.SetFillColor(resting);
  w.UpdateNow();
}

}  // namespace platform
