#include "app/layout/MainWindowLayout.h"

namespace layout {

using namespace platform;
using enum platform::ControlClass;

const ControlRow& MainWindowRow() {
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 1480, 410, "",
                              {Set("MaxWidth", 1480), Set("MaxHeight", 410), Set("Frame", 0),
                               Set("Title", " "), Set("Visible", true)}};
  return row;
}

const std::vector<ControlRow>& MainWindowControls() {
  static const std::vector<ControlRow> rows{
      // clang-format off
      //  class   name            index     left  top  width height parent
      {Oval,  "ConvertBtn",   kNoIndex, 128, 368, 40, 40, "",
       {Set("FillColor", Hex(0x808080)), Set("BorderColor", Hex(0x666666))}},
      {Label, "StaticText26", kNoIndex, 136, 375, 26, 25, "ConvertBtn",
       {Set("Text", "C"), Set("TextAlign", 0)}, 30},
      {Timer, "Timer1",       kNoIndex, 0, 0, 0, 0, "", {Set("Mode", 0), Set("Period", 100)}},
      {Timer, "ChangeTimer",  kNoIndex, 0, 0, 0, 0, "", {Set("Mode", 2), Set("Period", 5000)}},
      // clang-format on
  };
  return rows;
}

}  // namespace layout
