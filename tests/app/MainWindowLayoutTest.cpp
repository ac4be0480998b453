// The main window's design data, checked as data: every row encodes to a
// stream that reads back, the rows match the recorded design line by line,
// and the creation order stacks every control above the one it lies on.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/layout/Areas.h"
#include "app/layout/MainWindowLayout.h"
#include "platform/windows/LayoutRow.h"
#include "platform/windows/PropertyStream.h"

namespace {

using namespace platform;
using layout::MainWindowControls;

// Entries that every control of the main window has alike; the dump leaves
// them out and EveryControlSharesTheCommonValues checks them.
const std::map<std::string, PropertyValue>& CommonValues() {
  // The map is built once, on the first call. The dump skips these names, and the common-values
  // test compares every row's entries against them.
  static const std::map<std::string, PropertyValue> values{
      {"HelpTag", PropertyValue::Str("")},     {"AutoDeactivate", PropertyValue::Bool(true)},
      {"TabPanelIndex", PropertyValue::Int(0)}, {"DataSource", PropertyValue::Str("")},
      {"DataField", PropertyValue::Str("")},   {"LockRight", PropertyValue::Bool(false)},
      {"LockBottom", PropertyValue::Bool(false)}, {"Italic", PropertyValue::Bool(false)},
      {"Underline", PropertyValue::Bool(false)}, {"Selectable", PropertyValue::Bool(false)},
      {"Transparent", PropertyValue::Bool(false)}};
  return values;
}

// A value is written as the recorded design file writes it. Integers are decimal and booleans are
// true or false. Colors are "&h" with six uppercase hex digits, so 0x808080 gives "&h808080".
// Strings are quoted, with CR, LF, quote and backslash escaped.
std::string ValueText(const PropertyValue& v) {
  switch (v.kind()) {
    case PropertyKind::Integer: return std::to_string(v.AsInt());
    case PropertyKind::Boolean: return v.AsBool() ? "true" : "false";
    case PropertyKind::Color: {
      char hex[16];
      // %06X pads with zeros, so black gives "&h000000" and not "&h0".
      std::snprintf(hex, sizeof hex, "&h%06X", static_cast<unsigned>(v.AsColor().Hex()));
      return hex;
    }
    case PropertyKind::String: {
      std::string out = "\"";
      for (char c : v.AsString()) {
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
      }
      return out + "\"";
    }
  }
  return "?";
}

// One line of the dump, from the row's full stream:
//   No name index class left top width height parent | Entry=value ... size=S
// "-" stands for no index, no parent, no position (timers) and no text size.
std::string DumpLine(size_t number, const ControlRow& row) {
  // The dump is built from the full stream that EncodeRow writes, not only from the row's fields.
  // Values the stream adds are therefore checked too.
  const std::vector<PropertyEntry> entries = RowEntries(row);
  std::map<std::string, PropertyValue> byName;
  for (const PropertyEntry& e : entries) byName.emplace(e.name, e.value);
  // An absent entry prints "-". A timer has no Left, so its four position columns are all "-".
  auto column = [&](const char* name) -> std::string {
    auto it = byName.find(name);
    return it == byName.end() ? "-" : std::to_string(it->second.AsInt());
  };

  char no[24];
  // The row number is padded to three digits, so row 1 is written "001" and row 145 "145".
  std::snprintf(no, sizeof no, "%03zu", number);
  std::string line = no;
  line += " " + (byName.count("Name") ? byName.at("Name").AsString() : row.name);
  // An Index entry equal to kNoIndex counts as no index, so only array members print a number
  // here.
  const bool inArray = byName.count("Index") && byName.at("Index").AsInt() != kNoIndex;
  line += " " + (inArray ? column("Index") : "-");
  line += " " + std::string(ClassName(row.cls));
  for (const char* name : {"Left", "Top", "Width", "Height"}) line += " " + column(name);
  const std::string parent =
      byName.count("InitialParent") ? byName.at("InitialParent").AsString() : "";
  line += " " + (parent.empty() ? "-" : parent) + " |";

  // Entries already shown as columns are skipped after the bar, and so are the shared common
  // values. Only values that set a control apart follow, in stream order.
  static const std::set<std::string> columns{"Name",  "Index",  "Left",         "Top",
                                             "Width", "Height", "InitialParent"};
  for (const PropertyEntry& e : entries) {
    if (columns.count(e.name) || CommonValues().count(e.name)) continue;
    line += " " + e.name + "=" + ValueText(e.value);
  }
  using enum ControlClass;
  // Only these four classes get a size column. A text size of 0 prints "-", and other sizes are
  // written with the stream's default formatting.
  if (row.cls == Label || row.cls == Listbox || row.cls == TextField || row.cls == PushButton) {
    std::ostringstream size;
    size << row.textSize;
    line += " size=" + (row.textSize == 0 ? std::string("-") : size.str());
  }
  return line;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  // Blank lines are dropped, so a trailing newline in the recorded file adds no line.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

struct Box {
  int32_t left, top, right, bottom;
  // Right and bottom are left + width and top + height. The comparisons are inclusive, so a box
  // that touches its outer box's edges, or equals it, counts as inside.
  bool Inside(const Box& o) const {
    return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
  }
};

Box BoxOf(const ControlRow& row) {
  return {row.left, row.top, row.left + row.width, row.top + row.height};
}

// The name another control's InitialParent uses for this one.
std::string ParentName(const ControlRow& row) {
  // Array members are named through MemberOf(name, index), single controls by their plain name.
  return row.index == kNoIndex ? row.name : MemberOf(row.name, row.index);
}

TEST(MainWindowLayout, EveryRowEncodesAndDecodesBack) {
  for (const ControlRow& row : MainWindowControls())
    EXPECT_EQ(DecodeStream(EncodeRow(row)), RowEntries(row)) << row.name << " " << row.index;
  EXPECT_EQ(DecodeStream(EncodeRow(layout::MainWindowRow())), RowEntries(layout::MainWindowRow()));
}

TEST(MainWindowLayout, WindowStreamHoldsTheWindowsOwnValues) {
  const auto I = PropertyValue::Int;
  const auto B = PropertyValue::Bool;
  const std::vector<PropertyEntry> expected{
      {"Placement", I(0)},         {"Width", I(1480)},          {"Height", I(410)},
      {"MinWidth", I(64)},         {"MinHeight", I(64)},        {"MaxWidth", I(1480)},
      {"MaxHeight", I(410)},       {"Frame", I(0)},             {"Composite", B(true)},
      {"HasBackColor", B(true)},   {"BackColor", PropertyValue::Col(Hex(0x000000))},
      {"Title", PropertyValue::Str(" ")}, {"Visible", B(true)}, {"FullScreen", B(false)},
      {"MenuBarVisible", B(true)}, {"CloseButton", B(true)},    {"Resizeable", B(true)},
      {"LiveResize", B(false)},    {"MaximizeButton", B(false)}, {"MinimizeButton", B(true)},
      {"MacProcID", I(0)}};
  // The vector comparison checks order as well as values, so the window's entries must appear in
  // this sequence.
  EXPECT_EQ(DecodeStream(EncodeRow(layout::MainWindowRow())), expected);
}

TEST(MainWindowLayout, RowsMatchTheRecordedDesign) {
  const std::vector<std::string> expected =
      ReadLines(std::string(VORN_TEST_DATA) + "/main_window_controls.txt");
  const auto& rows = MainWindowControls();
  // This count is checked first. If the file can't be read, ReadLines returns nothing and this
  // assertion fails, rather than a size mismatch that hides the cause.
  ASSERT_EQ(expected.size(), 145u) << "the recorded design could not be read";
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(DumpLine(i + 1, rows[i]), expected[i]);
}

TEST(MainWindowLayout, EveryControlSharesTheCommonValues) {
  for (const ControlRow& row : MainWindowControls())
    for (const PropertyEntry& e : RowEntries(row)) {
      // Only entries a row actually has are compared. A row that lacks a common entry passes.
      auto it = CommonValues().find(e.name);
      if (it != CommonValues().end()) {
        EXPECT_EQ(e.value, it->second) << row.name << " " << e.name;
      }
    }
}

TEST(MainWindowLayout, ClassCountsAndNames) {
  std::map<std::string, int> counts;
  std::set<std::string> names;
  for (const ControlRow& row : MainWindowControls()) {
    ++counts[std::string(ClassName(row.cls))];
    names.insert(row.name);
  }
  const std::map<std::string, int> expected{
      {"Rectangle", 12}, {"RoundRectangle", 33}, {"Oval", 34},      {"Canvas", 9},
      {"Label", 45},     {"Listbox", 2},         {"MoviePlayer", 3}, {"Slider", 3},
      {"PushButton", 1}, {"TextField", 1},       {"Timer", 2}};
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(MainWindowControls().size(), 145u);
  // There are 145 rows but only 104 names, because the members of a control array share one name.
  EXPECT_EQ(names.size(), 104u);
}

// Every ordered pair of positioned rows is checked. If inner's box lies inside outer's, inner must
// come later so that it stacks above. Timers are skipped because they have no position. Two rows
// with identical boxes would each lie inside the other and fail one way or the other.
TEST(MainWindowLayout, WhatLiesInsideAnotherControlIsCreatedLater) {
  const auto& rows = MainWindowControls();
  int pairs = 0;
  for (size_t outer = 0; outer < rows.size(); ++outer)
    for (size_t inner = 0; inner < rows.size(); ++inner) {
      if (inner == outer || rows[inner].cls == ControlClass::Timer ||
          rows[outer].cls == ControlClass::Timer)
        continue;
      if (!BoxOf(rows[inner]).Inside(BoxOf(rows[outer]))) continue;
      ++pairs;
      EXPECT_GT(inner, outer) << rows[inner].name << " lies inside " << rows[outer].name;
    }
  // Pinning the count at 51 makes any change in nesting show up, even when the order of the rows
  // stays valid.
  EXPECT_EQ(pairs, 51);
}

TEST(MainWindowLayout, ParentsComeFirstAndHoldTheirChildren) {
  std::map<std::string, const ControlRow*> created;
  std::vector<std::string> overhanging;
  for (const ControlRow& row : MainWindowControls()) {
    if (!row.parent.empty()) {
      // Only rows created earlier are in the map, because each row is added after its own check. A
      // parent must therefore come strictly before its child.
      auto it = created.find(row.parent);
      if (it == created.end()) {
        ADD_FAILURE() << row.name << " names " << row.parent << ", not created before it";
      } else if (!BoxOf(row).Inside(BoxOf(*it->second))) {
        overhanging.push_back(row.name);
      }
    }
    // emplace keeps the first row under a name, so a repeated name doesn't replace an earlier
    // parent.
    created.emplace(ParentName(row), &row);
  }
  // The one child that reaches past its parent's edge.
  EXPECT_EQ(overhanging, std::vector<std::string>{"TrebleValue"});
}

TEST(MainWindowLayout, ArrangeRejectsMissingDuplicatedAndUnplacedRows) {
  using layout::areas::Arrange;
  using layout::areas::Place;
  using enum ControlClass;
  const ControlRow a{Oval, "A", kNoIndex, 0, 0, 1, 1, ""};
  const ControlRow b1{Oval, "B", 1, 0, 0, 1, 1, ""};
  const ControlRow b2{Oval, "B", 2, 0, 0, 1, 1, ""};

  // The place {"B", 1, 2} covers both members of B. Whatever the pool order (here B2, A, B1), the
  // result follows the places: A, then B1, then B2.
  const std::vector<ControlRow> arranged = Arrange({b2, a, b1}, {{"A"}, {"B", 1, 2}});
  ASSERT_EQ(arranged.size(), 3u);
  EXPECT_EQ(arranged[0].name, "A");
  EXPECT_EQ(arranged[1].index, 1);
  EXPECT_EQ(arranged[2].index, 2);

  struct Case {
    const char* what;
    std::vector<ControlRow> pool;
    std::vector<Place> order;
  };
  const std::vector<Case> cases{
      {"a place without a row", {a}, {{"A"}, {"B", 1}}},
      {"two rows for one control", {a, a}, {{"A"}}},
      {"a place given twice", {a, b1}, {{"A"}, {"B", 1}, {"A"}}},
      {"a row without a place", {a, b1, b2}, {{"A"}, {"B", 1}}},
  };
  // Each case breaks one rule: a place with no row, a control with two rows, a place given twice,
  // or a row with no place. Arrange must throw std::logic_error for each.
  for (const Case& c : cases) EXPECT_THROW(Arrange(c.pool, c.order), std::logic_error) << c.what;
}

}  // namespace
