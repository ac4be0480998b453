/*
 * Design rows for the delete confirmation window. Each table is built on the first call and then
 * returned by reference for the rest of the run.
 */
#include "library/layout/AskWindLayout.h"

namespace layout {

using namespace platform;
using enum platform::ControlClass;

const ControlRow& AskWindRow() {
  // Fields in order: class, name, index, left, top, width, height, parent, then the property
  // settings.
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 356, 106, "",
                              {Set("Composite", false), Set("BackColor", Hex(0x4C4C4C)),
                               Set("CloseButton", false), Set("Resizeable", false),
                               Set("MinimizeButton", false)}};
  return row;
}

// The caption labels name NoBtn and Yesbtn as their parents and repeat the keys' left and width
// (79/44 and 222/44), so each caption lines up with its key.
const std::vector<ControlRow>& AskWindControls() {
  // clang-format off
  static const std::vector<ControlRow> rows{
    // class         name           index     left top width height parent
    {Label,          "StaticText1", kNoIndex,   2,  27, 347,  26, "",
     {Set("Text", "Are you sure you want me to delete ?"), Set("TextColor", Hex(0xFFFFFF))}, 12},
    {RoundRectangle, "NoBtn",       kNoIndex,  79,  55,  44,  36, "",
     {Set("FillColor", Hex(0x9B0000))}},
    {Label,          "StaticText2", kNoIndex,  79,  63,  44,  20, "NoBtn",
     {Set("Text", "CANCEL")}, 11},
    {RoundRectangle, "Yesbtn",      kNoIndex, 222,  55,  44,  36, "",
     {Set("FillColor", Hex(0x006F00))}},
    {Label,          "StaticText3", kNoIndex, 222,  64,  44,  20, "Yesbtn",
     {Set("Text", "YES")}, 11},
  };
  // clang-format on
  return rows;
}

}  // namespace layout
