#pragma once
// The pressed and resting colours of the panel's keys: a key paints its
// pressed colour on MouseDown, drawn at once, and takes the click; it paints
// its resting colour at the end of its MouseUp.

#include "app/Window1.h"
#include "platform/RoundRectangle.h"

// MouseDown of a key: the pressed colour, drawn at once; the key takes the click.
inline bool PressKey(Window1& w, platform::RoundRectangle& key, platform::Color pressed) {
  key.SetFillColor(pressed);
  w.UpdateNow();
  return true;
}

// The end of a key's MouseUp: its resting colour, drawn at once.
inline void ReleaseKey(Window1& w, platform::RoundRectangle& key, platform::Color resting) {
  key.SetFillColor(resting);
  w.UpdateNow();
}
