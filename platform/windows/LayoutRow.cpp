/*
 * Lists, for each control class, the entries of its property stream in a fixed order with default
 * values, and turns a layout row into that entry list. The table functions build the lists,
 * MakeInfo adds the name order and whether Index and InitialParent occur, and Info builds all of
 * them once and keeps them. RowEntries walks a class's slots in order, taking a value from the
 * row's columns where ColumnValue gives one and the default otherwise, then lays the row's own
 * named values over them after checking each. Any mismatch throws std::invalid_argument through
 * Reject, so EncodeRow encodes nothing for a bad row.
 */
#include "platform/windows/LayoutRow.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace platform {

namespace {

// One entry of a class's stream with its default value.
struct Slot {
  // Points at a string literal from the table functions, so the views in each class's order list
  // stay valid for the whole run.
  std::string_view name;
  PropertyValue value;

  Slot(std::string_view n, int32_t v) : name(n), value(PropertyValue::Int(v)) {}
  Slot(std::string_view n, bool v) : name(n), value(PropertyValue::Bool(v)) {}
  Slot(std::string_view n, Color v) : name(n), value(PropertyValue::Col(v)) {}
  // A string literal would otherwise go to the bool overload through pointer-to-bool conversion,
  // which gives Bool entries where text is meant.
  Slot(std::string_view n, const char* v) : name(n), value(PropertyValue::Str(v)) {}
};

using ClassTable = std::vector<Slot>;

// The shared head of most control streams: name, array index and rectangle,
// then the four edge locks.
ClassTable Head() {
  // Index defaults to kNoIndex, the only index RowEntries accepts for classes without an Index
  // entry.
  return {{"Name", ""},          {"Index", kNoIndex},  {"Left", 0},
          {"Top", 0},            {"Width", 0},         {"Height", 0},
          {"LockLeft", false},   {"LockTop", false},   {"LockRight", false},
          {"LockBottom", false}};
}

// Takes the head by value and appends the class's own slots after it, so the stream keeps the
// head's order first.
ClassTable Concat(ClassTable a, std::initializer_list<Slot> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

ClassTable WindowTable() {
  // Windows have no Name, Index, Left, Top or InitialParent here, so ColumnValue feeds only Width
  // and Height, and a window row with an index or a parent is rejected.
  return {{"Placement", 0},        {"Width", 0},
          {"Height", 0},           {"MinWidth", 64},
          {"MinHeight", 64},       {"MaxWidth", 32000},
          {"MaxHeight", 32000},    {"Frame", 8},
          {"Composite", true},     {"HasBackColor", true},
          {"BackColor", Hex(0)},   {"Title", "Untitled"},
          {"Visible", true},       {"FullScreen", false},
          {"MenuBarVisible", true}, {"CloseButton", true},
          {"Resizeable", true},    {"LiveResize", false},
          {"MaximizeButton", false}, {"MinimizeButton", true},
          {"MacProcID", 0}};
}

ClassTable LabelTable() {
  // Labels write TabPanelIndex before TabIndex, as most controls do; the names and order here are
  // what the encoded stream carries.
  return Concat(Head(), {{"TabPanelIndex", 0},     {"TabIndex", 0},        {"Text", ""},
                         {"TextAlign", 1},         {"TextColor", Hex(0)},  {"Multiline", false},
                         {"Enabled", true},        {"Visible", true},      {"Selectable", false},
                         {"Transparent", false},   {"HelpTag", ""},        {"AutoDeactivate", true},
                         {"TextFont", "System"},   {"Bold", false},        {"Italic", false},
                         {"Underline", false},     {"DataSource", ""},     {"DataField", ""},
                         {"InitialParent", ""}});
}

// Rounded rectangles, ovals and rectangles share this start; unlike the other
// controls they write TabIndex before TabPanelIndex.
ClassTable ShapeHead() {
  return Concat(Head(), {{"TabIndex", 0},
                         {"TabPanelIndex", 0},
                         {"Visible", true},
                         {"HelpTag", ""},
                         {"AutoDeactivate", true},
                         {"Enabled", true}});
}

ClassTable RoundRectangleTable() {
  // Shapes differ only after ShapeHead: rounded rectangles add a corner width and height of 16 to
  // the fill and border entries.
  return Concat(ShapeHead(), {{"FillColor", Hex(0x800000)},
                              {"BorderWidth", 1},
                              {"BorderColor", Hex(0x666666)},
                              {"OvalWidth", 16},
                              {"OvalHeight", 16},
                              {"InitialParent", ""}});
}

ClassTable OvalTable() {
  return Concat(ShapeHead(), {{"FillColor", Hex(0xFFFFFF)},
                              {"BorderWidth", 1},
                              {"BorderColor", Hex(0x000000)},
                              {"InitialParent", ""}});
}

ClassTable RectangleTable() {
  // Rectangles give two edge colours in place of a single BorderColor.
  return Concat(ShapeHead(), {{"FillColor", Hex(0x000000)},
                              {"BorderWidth", 1},
                              {"TopLeftColor", Hex(0x4C4C4C)},
                              {"BottomRightColor", Hex(0x4C4C4C)},
                              {"InitialParent", ""}});
}

ClassTable CanvasTable() {
  return Concat(Head(), {{"TabPanelIndex", 0},    {"TabIndex", 0},           {"TabStop", true},
                         {"Visible", true},       {"HelpTag", ""},           {"AutoDeactivate", true},
                         {"Enabled", true},       {"UseFocusRing", true},    {"AcceptFocus", false},
                         {"AcceptTabs", false},   {"DoubleBuffer", false},   {"EraseBackground", true},
                         {"InitialParent", ""}});
}

ClassTable ListboxTable() {
  // RowEntries matches names exactly, so values must use the spellings written here,
  // ScrollbarHorizontal beside ScrollBarVertical included.
  return Concat(Head(), {{"TabPanelIndex", 0},          {"TabIndex", 0},
                         {"TabStop", true},             {"Visible", true},
                         {"HelpTag", ""},               {"AutoDeactivate", true},
                         {"Enabled", true},             {"Border", true},
                         {"ColumnCount", 3},            {"ColumnWidths", ""},
                         {"HasHeading", false},         {"UseFocusRing", true},
                         {"InitialValue", ""},          {"HeadingIndex", -1},
                         {"ScrollbarHorizontal", false}, {"ScrollBarVertical", true},
                         {"GridLinesHorizontal", 0},    {"GridLinesVertical", 0},
                         {"DefaultRowHeight", 20},      {"_ScrollWidth", -1},
                         {"TextFont", "Arial"},         {"Bold", false},
                         {"Italic", false},             {"Underline", false},
                         {"Hierarchical", false},       {"EnableDrag", false},
                         {"EnableDragReorder", false},  {"RequiresSelection", false},
                         {"SelectionType", 0},          {"ColumnsResizable", false},
                         {"AutoHideScrollbars", true},  {"DataSource", ""},
                         {"DataField", ""},             {"InitialParent", ""}});
}

ClassTable MoviePlayerTable() {
  return Concat(Head(), {{"TabPanelIndex", 0},    {"TabIndex", 0},      {"TabStop", true},
                         {"AutoResize", false},   {"Border", false},    {"Speaker", false},
                         {"HasStep", false},      {"Visible", true},    {"HelpTag", ""},
                         {"AutoDeactivate", true}, {"PlayerType", 1},   {"Controller", 2},
                         {"AutoPlay", false},     {"Looping", false},   {"Palindrome", false},
                         {"InitialParent", ""}});
}

ClassTable SliderTable() {
  return Concat(Head(), {{"TabPanelIndex", 0}, {"TabIndex", 0},       {"TabStop", true},
                         {"Enabled", true},    {"Visible", true},     {"HelpTag", ""},
                         {"AutoDeactivate", true}, {"Minimum", -255}, {"Value", 0},
                         {"Maximum", 255},     {"LineStep", 1},       {"PageStep", 20},
                         {"LiveScroll", true}, {"TickStyle", 0},      {"InitialParent", ""}});
}

ClassTable PushButtonTable() {
  return Concat(Head(), {{"TabPanelIndex", 0}, {"TabIndex", 0},       {"TabStop", true},
                         {"Caption", ""},      {"Default", false},    {"Cancel", false},
                         {"Enabled", true},    {"Visible", true},     {"HelpTag", ""},
                         {"AutoDeactivate", true}, {"ButtonStyle", 0}, {"TextFont", "System"},
                         {"Bold", false},      {"Italic", false},     {"Underline", false},
                         {"InitialParent", ""}});
}

ClassTable TextFieldTable() {
  // The TextField and TextArea tables end without InitialParent, so a row of either class with a
  // parent is rejected before any entry is built.
  return Concat(Head(), {{"TabPanelIndex", 0},     {"TabIndex", 0},          {"TabStop", true},
                         {"Border", true},         {"Password", false},      {"UseFocusRing", true},
                         {"TextColor", Hex(0)},    {"BackColor", Hex(0xFFFFFF)}, {"Enabled", true},
                         {"Format", ""},           {"Visible", true},        {"HelpTag", ""},
                         {"AutoDeactivate", true}, {"TextFont", "System"},   {"Bold", false},
                         {"Italic", false},        {"Underline", false},     {"CueText", ""},
                         {"Text", ""},             {"Mask", ""},             {"ReadOnly", false},
                         {"LimitText", 0},         {"AcceptTabs", false},    {"Alignment", 0},
                         {"DataSource", ""},       {"DataField", ""}});
}

ClassTable TextAreaTable() {
  return Concat(Head(), {{"TabPanelIndex", 0},          {"TabIndex", 0},
                         {"TabStop", true},             {"Border", true},
                         {"Multiline", true},           {"ScrollbarHorizontal", false},
                         {"ScrollbarVertical", true},   {"Styled", true},
                         {"UseFocusRing", true},        {"TextColor", Hex(0)},
                         {"BackColor", Hex(0xFFFFFF)},  {"Enabled", true},
                         {"Format", ""},                {"Visible", true},
                         {"HelpTag", ""},               {"AutoDeactivate", true},
                         {"HideSelection", true},       {"TextFont", "System"},
                         {"Bold", false},               {"Italic", false},
                         {"Underline", false},          {"Text", ""},
                         {"Mask", ""},                  {"ReadOnly", false},
                         {"LimitText", 0},              {"AcceptTabs", false},
                         {"Alignment", 0},              {"DataSource", ""},
                         {"DataField", ""}});
}

// The viewer's stream starts with TabStop and puts InitialParent in the middle.
ClassTable HTMLViewerTable() {
  // Head's entries are written out here in place because TabStop must come before them.
  return {{"TabStop", true},      {"Name", ""},           {"Index", kNoIndex},
          {"Left", 0},            {"Top", 0},             {"Width", 0},
          {"Height", 0},          {"LockLeft", false},    {"LockTop", false},
          {"LockRight", false},   {"LockBottom", false},  {"TabPanelIndex", 0},
          {"InitialParent", ""},  {"TabIndex", 0},        {"Visible", true},
          {"HelpTag", ""},        {"AutoDeactivate", true}, {"Enabled", true}};
}

// A timer has neither Index nor InitialParent and no column feeds it, so only row.values can
// change Mode or Period.
ClassTable TimerTable() { return {{"Mode", 2}, {"Period", 1000}}; }

// Sized as Timer's value plus one; Info indexes its array by each class's value, so the tables
// there are listed in the enum's order.
constexpr size_t kClassCount = static_cast<size_t>(ControlClass::Timer) + 1;

struct ClassInfo {
  ClassTable slots;
  // The slot names in stream order, kept apart for EntryOrder.
  std::vector<std::string_view> order;
  // Whether the stream has Index and InitialParent entries; RowEntries checks these before
  // building anything.
  bool hasIndex = false;
  bool hasParent = false;
};

ClassInfo MakeInfo(ClassTable slots) {
  ClassInfo info;
  for (const Slot& s : slots) {
    info.order.push_back(s.name);
    if (s.name == "Index") info.hasIndex = true;
    if (s.name == "InitialParent") info.hasParent = true;
  }
  info.slots = std::move(slots);
  return info;
}

const ClassInfo& Info(ControlClass cls) {
  // Built on the first call and kept for the run; at() throws std::out_of_range for a class value
  // beyond the array.
  static const std::array<ClassInfo, kClassCount> infos{
      MakeInfo(WindowTable()),      MakeInfo(LabelTable()),       MakeInfo(RoundRectangleTable()),
      MakeInfo(OvalTable()),        MakeInfo(RectangleTable()),   MakeInfo(CanvasTable()),
      MakeInfo(ListboxTable()),     MakeInfo(MoviePlayerTable()), MakeInfo(SliderTable()),
      MakeInfo(PushButtonTable()),  MakeInfo(TextFieldTable()),   MakeInfo(TextAreaTable()),
      MakeInfo(HTMLViewerTable()),  MakeInfo(TimerTable())};
  return infos.at(static_cast<size_t>(cls));
}

[[noreturn]] void Reject(const ControlRow& row, const std::string& what) {
  // The message names the class and the row, e.g. a Label named Title gives: layout row Label
  // "Title": followed by the reason.
  throw std::invalid_argument("layout row " + std::string(ClassName(row.cls)) + " \"" + row.name +
                              "\": " + what);
}

// The value that one of the row's columns gives an entry, or nullopt when no
// column of this class feeds that entry.
std::optional<PropertyValue> ColumnValue(const ControlRow& row, std::string_view entry) {
  // Timers take nothing from the columns, not even Width or Height.
  if (row.cls == ControlClass::Timer) return std::nullopt;
  if (entry == "Width") return PropertyValue::Int(row.width);
  if (entry == "Height") return PropertyValue::Int(row.height);
  // Windows take only their size from the columns.
  if (row.cls == ControlClass::Window) return std::nullopt;
  if (entry == "Name") return PropertyValue::Str(row.name);
  if (entry == "Index") return PropertyValue::Int(row.index);
  if (entry == "Left") return PropertyValue::Int(row.left);
  if (entry == "Top") return PropertyValue::Int(row.top);
  // Given for any other class, even one without an InitialParent slot; RowEntries asks only for
  // its slots' names, but the override check still uses this answer.
  if (entry == "InitialParent") return PropertyValue::Str(row.parent);
  return std::nullopt;
}

}  // namespace

std::string_view ClassName(ControlClass cls) {
  switch (cls) {
    case ControlClass::Window: return "Window";
    case ControlClass::Label: return "Label";
    case ControlClass::RoundRectangle: return "RoundRectangle";
    case ControlClass::Oval: return "Oval";
    case ControlClass::Rectangle: return "Rectangle";
    case ControlClass::Canvas: return "Canvas";
    case ControlClass::Listbox: return "Listbox";
    case ControlClass::MoviePlayer: return "MoviePlayer";
    case ControlClass::Slider: return "Slider";
    case ControlClass::PushButton: return "PushButton";
    case ControlClass::TextField: return "TextField";
    case ControlClass::TextArea: return "TextArea";
    case ControlClass::HTMLViewer: return "HTMLViewer";
    case ControlClass::Timer: return "Timer";
  }
  // Reached only for a value outside the named enumerators.
  return "?";
}

// The vector belongs to the kept class table, so the reference stays valid after the call.
const std::vector<std::string_view>& EntryOrder(ControlClass cls) { return Info(cls).order; }

std::vector<PropertyEntry> RowEntries(const ControlRow& row) {
  const ClassInfo& info = Info(row.cls);
  // A row whose index is anything but kNoIndex needs a class with an Index entry; Window and Timer
  // have none.
  if (!info.hasIndex && row.index != kNoIndex)
    Reject(row, "the class's stream has no Index entry");
  if (!info.hasParent && !row.parent.empty())
    Reject(row, "the class's stream has no InitialParent entry");

  std::vector<PropertyEntry> entries;
  entries.reserve(info.slots.size());
  // One entry per slot in table order, the column value winning over the default; e.g. a Label at
  // Left 10 gets Int(10) in the Left position.
  for (const Slot& slot : info.slots) {
    std::optional<PropertyValue> column = ColumnValue(row, slot.name);
    entries.push_back(PropertyEntry{std::string(slot.name), column ? *column : slot.value});
  }

  // Each given value is checked in turn, and any of these throws: it is fed by a column, it
  // repeats an earlier name, the class has no such entry, or its kind is wrong. For a TextField, a
  // value named InitialParent is reported as given by the columns, since ColumnValue answers for
  // it.
  for (size_t i = 0; i < row.values.size(); ++i) {
    const PropertyEntry& given = row.values[i];
    if (ColumnValue(row, given.name))
      Reject(row, "\"" + given.name + "\" is given by the row's columns");
    // A quadratic scan of the earlier values; the second occurrence of a name is the one reported.
    for (size_t j = 0; j < i; ++j)
      if (row.values[j].name == given.name)
        Reject(row, "\"" + given.name + "\" is given twice");
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const PropertyEntry& e) {
      return e.name == given.name;
    });
    if (it == entries.end()) Reject(row, "the class has no entry \"" + given.name + "\"");
    // The kind must equal that of the default, e.g. Text given as Int(3) on a Label fails with the
    // two kinds' letters.
    if (it->value.kind() != given.value.kind())
      Reject(row, "\"" + given.name + "\" takes kind " + KindLetter(it->value.kind()) +
                      ", not " + KindLetter(given.value.kind()));
    // Replaced in place, so the stream order follows the class table whatever the order of
    // row.values.
    it->value = given.value;
  }
  return entries;
}

// Any rejection throws before EncodeStream is called.
std::string EncodeRow(const ControlRow& row) { return EncodeStream(RowEntries(row)); }

std::string MemberOf(std::string_view arrayName, int32_t index) {
  // Joins the name and the index with $, e.g. MemberOf("Key", 3) is "Key$3"; a negative index
  // keeps its sign.
  return std::string(arrayName) + "$" + std::to_string(index);
}

}  // namespace platform
