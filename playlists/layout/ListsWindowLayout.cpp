/*
 * Holds the playlist editor's design data: one row for the window and an ordered table of control
 * rows. Each row gives class, name, index, left, top, width, height, parent name and a property
 * list, and some rows add a trailing number. Both tables are function-local statics, built on the
 * first call and shared by reference afterwards. Property lists are composed with With(), which
 * joins the LockedTopLeft() base to extra Set() entries. Each caption label follows its round key
 * in the table and names that key as its parent.
 */
#include "playlists/layout/ListsWindowLayout.h"

#include "app/layout/Areas.h"

namespace layout {

using namespace platform;
using enum platform::ControlClass;
using areas::LockedTopLeft;
using areas::With;

// Built once under C++ static-local initialization; every caller gets the same object, which lives
// for the rest of the program.
const ControlRow& ListsWindowRow() {
  // Placed at 0,0 with no index and an empty parent name; the Title is a single space rather than
  // an empty string.
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 863, 406, "",
                              {Set("Title", " "), Set("Visible", false), Set("Resizeable", false)}};
  return row;
}

// heading and twoLines are rebuilt on every call but are read only while the static table is first
// initialized. On later calls they are built and thrown away unused, so editing them matters only
// for that first build.
const std::vector<ControlRow>& ListsWindowControls() {
  // The headings and the name label: white bold Arial.
  const std::vector<PropertyEntry> heading =
      With(LockedTopLeft(), {Set("TextFont", "Arial"), Set("Bold", true), Set("TextColor", Hex(0xFFFFFF))});
  // Used by the two captions whose text holds a "\r" break, DEL SELECT and CLEAR ALL, so each
  // shows on two lines.
  const std::vector<PropertyEntry> twoLines{Set("Multiline", true)};

  // clang-format off
  static const std::vector<ControlRow> rows{
    // class         name            index     left top width height parent
    {Listbox,        "MasterListbox", kNoIndex,  16,  52, 380, 300, "",
     LockedTopLeft(), 14},
    {Listbox,        "PlayListbox",   kNoIndex, 463,  56, 380, 300, "",
     With(LockedTopLeft(), {Set("TabIndex", 1), Set("EnableDragReorder", true)}), 14},
    {Label,          "StaticText1",   kNoIndex,  24,   7, 372,  20, "",
     With(heading, {Set("TabIndex", 4), Set("Text", "Music List")}), 14},
    {Label,          "StaticText2",   kNoIndex, 463,   7, 374,  20, "",
     With(heading, {Set("TabIndex", 5), Set("Text", "Playlist")}), 14},
    {TextField,      "playlistname",  kNoIndex, 516,  31, 327,  22, "",
     With(LockedTopLeft(), {Set("TabIndex", 10)})},
    {Label,          "StaticText3",   kNoIndex, 463,  33,  48,  20, "",
     With(heading, {Set("TabIndex", 11), Set("Text", "Name:"), Set("TextAlign", 0),
                    Set("Multiline", true)}), 14},
    // Never shown and never enabled.
    {PushButton,     "PushButton1",   kNoIndex, 186, 365,  80,  20, "",
     With(LockedTopLeft(), {Set("TabIndex", 12), Set("Caption", "Selectall"), Set("Enabled", false),
                            Set("Visible", false)})},

    // The round keys, each followed by its caption.
    {RoundRectangle, "close_btn",     kNoIndex, 741, 362,  44,  36, "",
     {Set("TabIndex", 14)}},
    {Label,          "Closetxt",      kNoIndex, 741, 371,  44,  20, "close_btn",
     {Set("Text", "CLOSE")}, 11},
    {RoundRectangle, "Delete_Btn",    kNoIndex, 521, 362,  44,  36, "",
     {Set("TabIndex", 18), Set("FillColor", Hex(0xD8BE00))}},
    {Label,          "StaticText7",   kNoIndex, 523, 365,  42,  36, "Delete_Btn",
     With(twoLines, {Set("Text", "DEL\rSELECT")}), 11},
    {RoundRectangle, "Add_Btn",       kNoIndex, 352, 358,  44,  36, "",
     {Set("TabIndex", 20), Set("FillColor", Hex(0x408000))}},
    {Label,          "StaticText9",   kNoIndex, 352, 368,  44,  17, "Add_Btn",
     {Set("Text", "ADD")}, 11},
    {RoundRectangle, "Reset_btn",     kNoIndex, 290, 358,  44,  36, "",
     {Set("TabIndex", 22), Set("FillColor", Hex(0xBE5B00))}},
    {Label,          "StaticText11",  kNoIndex, 290, 367,  43,  20, "Reset_btn",
     {Set("Text", "RESET")}, 11},
    {RoundRectangle, "Clear_btn",     kNoIndex, 463, 362,  44,  36, "",
     {Set("TabIndex", 24), Set("FillColor", Hex(0x999999))}},
    {Label,          "StaticText13",  kNoIndex, 465, 366,  39,  28, "Clear_btn",
     With(twoLines, {Set("Text", "CLEAR\rALL")}), 11},
    {RoundRectangle, "Save_btn",      kNoIndex, 799, 362,  44,  36, "",
     {Set("TabIndex", 25), Set("FillColor", Hex(0x408000))}},
    {Label,          "StaticText10",  kNoIndex, 799, 372,  44,  17, "Save_btn",
     {Set("Text", "SAVE")}, 11},
  };
  // clang-format on
  return rows;
}

}  // namespace layout
