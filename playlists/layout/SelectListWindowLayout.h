#pragma once
// The design data of the playlist picker: its own row and its ten controls
// in creation order.

#include <vector>

#include "platform/windows/LayoutRow.h"

namespace layout {

// 877 x 399, black, title "Untitled", shown once built, resizable.
const platform::ControlRow& SelectListWindowRow();
// The list of playlists and the content area with their headings, then the
// SELECT, CANCEL and DELETE keys, each followed by its caption.
const std::vector<platform::ControlRow>& SelectListWindowControls();

}  // namespace layout
