// The main window as built from its design data, before its opening
// sequence changes anything: every control checked against the recorded
// design, the class counts, the stacking and the event connections.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "WindowFixture.h"
#include "app/Window1.h"
#include "platform/controls/Label.h"
#include "platform/controls/ShapeControl.h"
#include "platform/windows/Timer.h"

namespace {

// One parsed line of the design file: its running number, the control's name and array index,
// class, bounds and the entries written after the bar.
struct DesignLine {
  int number = 0;
  std::string name;
  // Stays kNoIndex when the index column reads "-".
  int32_t index = platform::Control::kNoIndex;
  std::string cls;
  // These stay zero when the left column reads "-". Bounds are checked only for controls that are
  // not timers.
  int left = 0, top = 0, width = 0, height = 0;
  std::map<std::string, std::string> values;  // entry -> value as written
};

// Splits "Entry=value Entry="quoted text" ..." into its entries.
std::map<std::string, std::string> ParseValues(const std::string& text) {
  std::map<std::string, std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t eq = text.find('=', i);
    // Trailing text that holds no '=' is dropped, and the loop ends.
    if (eq == std::string::npos) break;
    const std::string key = text.substr(i, eq - i);
    size_t end;
    std::string value;
    // A quoted value runs from after its opening quote to the next quote and may hold spaces.
    // Trace Visible=true Text="a b": the first pass stops at the space after true, and the second
    // takes a b and leaves i one past the closing quote, at the end of the text.
    if (eq + 1 < text.size() && text[eq + 1] == '"') {
      end = text.find('"', eq + 2);
      value = text.substr(eq + 2, end - eq - 2);
      ++end;
    } else {
      // An unquoted value ends at the next space or at the end of the text.
      end = text.find(' ', eq);
      if (end == std::string::npos) end = text.size();
      value = text.substr(eq + 1, end - eq - 1);
    }
    // A repeated entry overwrites the earlier one, so the last value wins.
    out[key] = value;
    i = end;
  }
  return out;
}

std::vector<DesignLine> ReadDesign() {
  // If the file cannot be opened, getline fails at once and an empty vector comes back, which the
  // size assertion in the first test then reports.
  std::ifstream in(std::string(VORN_TEST_DATA) + "/main_window_controls.txt");
  std::vector<DesignLine> lines;
  std::string text;
  while (std::getline(in, text)) {
    // Everything before " | " holds the fixed columns. A line without the bar is read whole and
    // gets no entries.
    const size_t bar = text.find(" | ");
    std::istringstream head(text.substr(0, bar));
    DesignLine d;
    std::string index, left, top, width, height;
    // Columns are read by whitespace in the order number, name, index, class, left, top, width,
    // height, so names and classes must hold no spaces.
    head >> d.number >> d.name >> index >> d.cls >> left >> top >> width >> height;
    if (index != "-") d.index = std::stoi(index);
    // A "-" in the left column means the line has no bounds, and top, width and height are not
    // parsed at all.
    if (left != "-") {
      d.left = std::stoi(left);
      d.top = std::stoi(top);
      d.width = std::stoi(width);
      d.height = std::stoi(height);
    }
    // bar + 3 skips the three characters of the separator.
    if (bar != std::string::npos) d.values = ParseValues(text.substr(bar + 3));
    lines.push_back(d);
  }
  return lines;
}

std::string Hex(platform::Color c) {
  char buf[16];
  // Produces &h plus six upper-case hex digits, zero-padded, so 0x2F3132 becomes "&h2F3132", the
  // form in which the design's colour entries are compared.
  std::snprintf(buf, sizeof buf, "&h%06X", c.Hex());
  return buf;
}

std::string Unescape(std::string s) {
  // Turns each two-character backslash-r of the design file into a real carriage return, so
  // "a\\rb" becomes "a\rb". Each search restarts from the front.
  for (size_t p; (p = s.find("\\r")) != std::string::npos;) s.replace(p, 2, "\r");
  return s;
}

class BuiltWindowTest : public MainWindowTest {
 protected:
  // Built from the design only: the opening sequence does not run.
  void SetUp() override {
    // Layout runs before CreateControls, in that order.
    window = new Window1;
    window->Layout();
    window->CreateControls();
  }
  void TearDown() override {
    // The window is deleted before the base fixture's TearDown runs.
    delete window;
    MainWindowTest::TearDown();
  }
  Window1* window = nullptr;
};

TEST_F(BuiltWindowTest, EveryControlMatchesTheDesign) {
  const auto design = ReadDesign();
  // Both sizes are asserted first, so the loop never indexes Controls() past its end.
  ASSERT_EQ(design.size(), 145u);
  ASSERT_EQ(window->Controls().size(), 145u);
  int lastStack = -1;
  for (size_t i = 0; i < design.size(); ++i) {
    // This is a copy because design is const and map operator[] is needed below. A missing entry
    // then reads as an empty string, so every non-timer line must carry Visible and every shape
    // line must carry FillColor.
    DesignLine d = design[i];
    SCOPED_TRACE(d.name + (d.index == platform::Control::kNoIndex ? "" : "(" + std::to_string(d.index) + ")"));
    platform::Control* c = window->ControlByNameIndex(d.name, d.index);
    ASSERT_NE(c, nullptr);
    // Position i in Controls() must hold the control named on line i, so creation order equals
    // design order.
    EXPECT_EQ(window->Controls()[i], c) << "created out of order";
    EXPECT_EQ(c->ClassName(), d.cls);
    // Timers are compared on Mode and Period only. They skip the bounds, visibility and stacking
    // checks and do not move lastStack.
    if (auto* timer = dynamic_cast<platform::Timer*>(c)) {
      EXPECT_EQ(std::to_string(timer->Mode()), d.values["Mode"]);
      EXPECT_EQ(std::to_string(timer->Period()), d.values["Period"]);
      continue;
    }
    auto* rc = dynamic_cast<platform::RectControl*>(c);
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(rc->geometry(), QRect(d.left, d.top, d.width, d.height));
    EXPECT_EQ(rc->Visible() ? "true" : "false", d.values["Visible"]);
    // Enabled is checked only where the design writes it.
    if (d.values.count("Enabled")) {
      EXPECT_EQ(rc->Enabled() ? "true" : "false", d.values["Enabled"]);
    }
    // Stacking: each control lies above every control created before it.
    const int stack = static_cast<int>(window->Content()->children().indexOf(rc));
    EXPECT_GT(stack, lastStack);
    lastStack = stack;
    if (auto* shape = dynamic_cast<platform::ShapeControl*>(c)) {
      EXPECT_EQ(Hex(shape->FillColor()), d.values["FillColor"]);
      // BorderColor is optional here, unlike FillColor.
      if (d.values.count("BorderColor")) {
        EXPECT_EQ(Hex(shape->BorderColor()), d.values["BorderColor"]);
      }
    }
    if (auto* label = dynamic_cast<platform::Label*>(c)) {
      EXPECT_EQ(label->Text(), Unescape(d.values["Text"]));
      EXPECT_EQ(Hex(label->TextColor()), d.values["TextColor"]);
      EXPECT_EQ(label->TextFont(), d.values["TextFont"]);
      EXPECT_EQ(std::to_string(label->TextAlign()), d.values["TextAlign"]);
      // A label without a size entry expects "-", as does one whose TextSize is zero or less. A
      // size of 18.0 is truncated and compared as "18".
      const std::string size = d.values.count("size") ? d.values["size"] : "-";
      EXPECT_EQ(label->TextSize() > 0 ? std::to_string(static_cast<int>(label->TextSize())) : "-", size);
    }
  }
}

TEST_F(BuiltWindowTest, ClassCountsAndNames) {
  std::map<std::string, int> counts;
  std::set<std::string> names;
  for (platform::Control* c : window->Controls()) {
    ++counts[std::string(c->ClassName())];
    names.insert(c->Name());
  }
  const std::map<std::string, int> expected{
      {"Rectangle", 12}, {"RoundRectangle", 33}, {"Oval", 34},       {"Canvas", 9},
      {"Label", 45},     {"Listbox", 2},         {"MoviePlayer", 3}, {"Slider", 3},
      {"PushButton", 1}, {"TextField", 1},       {"Timer", 2}};
  // The eleven counts add up to 145, the total the first test asserts, so no class can be missing
  // from the map.
  EXPECT_EQ(counts, expected);
  // Only 104 distinct names among 145 controls, so the other 41 share a name with another control
  // and differ by index.
  EXPECT_EQ(names.size(), 104u);
}

TEST_F(BuiltWindowTest, SixtyFiveConnectionsEachToARegisteredControl) {
  const auto& connections = window->Connections();
  // The event groups checked below sum to 40 + 9 + 1 + 3 + 3 + 4 + 5 = 65, so together they
  // account for every connection.
  EXPECT_EQ(connections.size(), 65u);
  std::set<std::pair<std::string, std::string>> unique;
  std::map<std::string, int> byEvent;
  for (const auto& c : connections) {
    unique.insert({c.control, c.event});
    ++byEvent[c.event];
    // Each connection's control must be found by its name alone.
    EXPECT_NE(window->ControlByName(c.control), nullptr) << c.control;
  }
  // A set of control and event pairs as large as the list shows that no control connects the same
  // event twice.
  EXPECT_EQ(unique.size(), 65u);
  EXPECT_EQ(byEvent["MouseUp"] + byEvent["MouseDown"], 40);
  EXPECT_EQ(byEvent["Paint"], 9);
  EXPECT_EQ(byEvent["Open"], 1);
  EXPECT_EQ(byEvent["Action"], 3);
  EXPECT_EQ(byEvent["ValueChanged"], 3);
  EXPECT_EQ(byEvent["Play"] + byEvent["Stop"], 4);
  EXPECT_EQ(byEvent["CellClick"] + byEvent["CellTextPaint"] + byEvent["CellBackgroundPaint"] +
                byEvent["Change"] + byEvent["DoubleClick"],
            5);
}

}  // namespace
