#pragma once
// The design data of the help window: its own row and its one control.

#include "platform/windows/LayoutRow.h"

namespace layout {

// 700 x 364, black, fixed size, title "Help".
const platform::ControlRow& HelpWinRow();
// The page viewer; the window makes it its own size when it opens.
const platform::ControlRow& HelpWinViewer();

}  // namespace layout
