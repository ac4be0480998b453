#pragma once
// The design data of the preferences window: its own row and its 29
// controls in creation order (later controls lie above earlier ones).

#include <vector>

#include "platform/windows/LayoutRow.h"

namespace layout {

// 462 x 239, black, resizable with live resizing, title "Untitled".
const platform::ControlRow& PrefsWndRow();
// The slider's white bar, the readout boxes with their labels, the seven
// keys with their captions, the transparency slider and its caption.
const std::vector<platform::ControlRow>& PrefsWndControls();

}  // namespace layout
