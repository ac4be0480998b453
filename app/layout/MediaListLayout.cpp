// The media list in its grey frame, the file count, the ten round keys under
// the list with their captions, the hidden list and the two timers.

#include "app/layout/Areas.h"

namespace layout::areas {

using namespace platform;
using enum platform::ControlClass;

std::vector<ControlRow> MediaListControls() {
  // A key without a FillColor is the RoundRectangle default, dark red &h800000.
  // Captions on two lines; the others are single-line. All are black, centred,
  // in the System font.
  const std::vector<PropertyEntry> twoLines{Set("Multiline", true)};

  // clang-format off
  return {
    // class         name               index     left  top width height parent
    {RoundRectangle, "RoundRectangle7", kNoIndex,  794,  43, 332, 246, "",
     {Set("FillColor", Hex(0x4C4C4C)), Set("OvalWidth", 1), Set("OvalHeight", 1)}},
    // The media list: Arial, three columns shown, rows dragged to reorder.
    {Listbox,        "ListBox2",        kNoIndex,  794,  43, 331, 245, "RoundRectangle7",
     {Set("DefaultRowHeight", 18), Set("EnableDragReorder", true), Set("UseFocusRing", false)},
     12},

    // Top row of keys.
    {RoundRectangle, "Openbtn",         kNoIndex,  797, 314,  44,  36, "",
     {Set("FillColor", Hex(0x999999))}},
    {Label,          "StaticText16",    kNoIndex,  799, 322,  39,  20, "Openbtn",
     {Set("Text", "OPEN")}, 12},
    {RoundRectangle, "PlayBtn",         kNoIndex,  845, 314,  44,  36, "",
     {Set("FillColor", Hex(0x000080))}},
    {Label,          "PlayStoptxt",     kNoIndex,  846, 323,  42,  18, "PlayBtn",
     {Set("Text", "PLAY")}, 12},
    {RoundRectangle, "StopBtn",         kNoIndex,  914, 314,  44,  36, ""},
    {Label,          "StaticText24",    kNoIndex,  914, 323,  44,  20, "StopBtn",
     {Set("Text", "STOP")}, 11},
    {RoundRectangle, "NormalPlayBtn",   kNoIndex,  962, 314,  44,  36, "",
     {Set("FillColor", Hex(0x408000))}},
    {Label,          "StaticText19",    kNoIndex,  962, 324,  44,  17, "NormalPlayBtn",
     {Set("Text", "NORM")}, 11},
    {RoundRectangle, "DeleteSelectBtn", kNoIndex, 1030, 314,  44,  36, "",
     {Set("FillColor", Hex(0xB3B3B3))}},
    {Label,          "StaticText22",    kNoIndex, 1030, 318,  44,  27, "DeleteSelectBtn",
     With(twoLines, {Set("Text", "DELETE\rSELECT")}), 11},
    {RoundRectangle, "DeleteBtn",       kNoIndex, 1078, 314,  44,  36, "",
     {Set("FillColor", Hex(0xBE5B00))}},
    {Label,          "StaticText18",    kNoIndex, 1078, 323,  43,  20, "DeleteBtn",
     {Set("Text", "DELETE")}, 11},

    // Bottom row of keys.
    {RoundRectangle, "PrevBtn",         kNoIndex,  797, 353,  44,  36, "",
     {Set("FillColor", Hex(0xD8BE00))}},
    {Label,          "StaticText23",    kNoIndex,  797, 361,  44,  20, "PrevBtn",
     {Set("Text", "PREV")}, 12},
    {RoundRectangle, "NextButn",        kNoIndex,  845, 353,  44,  36, "",
     {Set("FillColor", Hex(0x408000))}},
    {Label,          "StaticText27",    kNoIndex,  845, 361,  44,  20, "NextButn",
     {Set("Text", "NEXT")}, 12},
    {RoundRectangle, "PlaySelectedBtn", kNoIndex,  914, 353,  44,  36, "",
     {Set("FillColor", Hex(0xD8BE00))}},
    {Label,          "StaticText20",    kNoIndex,  915, 363,  42,  19, "PlaySelectedBtn",
     With(twoLines, {Set("Text", "SELECT")}), 11},
    {RoundRectangle, "RandomBtn",       kNoIndex,  962, 353,  44,  36, ""},
    {Label,          "StaticText21",    kNoIndex,  962, 362,  44,  20, "RandomBtn",
     {Set("Text", "RND")}, 11},

    // Playback tick (off until a file is opened) and colour change.
    {Timer,          "Timer1",          kNoIndex,    0,   0,   0,   0, "",
     {Set("Mode", 0), Set("Period", 100)}},
    {Timer,          "ChangeTimer",     kNoIndex,    0,   0,   0,   0, "",
     {Set("Period", 5000)}},
    // Hidden, outside the window, never filled or read.
    {Listbox,        "ListBox1",        kNoIndex, 1321, 479, 236, 127, "",
     {Set("Visible", false), Set("Enabled", false), Set("ColumnCount", 1),
      Set("TextFont", "System"), Set("Bold", true), Set("DefaultRowHeight", -1),
      Set("TabIndex", 79)},
     11},

    // The file count.
    {Rectangle,      "Rectangle9",      kNoIndex, 1066, 291,  57,  18, "", LockedTopLeft()},
    {Label,          "TotalMedia",      kNoIndex, 1065, 290,  56,  20, "",
     With(LockedTopLeft(), {Set("Text", "000000"), Set("TextFont", "Digital"),
                            Set("TextAlign", 2), Set("TextColor", Hex(0xFFFFFF))}), 17},
    {Label,          "StaticText36",    kNoIndex, 1032, 290,  36,  20, "",
     With(LockedTopLeft(), {Set("Text", "FILES"), Set("TextAlign", 0),
                            Set("TextColor", Hex(0xFFFFFF))}), 12},
  };
  // clang-format on
}

}  // namespace layout::areas
