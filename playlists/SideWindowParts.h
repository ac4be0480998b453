#pragma once
// What the two playlist windows share: the colours of their keys, the
// striped rows of their lists, and telling the user about a problem (spoken
// while the voice is on, shown in the main window's caution alert).

#include <cstdint>
#include <string>

#include "app/Globe.h"
#include "app/Vorn.h"
#include "app/MainWindow.h"
#include "platform/drawing/Graphics.h"
#include "platform/windows/KeyPress.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/windows/Window.h"

namespace playlists {

using platform::PressKey;
using platform::ReleaseKey;

// A cell's background: &h444444 on even rows, &h545454 on odd ones.
inline void PaintStripe(platform::Graphics& g, int32_t row) {
  g.SetForeColor(platform::Color::FromHex(row % 2 == 0 ? 0x444444 : 0x545454));
  g.FillRect(0, 0, g.Width(), g.Height());
}

// A cell's text colour: white.
inline void PaintWhiteText(platform::Graphics& g) { g.SetForeColor(platform::Color::FromHex(0xFFFFFF)); }

inline void SayIfVoiceOn(const std::string& text) {
  if (GLOBE::VoiceOn) VORN::Say(text);
}

inline void Alert(const std::string& text) { mainwindow::AlertMessage(text); }

}  // namespace playlists
