#pragma once
// The 1-pixel frame, colour &h555555, that the side windows (preferences,
// About, the playlist editor and picker) draw along the edges of their
// content area. Each draws it from its Paint event, so it lies beneath every
// control and follows the window's size on every repaint.

#include "platform/drawing/Graphics.h"
#include "platform/windows/Window.h"

inline void DrawGreyFrame(const platform::Window& window, platform::Graphics& g) {
  g.SetForeColor(platform::Color::FromHex(0x555555));
  g.DrawRect(0, 0, window.Width(), window.Height());
}
