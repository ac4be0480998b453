#pragma once
// The design data of the delete confirmation window: its own row and its
// five controls in creation order.

#include <vector>

#include "platform/windows/LayoutRow.h"

namespace layout {

// 356 x 106, grey &h4C4C4C, no close box, fixed size, title "Untitled".
const platform::ControlRow& AskWindRow();
// The question, the CANCEL key with its caption, the YES key with its caption.
const std::vector<platform::ControlRow>& AskWindControls();

}  // namespace layout
