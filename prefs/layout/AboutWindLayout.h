#pragma once
// The design data of the About window: its own row and its three controls
// in creation order.

#include <vector>

#include "platform/windows/LayoutRow.h"

namespace layout {

// 707 x 266, black, built hidden, fixed size, without close box or buttons.
const platform::ControlRow& AboutWindRow();
// The name text, the CLOSE key and its caption.
const std::vector<platform::ControlRow>& AboutWindControls();

}  // namespace layout
