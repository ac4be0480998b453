/*
 * Builds the About window's design as constant rows, each function building its data once in a
 * function-local static and returning a reference to it. One row describes the window and a list
 * describes its controls. The CLOSE key's rounded rectangle is listed ahead of the caption row
 * that names it as parent.
 */
#include "prefs/layout/AboutWindLayout.h"

namespace layout {

using namespace platform;
using enum platform::ControlClass;

const ControlRow& AboutWindRow() {
  // The static is built on the first call and lives until the program ends, so callers may keep
  // the reference. The four entries start the window hidden and turn off its close box, minimize
  // button and resizing.
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 707, 266, "",
                              {Set("Visible", false), Set("CloseButton", false),
                               Set("Resizeable", false), Set("MinimizeButton", false)}};
  return row;
}

// The trailing 20 on the first label fills the row field after its property list, which the other
// two rows omit.
const std::vector<ControlRow>& AboutWindControls() {
  // clang-format off
  static const std::vector<ControlRow> rows{
    // class         name              index     left top width height parent
    {Label,          "StaticText1",     kNoIndex,  10,  14, 677, 164, "",
     {Set("LockLeft", true), Set("LockTop", true),
      Set("Text", "V.O.R.N 2.4\r\r\rCopyright (C) The VORN developers. All rights reserved."),
      Set("TextAlign", 0), Set("TextColor", Hex(0xFFFFFF)), Set("Multiline", true),
      Set("TextFont", "Digital")}, 20},
    // The CLOSE key.
    {RoundRectangle, "RoundRectangle1", kNoIndex, 587, 217, 100,  31, "",
     {Set("LockLeft", true), Set("LockTop", true), Set("TabIndex", 1),
      Set("FillColor", Hex(0x2F3132)), Set("BorderColor", Hex(0x192020))}},
    {Label,          "StaticText2",     kNoIndex, 597, 217,  80,  29, "RoundRectangle1",
     {Set("LockLeft", true), Set("LockTop", true), Set("Text", "CLOSE"),
      Set("TextColor", Hex(0x8F8F8F)), Set("Transparent", true), Set("TextFont", "Digital")}},
  };
  // clang-format on
  return rows;
}

}  // namespace layout
