#pragma once
// The main window's design data: its own stream and one row per control in
// creation order (which is also the stacking order).

#include <vector>

#include "platform/windows/LayoutRow.h"

namespace layout {

// The main window's own row: 1480 x 410, black, title one blank.
const platform::ControlRow& MainWindowRow();
// Every control of the main window, in creation order.
const std::vector<platform::ControlRow>& MainWindowControls();

}  // namespace layout
