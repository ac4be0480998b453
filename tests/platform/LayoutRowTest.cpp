/*
 * Checks the encoder that turns a ControlRow into a class's property stream. Each control class
 * has a fixed, ordered list of named entries with kind letters, and the encoder writes all of
 * them: the row's own columns, its overrides, and defaults for the rest. The tests encode rows
 * with EncodeRow and read them back with DecodeStream. They compare the result against the tables
 * in kLayouts, against EntryOrder and KnownEntryNames, and against exact bytes for a timer. A
 * ControlRow is built positionally as class, name, index, left, top, width, height, parent,
 * overrides and text size, and a row that breaks a rule must throw std::invalid_argument.
 */
#include "platform/windows/LayoutRow.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::string_literals;
using enum ControlClass;

// Each class's stream as the design tables write it: names in order, each
// with its kind letter.
struct ClassLayout {
  ControlClass cls;
  // Pairs of entry name and kind letter (I, B, C or S in these tables), separated by commas; Parse
  // splits on whitespace, so each comma stays attached to the kind token, not the name.
  const char* entries;
};

// The names and their order differ between classes. Label writes TabPanelIndex before TabIndex
// while RoundRectangle writes TabIndex first, HTMLViewer opens with TabStop, and Window and Timer
// have no Name, Index, Left or Top entries.
const ClassLayout kLayouts[] = {
    {Window,
     "Placement I, Width I, Height I, MinWidth I, MinHeight I, MaxWidth I, MaxHeight I, Frame I, "
     "Composite B, HasBackColor B, BackColor C, Title S, Visible B, FullScreen B, "
     "MenuBarVisible B, CloseButton B, Resizeable B, LiveResize B, MaximizeButton B, "
     "MinimizeButton B, MacProcID I"},
    {Label,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, Text S, TextAlign I, TextColor C, Multiline B, "
     "Enabled B, Visible B, Selectable B, Transparent B, HelpTag S, AutoDeactivate B, "
     "TextFont S, Bold B, Italic B, Underline B, DataSource S, DataField S, InitialParent S"},
    {RoundRectangle,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabIndex I, TabPanelIndex I, Visible B, HelpTag S, AutoDeactivate B, "
     "Enabled B, FillColor C, BorderWidth I, BorderColor C, OvalWidth I, OvalHeight I, "
     "InitialParent S"},
    {Oval,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabIndex I, TabPanelIndex I, Visible B, HelpTag S, AutoDeactivate B, "
     "Enabled B, FillColor C, BorderWidth I, BorderColor C, InitialParent S"},
    {Rectangle,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabIndex I, TabPanelIndex I, Visible B, HelpTag S, AutoDeactivate B, "
     "Enabled B, FillColor C, BorderWidth I, TopLeftColor C, BottomRightColor C, "
     "InitialParent S"},
    {Canvas,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, TabStop B, Visible B, HelpTag S, "
     "AutoDeactivate B, Enabled B, UseFocusRing B, AcceptFocus B, AcceptTabs B, "
     "DoubleBuffer B, EraseBackground B, InitialParent S"},
    {Listbox,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, TabStop B, Visible B, HelpTag S, "
     "AutoDeactivate B, Enabled B, Border B, ColumnCount I, ColumnWidths S, HasHeading B, "
     "UseFocusRing B, InitialValue S, HeadingIndex I, ScrollbarHorizontal B, "
     "ScrollBarVertical B, GridLinesHorizontal I, GridLinesVertical I, DefaultRowHeight I, "
     "_ScrollWidth I, TextFont S, Bold B, Italic B, Underline B, Hierarchical B, EnableDrag B, "
     "EnableDragReorder B, RequiresSelection B, SelectionType I, ColumnsResizable B, "
     "AutoHideScrollbars B, DataSource S, DataField S, InitialParent S"},
    {MoviePlayer,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, TabStop B, AutoResize B, Border B, Speaker B, "
     "HasStep B, Visible B, HelpTag S, AutoDeactivate B, PlayerType I, Controller I, "
     "AutoPlay B, Looping B, Palindrome B, InitialParent S"},
    {Slider,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, TabStop B, Enabled B, Visible B, HelpTag S, "
     "AutoDeactivate B, Minimum I, Value I, Maximum I, LineStep I, PageStep I, LiveScroll B, "
     "TickStyle I, InitialParent S"},
    {PushButton,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, TabStop B, Caption S, Default B, Cancel B, "
     "Enabled B, Visible B, HelpTag S, AutoDeactivate B, ButtonStyle I, TextFont S, Bold B, "
     "Italic B, Underline B, InitialParent S"},
    {TextField,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, TabStop B, Border B, Password B, "
     "UseFocusRing B, TextColor C, BackColor C, Enabled B, Format S, Visible B, HelpTag S, "
     "AutoDeactivate B, TextFont S, Bold B, Italic B, Underline B, CueText S, Text S, Mask S, "
     "ReadOnly B, LimitText I, AcceptTabs B, Alignment I, DataSource S, DataField S"},
    {TextArea,
     "Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, LockRight B, "
     "LockBottom B, TabPanelIndex I, TabIndex I, TabStop B, Border B, Multiline B, "
     "ScrollbarHorizontal B, ScrollbarVertical B, Styled B, UseFocusRing B, TextColor C, "
     "BackColor C, Enabled B, Format S, Visible B, HelpTag S, AutoDeactivate B, "
     "HideSelection B, TextFont S, Bold B, Italic B, Underline B, Text S, Mask S, ReadOnly B, "
     "LimitText I, AcceptTabs B, Alignment I, DataSource S, DataField S"},
    {HTMLViewer,
     "TabStop B, Name S, Index I, Left I, Top I, Width I, Height I, LockLeft B, LockTop B, "
     "LockRight B, LockBottom B, TabPanelIndex I, InitialParent S, TabIndex I, Visible B, "
     "HelpTag S, AutoDeactivate B, Enabled B"},
    {Timer, "Mode I, Period I"},
};

// Reads whitespace-separated tokens two at a time. For example, "Width I, Height I" reads "Width"
// with "I," and then "Height" with "I", and at(0) keeps just the letter, so no comma ever reaches
// a name.
std::vector<std::pair<std::string, char>> Parse(const char* entries) {
  std::vector<std::pair<std::string, char>> out;
  std::istringstream in(entries);
  std::string name, kind;
  while (in >> name >> kind) out.push_back({name, kind.at(0)});
  return out;
}

// Every class writes every one of its entries, in its order, with its kinds,
// and nothing more: a row with no overrides decodes to exactly that.
TEST(LayoutRow, EveryClassEncodesItsFullStreamInOrder) {
  for (const ClassLayout& layout : kLayouts) {
    // Tags any failure with the class name, since one loop covers every class.
    SCOPED_TRACE(std::string(ClassName(layout.cls)));
    const auto expected = Parse(layout.entries);
    // A row holding only a class and the name "X" has no overrides, so this checks the set, order
    // and kinds of the entries, not their values.
    const std::vector<PropertyEntry> decoded = DecodeStream(EncodeRow({layout.cls, "X"}));
    ASSERT_EQ(decoded.size(), expected.size());
    // EntryOrder must report the same names as the table, so the order the encoder writes and the
    // order EntryOrder reports cannot drift apart.
    ASSERT_EQ(EntryOrder(layout.cls).size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(decoded[i].name, expected[i].first);
      EXPECT_EQ(EntryOrder(layout.cls)[i], expected[i].first);
      // KindLetter maps the decoded value's kind back to its letter; streaming the name into the
      // message shows which entry has the wrong kind.
      EXPECT_EQ(KindLetter(decoded[i].value.kind()), expected[i].second) << expected[i].first;
    }
  }
}

// Merges every class's names into a sorted set, so shared names such as Name or Left count once.
// The 110 distinct names must equal KnownEntryNames element by element, so that list has to be
// sorted, free of duplicates, and hold no name outside these classes.
TEST(LayoutRow, TheClassesUseExactlyTheKnownNames) {
  std::set<std::string_view> names;
  for (const ClassLayout& layout : kLayouts)
    for (std::string_view name : EntryOrder(layout.cls)) names.insert(name);
  EXPECT_EQ(names.size(), 110u);
  EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), KnownEntryNames());
}

// The whole encoded Timer row is pinned byte for byte, twenty bytes as the test name says; it is
// the only stream here compared raw rather than through DecodeStream.
TEST(LayoutRow, TimerRowIsTheTwentyByteStream) {
  // kNoIndex and an empty parent keep the row acceptable for a Timer (see BadRowsAreRefused); its
  // two entries, Mode and Period, take their values from the overrides.
  const ControlRow row{Timer, "Timer1", kNoIndex, 0, 0, 0, 0, "", {Set("Mode", 0), Set("Period", 100)}};
  EXPECT_EQ(EncodeRow(row),
            "\x4D\x6F\x64\x65\x20\x00\x00\x00\x00\x50\x65\x72\x69\x6F\x64\x20\x00\x00\x00\x64"s);
}

// Columns, overrides and defaults land where they belong.
TEST(LayoutRow, LabelRowCarriesColumnsOverridesAndDefaults) {
  // The columns give Left 17, Top 43, Width 46 and Height 27, and MemberOf builds the parent text
  // "VoiceboxLED$1". The trailing 9 is the text size, which the end of the test shows is never
  // encoded.
  const ControlRow row{Label, "StaticText1", kNoIndex, 17, 43, 46, 27, MemberOf("VoiceboxLED", 1),
                       {Set("Text", "PRIMARY\rSYSTEMS"), Set("Bold", true), Set("Multiline", true)},
                       9};
  const std::vector<PropertyEntry> decoded = DecodeStream(EncodeRow(row));
  // Returns the first decoded entry with that name; a missing name records a non-fatal failure and
  // yields Int(0), so the remaining checks still run.
  auto value = [&](std::string_view name) {
    for (const PropertyEntry& e : decoded)
      if (e.name == name) return e.value;
    ADD_FAILURE() << "no entry " << name;
    return PropertyValue::Int(0);
  };
  // Name and Index come from the row's name and index columns, and Left and Height from its
  // position columns.
  EXPECT_EQ(value("Name"), PropertyValue::Str("StaticText1"));
  EXPECT_EQ(value("Index"), PropertyValue::Int(kNoIndex));
  EXPECT_EQ(value("Left"), PropertyValue::Int(17));
  EXPECT_EQ(value("Height"), PropertyValue::Int(27));
  EXPECT_EQ(value("InitialParent"), PropertyValue::Str("VoiceboxLED$1"));
  // The carriage return inside the text must survive the round trip unchanged.
  EXPECT_EQ(value("Text"), PropertyValue::Str("PRIMARY\rSYSTEMS"));
  EXPECT_EQ(value("Bold"), PropertyValue::Bool(true));
  // TextFont, Visible and AutoDeactivate were not overridden, so these values are the Label's
  // defaults.
  EXPECT_EQ(value("TextFont"), PropertyValue::Str("System"));
  EXPECT_EQ(value("Visible"), PropertyValue::Bool(true));
  EXPECT_EQ(value("AutoDeactivate"), PropertyValue::Bool(true));
  // The text size never reaches the stream.
  ControlRow unsized = row;
  unsized.textSize = 0;
  // Identical bytes with text size 9 and text size 0 show that no entry depends on textSize.
  EXPECT_EQ(EncodeRow(unsized), EncodeRow(row));
}

// Two whole streams written as rows, checked against their design tables
// entry by entry.
TEST(LayoutRow, WindowAndViewerRowsMatchTheirDesignTables) {
  // A window's width and height columns become its Width and Height entries; its zero left and top
  // have no entry to go to, since Window writes no position.
  const ControlRow window{Window, "Window1", kNoIndex, 0, 0, 1480, 410, "",
                          {Set("MaxWidth", 1480), Set("MaxHeight", 410), Set("Frame", 0),
                           Set("Title", " ")}};
  // Between the four overrides, in table order, sit the defaults that fill the rest, e.g. MinWidth
  // and MinHeight 64, BackColor Hex(0) and MaximizeButton false.
  const std::vector<PropertyEntry> windowExpected{
      Set("Placement", 0),         Set("Width", 1480),         Set("Height", 410),
      Set("MinWidth", 64),         Set("MinHeight", 64),       Set("MaxWidth", 1480),
      Set("MaxHeight", 410),       Set("Frame", 0),            Set("Composite", true),
      Set("HasBackColor", true),   Set("BackColor", Hex(0)),   Set("Title", " "),
      Set("Visible", true),        Set("FullScreen", false),   Set("MenuBarVisible", true),
      Set("CloseButton", true),    Set("Resizeable", true),    Set("LiveResize", false),
      Set("MaximizeButton", false), Set("MinimizeButton", true), Set("MacProcID", 0)};
  // Comparing whole vectors checks names, order, kinds and values in one step.
  EXPECT_EQ(DecodeStream(EncodeRow(window)), windowExpected);

  // Only LockLeft and LockTop are overridden. The empty parent text still yields an InitialParent
  // entry, written as "" in its table slot between TabPanelIndex and TabIndex.
  const ControlRow viewer{HTMLViewer, "HTMLViewer1", kNoIndex, 0, 0, 575, 350, "",
                          {Set("LockLeft", true), Set("LockTop", true)}};
  const std::vector<PropertyEntry> viewerExpected{
      Set("TabStop", true),      Set("Name", "HTMLViewer1"),   Set("Index", kNoIndex),
      Set("Left", 0),            Set("Top", 0),                Set("Width", 575),
      Set("Height", 350),        Set("LockLeft", true),        Set("LockTop", true),
      Set("LockRight", false),   Set("LockBottom", false),     Set("TabPanelIndex", 0),
      Set("InitialParent", ""),  Set("TabIndex", 0),           Set("Visible", true),
      Set("HelpTag", ""),        Set("AutoDeactivate", true),  Set("Enabled", true)};
  EXPECT_EQ(DecodeStream(EncodeRow(viewer)), viewerExpected);
}

TEST(LayoutRow, ArrayMemberCarriesItsIndex) {
  // An Oval that is member 33 of a control array; with no parent or overrides given, those fields
  // are left to ControlRow's defaults.
  const ControlRow row{Oval, "Oval1", 33, 754, 82, 15, 15};
  const std::string bytes = EncodeRow(row);
  // Looks in the raw bytes for the Index entry as written for this member, without going through
  // DecodeStream.
  EXPECT_NE(bytes.find("Index\x20\x00\x00\x00\x21"s), std::string::npos);
  // MemberOf joins the array name and the member number with a dollar sign.
  EXPECT_EQ(MemberOf("VoiceboxLED", 3), "VoiceboxLED$3");
}

TEST(LayoutRow, BadRowsAreRefused) {
  struct Case {
    const char* what;
    ControlRow row;
  };
  // Each row breaks exactly one rule. The rules are: an override name missing from the class
  // (Caption on a Label, Enabled on a Timer); a Bool entry given an Int; the same override twice;
  // an override of an entry a column already fills (Left on a Label, Width on a Window); a Left on
  // a Window, which writes no position; and an index or parent for a class whose table has no
  // Index or InitialParent entry (Timer, TextField).
  const Case cases[] = {
      {"entry of another class", {Label, "L", kNoIndex, 0, 0, 1, 1, "", {Set("Caption", "x")}}},
      {"wrong kind", {Label, "L", kNoIndex, 0, 0, 1, 1, "", {Set("Visible", 1)}}},
      {"given twice", {Label, "L", kNoIndex, 0, 0, 1, 1, "", {Set("Bold", true), Set("Bold", false)}}},
      {"repeats a column", {Label, "L", kNoIndex, 0, 0, 1, 1, "", {Set("Left", 3)}}},
      {"repeats the window's width", {Window, "W", kNoIndex, 0, 0, 9, 9, "", {Set("Width", 3)}}},
      {"position of a window", {Window, "W", kNoIndex, 0, 0, 9, 9, "", {Set("Left", 3)}}},
      {"unknown name", {Timer, "T", kNoIndex, 0, 0, 0, 0, "", {Set("Enabled", true)}}},
      {"index on a timer", {Timer, "T", 1}},
      {"parent of a text field", {TextField, "F", kNoIndex, 0, 0, 1, 1, "Box"}},
  };
  for (const Case& c : cases) {
    // Names the broken rule in the failure output, since all cases share one check.
    SCOPED_TRACE(c.what);
    // Any other exception type, or no exception, fails the case.
    EXPECT_THROW(EncodeRow(c.row), std::invalid_argument);
  }
}

}  // namespace
}  // namespace platform
