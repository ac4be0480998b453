/*
 * Holds the playlist picker's design data in the same form as the editor's: a static window row
 * and a static, ordered table of control rows, both built on the first call and returned by
 * reference. The content area is a read-only text area whose text starts as a single space. Each
 * round key is followed by the label that captions it, and that label names the key as its parent.
 */
#include "playlists/layout/SelectListWindowLayout.h"

#include "app/layout/Areas.h"

namespace layout {

using namespace platform;
using enum platform::ControlClass;
using areas::LockedTopLeft;
using areas::With;

// Unlike the editor's row, this one sets only LiveResize and leaves Title, Visible and resizing
// unset.
const ControlRow& SelectListWindowRow() {
  // 877 by 399 at 0,0, with no index and no parent.
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 877, 399, "", {Set("LiveResize", true)}};
  return row;
}

const std::vector<ControlRow>& SelectListWindowControls() {
  // A local rebuilt on each call, but read only when the static table below is first initialized.
  const std::vector<PropertyEntry> heading =
      With(LockedTopLeft(), {Set("TextFont", "Arial"), Set("Bold", true), Set("TextColor", Hex(0xFFFFFF))});

  // clang-format off
  static const std::vector<ControlRow> rows{
    // class         name           index     left top width height parent
    {Listbox,        "PlayLists",   kNoIndex,  20,  42, 387, 300, "",
     With(LockedTopLeft(), {Set("Bold", true)}), 12},
    // Read only: white bold Arial on grey.
    {TextArea,       "ListData",    kNoIndex, 433,  42, 424, 300, "",
     With(LockedTopLeft(), {Set("TabIndex", 2), Set("UseFocusRing", false),
                            Set("TextColor", Hex(0xFFFFFF)), Set("BackColor", Hex(0x515151)),
                            Set("TextFont", "Arial"), Set("Bold", true), Set("Text", " "),
                            Set("ReadOnly", true)}), 12},
    {Label,          "StaticText1", kNoIndex,  23,  14, 384,  20, "",
     With(heading, {Set("TabIndex", 5), Set("Text", "Playlists")}), 14},
    {Label,          "StaticText2", kNoIndex, 436,  13, 421,  20, "",
     With(heading, {Set("TabIndex", 6), Set("Text", "Content")}), 14},

    // The round keys, each followed by its caption.
    {RoundRectangle, "Select_Btn",  kNoIndex, 363, 351,  44,  36, "",
     {Set("TabIndex", 11), Set("FillColor", Hex(0xD8BE00))}},
    {Label,          "StaticText7", kNoIndex, 365, 362,  42,  19, "Select_Btn",
     {Set("Text", "SELECT"), Set("Multiline", true)}, 11},
    {RoundRectangle, "Cancel_Btn",  kNoIndex, 813, 351,  44,  36, "",
     {Set("TabIndex", 17)}},
    {Label,          "StaticText12", kNoIndex, 814, 360,  44,  20, "Cancel_Btn",
     {Set("Text", "CANCEL")}, 11},
    {RoundRectangle, "DeleteBtn",   kNoIndex,  23, 351,  44,  36, "",
     {Set("TabIndex", 18), Set("FillColor", Hex(0xBE5B00))}},
    {Label,          "StaticText13", kNoIndex,  23, 360,  43,  20, "DeleteBtn",
     {Set("Text", "DELETE")}, 11},
  };
  // clang-format on
  return rows;
}

}  // namespace layout
