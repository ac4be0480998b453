// The multi-line text box: its whole stream, and its text with line ends of
// any kind, set at once or added at the end.

#include <gtest/gtest.h>

#include <QWidget>

#include "platform/controls/TextArea.h"
#include "platform/windows/LayoutRow.h"
#include "platform/windows/PropertyStream.h"

namespace platform {
namespace {

// Encodes a row of seven properties as one stream, applies it in a single call, then reads each
// property back through its own getter, along with the class name, the control name and the
// geometry from the row itself.
TEST(TextArea, TakesItsWholeStream) {
  QWidget parent;
  TextArea area(&parent);
  const ControlRow row{ControlClass::TextArea, "ListData", kNoIndex, 433, 42, 424, 300, "",
                       {Set("TextColor", Hex(0xFFFFFF)), Set("BackColor", Hex(0x515151)),
                        Set("TextFont", "Arial"), Set("Bold", true), Set("Text", " "),
                        Set("ReadOnly", true), Set("Alignment", 2)}};
  ASSERT_NO_THROW(SetProperties(area, EncodeRow(row)));
  EXPECT_EQ(area.ClassName(), "TextArea");
  EXPECT_EQ(area.Name(), "ListData");
  EXPECT_EQ(area.geometry(), QRect(433, 42, 424, 300));
  EXPECT_EQ(area.Text(), " ");
  EXPECT_TRUE(area.ReadOnly());
  EXPECT_EQ(area.TextColor(), Color::FromHex(0xFFFFFF));
  EXPECT_EQ(area.BackColor(), Color::FromHex(0x515151));
  EXPECT_EQ(area.TextFont(), "Arial");
  EXPECT_TRUE(area.Bold());
  EXPECT_EQ(area.Alignment(), 2);
  // FillColor is not among the text area's properties, so SetProperty reports it by returning
  // false instead of throwing.
  EXPECT_FALSE(area.SetProperty("FillColor", PropertyValue::Col(Color())));
}

TEST(TextArea, EveryLineEndBecomesOneLineBreak) {
  QWidget parent;
  TextArea area(&parent);
  // Each of "\r", "\r\n" and "\n" becomes one "\n"; the "\r\n" between b and c must not give two
  // breaks.
  area.SetText("a\rb\r\nc\nd");
  EXPECT_EQ(area.Text(), "a\nb\nc\nd");
  // AppendText normalises its own text in the same way, and the trailing "\r\n" stays a single
  // "\n", so "f" starts on a line of its own.
  area.AppendText("\ne\r\n");
  area.AppendText("f\n");
  EXPECT_EQ(area.Text(), "a\nb\nc\nd\ne\nf\n");
  // Setting empty text replaces everything that was there.
  area.SetText("");
  EXPECT_EQ(area.Text(), "");
}

}  // namespace
}  // namespace platform
