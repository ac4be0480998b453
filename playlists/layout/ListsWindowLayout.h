#pragma once
// The design data of the playlist editor: its own row and its 19 controls
// in creation order.

#include <vector>

#include "platform/windows/LayoutRow.h"

namespace layout {

// 863 x 406, black, title one blank, built hidden, fixed size.
const platform::ControlRow& ListsWindowRow();
// The music list and the playlist with their headings, the name field and
// its label, the hidden "Selectall" button, and the six round keys along the
// bottom edge, each followed by its caption.
const std::vector<platform::ControlRow>& ListsWindowControls();

}  // namespace layout
