#pragma once
// Layout rows: one line of a window's layout table per control (or for the
// window itself), in creation order. A row gives the control's class, name,
// array index, rectangle and parent as columns, plus the few entries where it
// differs from its class's defaults; EncodeRow turns it into the control's
// full property stream, every entry of the class in the class's fixed order.
//
//   using enum platform::ControlClass;
//   const platform::ControlRow kRows[] = {
//     {RoundRectangle, "VoiceboxLED", 1, 7, 35, 67, 39, "RoundRectangle5",
//      {Set("FillColor", Hex(0xFF9F00)), Set("BorderColor", Hex(0x333333)),
//       Set("OvalWidth", 32), Set("OvalHeight", 32)}},
//     {Label, "StaticText1", kNoIndex, 17, 43, 46, 27, MemberOf("VoiceboxLED", 1),
//      {Set("Text", "PRIMARY\rSYSTEMS"), Set("Bold", true), Set("Multiline", true)}, 9},
//     {Timer, "Timer1", kNoIndex, 0, 0, 0, 0, "", {Set("Mode", 0), Set("Period", 100)}},
//   };
//
// Columns. `name`, `index`, `left`, `top`, `width`, `height` and `parent`
// feed the entries Name, Index, Left, Top, Width, Height and InitialParent
// where the class has them; `values` may not name those entries again.
// A Window row uses only width and height (its stream has no name or
// position); a Timer row uses only the name, for registration (its stream is
// Mode and Period). `textSize` is not part of any stream: the code that
// creates the control sets it before applying the stream (0: none given,
// the font's default size).
//
// Defaults, where a row gives no value:
//
//   every class that has the entry
//     Index -2147483648 (kNoIndex: in no array)   InitialParent "" (the window)
//     LockLeft, LockTop, LockRight, LockBottom false
//     TabPanelIndex 0   TabIndex 0   TabStop true   HelpTag ""
//     Visible true   Enabled true   AutoDeactivate true
//     TextFont "System"   Bold, Italic, Underline false   DataSource, DataField ""
//   Window       Placement 0, MinWidth 64, MinHeight 64, MaxWidth 32000,
//                MaxHeight 32000, Frame 8, Composite true, HasBackColor true,
//                BackColor &h000000, Title "Untitled", FullScreen false,
//                MenuBarVisible true, CloseButton true, Resizeable true,
//                LiveResize false, MaximizeButton false, MinimizeButton true,
//                MacProcID 0
//   Label        Text "", TextAlign 1 (centred), TextColor &h000000,
//                Multiline false, Selectable false, Transparent false
//   RoundRectangle  FillColor &h800000, BorderWidth 1, BorderColor &h666666,
//                OvalWidth 16, OvalHeight 16
//   Oval         FillColor &hFFFFFF, BorderWidth 1, BorderColor &h000000
//   Rectangle    FillColor &h000000, BorderWidth 1, TopLeftColor &h4C4C4C,
//                BottomRightColor &h4C4C4C
//   Canvas       UseFocusRing true, AcceptFocus false, AcceptTabs false,
//                DoubleBuffer false, EraseBackground true
//   Listbox      Border true, ColumnCount 3, ColumnWidths "", HasHeading false,
//                UseFocusRing true, InitialValue "", HeadingIndex -1,
//                ScrollbarHorizontal false, ScrollBarVertical true,
//                GridLinesHorizontal 0, GridLinesVertical 0,
//                DefaultRowHeight 20, _ScrollWidth -1, TextFont "Arial",
//                Hierarchical false, EnableDrag false, EnableDragReorder false,
//                RequiresSelection false, SelectionType 0,
//                ColumnsResizable false, AutoHideScrollbars true
//   MoviePlayer  AutoResize false, Border false, Speaker false, HasStep false,
//                PlayerType 1, Controller 2, AutoPlay false, Looping false,
//                Palindrome false
//   Slider       Minimum -255, Value 0, Maximum 255, LineStep 1, PageStep 20,
//                LiveScroll true, TickStyle 0
//   PushButton   Caption "", Default false, Cancel false, ButtonStyle 0
//   TextField    Border true, Password false, UseFocusRing true,
//                TextColor &h000000, BackColor &hFFFFFF, Format "",
//                CueText "", Text "", Mask "", ReadOnly false, LimitText 0,
//                AcceptTabs false, Alignment 0
//   TextArea     Border true, Multiline true, ScrollbarHorizontal false,
//                ScrollbarVertical true, Styled true, UseFocusRing true,
//                TextColor &h000000, BackColor &hFFFFFF, Format "",
//                HideSelection true, Text "", Mask "", ReadOnly false,
//                LimitText 0, AcceptTabs false, Alignment 0
//   HTMLViewer   (only the entries shared by every control)
//   Timer        Mode 2 (repeating), Period 1000
//
// Each class's defaults are what most of its controls in the design data
// have, except Visible and Enabled, which default to true for every class so
// that a hidden or disabled control always says so in its row.

#include "platform/drawing/Color.h"
#include "platform/windows/PropertyStream.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The Index of a control that is in no control array.
inline constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();

enum class ControlClass {
  Window,
  Label,
  RoundRectangle,
  Oval,
  Rectangle,
  Canvas,
  Listbox,
  MoviePlayer,
  Slider,
  PushButton,
  TextField,
  TextArea,
  HTMLViewer,
  Timer
};

// The class's name as the design data spells it ("RoundRectangle").
std::string_view ClassName(ControlClass cls);

struct ControlRow {
  ControlClass cls;
  std::string name;
  int32_t index = kNoIndex;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string parent = {};                 // InitialParent: "" for the window itself
  std::vector<PropertyEntry> values = {};  // entries that differ from the defaults
  float textSize = 0;                      // set by code before the stream; 0: none
};

// The class's entry names in stream order.
const std::vector<std::string_view>& EntryOrder(ControlClass cls);

// The row's full stream. Throws std::invalid_argument for an override that
// the class does not have, that has the wrong kind, that is given twice or
// that repeats a column, and for an index or parent on a class whose stream
// has no Index or InitialParent.
std::string EncodeRow(const ControlRow& row);

// The full entry list that EncodeRow writes, before encoding.
std::vector<PropertyEntry> RowEntries(const ControlRow& row);

// Helpers that keep rows short.
inline PropertyEntry Set(std::string name, int32_t v) { return {std::move(name), PropertyValue::Int(v)}; }
inline PropertyEntry Set(std::string name, bool v) { return {std::move(name), PropertyValue::Bool(v)}; }
inline PropertyEntry Set(std::string name, Color v) { return {std::move(name), PropertyValue::Col(v)}; }
inline PropertyEntry Set(std::string name, std::string v) {
  return {std::move(name), PropertyValue::Str(std::move(v))};
}
// Without this overload a string literal would pick the bool one.
inline PropertyEntry Set(std::string name, const char* v) { return Set(std::move(name), std::string(v)); }

// A colour written &hRRGGBB in the design tables.
constexpr Color Hex(uint32_t rgb) { return Color::FromHex(rgb); }

// The InitialParent of a control that lies on a member of an array: "name$index".
std::string MemberOf(std::string_view arrayName, int32_t index);

}  // namespace platform
