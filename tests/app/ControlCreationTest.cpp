// Building a window's controls from their rows: registry, stacking, text
// settings before the stream, and event connections.

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "app/Window1.h"
#include "platform/controls/Label.h"
#include "platform/controls/Oval.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/windows/LayoutRow.h"
#include "platform/windows/Timer.h"

namespace {

using namespace platform;

// ConvertBtn is a single control, so its Index is kNoIndex, and asking for it as member 1 of an
// array finds nothing. An unknown name gives nullptr as well.
TEST_F(MainWindowTest, ControlsAreRegisteredByNameAndIndex) {
  Window1& w = Window1::Instance();
  ASSERT_NE(w.ConvertBtn(), nullptr);
  EXPECT_EQ(w.ConvertBtn()->Index(), Control::kNoIndex);
  EXPECT_EQ(w.ControlByName("NoSuchControl"), nullptr);
  EXPECT_EQ(w.ControlByNameIndex("ConvertBtn", 1), nullptr);
  // A lookup of the wrong class finds nothing.
  EXPECT_EQ(w.Find<RoundRectangle>("ConvertBtn"), nullptr);
}

TEST_F(MainWindowTest, CaptionLiesAboveItsKeyAndLetsTheMouseThrough) {
  Window1& w = Window1::Instance();
  Oval* key = w.ConvertBtn();
  Label* caption = w.StaticText26();
  ASSERT_TRUE(key && caption);
  const auto& siblings = w.Content()->children();
  // A later place in the content widget's child list means Qt paints the caption over the oval.
  // Because the caption is transparent for mouse events, a click on the "C" reaches the key
  // beneath it.
  EXPECT_LT(siblings.indexOf(key), siblings.indexOf(caption));
  EXPECT_TRUE(caption->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(caption->Text(), "C");
  EXPECT_EQ(caption->TextSize(), 30);
  EXPECT_EQ(caption->InitialParent(), "ConvertBtn");
  // 0x808080 is the same gray as RGB(128, 128, 128) in the next test, which release restores.
  EXPECT_EQ(key->FillColor(), Color::FromHex(0x808080));
  EXPECT_EQ(key->geometry(), QRect(128, 368, 40, 40));
}

TEST_F(MainWindowTest, KeyGetsMouseUpOnlyWhenMouseDownTookTheClick) {
  Window1& w = Window1::Instance();
  Oval* key = w.ConvertBtn();
  // Press must report that MouseDown took the click. The fill then turns white while the key is
  // held, and only after that does Release reach MouseUp and put back the design's gray.
  ASSERT_TRUE(key->Press(5, 5));
  EXPECT_EQ(key->FillColor(), RGB(255, 255, 255));
  key->Release(5, 5);
  EXPECT_EQ(key->FillColor(), RGB(128, 128, 128));
}

TEST_F(MainWindowTest, TimersTakeModeAndPeriodFromTheirStreams) {
  Window1& w = Window1::Instance();
  ASSERT_TRUE(w.Timer1() && w.ChangeTimer());
  // Mode and both periods are read from each timer's encoded stream, not set after creation.
  EXPECT_EQ(w.Timer1()->Mode(), Timer::kModeOff);
  EXPECT_EQ(w.Timer1()->Period(), 100);
  EXPECT_EQ(w.ChangeTimer()->Period(), 5000);
}

TEST_F(MainWindowTest, EveryConnectionIsRecordedOnce) {
  Window1& w = Window1::Instance();
  // The keys are (control, index, event). insert's second member is false for a key already
  // present, so a connection recorded twice fails, and each one must name a control the window can
  // find.
  std::set<std::tuple<std::string, int32_t, std::string>> seen;
  for (const auto& c : w.Connections()) {
    EXPECT_TRUE(seen.insert({c.control, c.index, c.event}).second) << c.control << " " << c.event;
    EXPECT_NE(w.ControlByNameIndex(c.control, c.index), nullptr) << c.control;
  }
  EXPECT_TRUE(seen.count({"ConvertBtn", Control::kNoIndex, "MouseUp"}));
  EXPECT_TRUE(seen.count({"Timer1", Control::kNoIndex, "Action"}));
}

// A window built from rows of its own, with a control array.
class ArrayWindow : public Window {
 protected:
  void CreateControls() override {
    using enum ControlClass;
    for (int i = 1; i <= 3; ++i) {
      // This builds three 8x8 Lamp members with indexes 1, 2 and 3, at left 10, 20 and 30. Each
      // row is encoded to a stream, so these controls are created the same way as the designed
      // rows.
      const ControlRow row{RoundRectangle, "Lamp", i, 10 * i, 5, 8, 8, "", {}};
      CreateControl<platform::RoundRectangle>(row.name, row.index, EncodeRow(row));
    }
  }
};

TEST_F(MainWindowTest, ArrayMembersAreFoundByNameAndIndexFromOne) {
  auto* w = new ArrayWindow;
  w->Build();
  for (int i = 1; i <= 3; ++i) {
    auto* lamp = w->Find<RoundRectangle>("Lamp", i);
    ASSERT_NE(lamp, nullptr) << i;
    EXPECT_EQ(lamp->Index(), i);
    EXPECT_EQ(lamp->Left(), 10 * i);
  }
  // Indexes 0 and 4 lie outside the array. A lookup without an index looks for a single control
  // named Lamp, and none exists.
  EXPECT_EQ(w->Find<RoundRectangle>("Lamp", 0), nullptr);
  EXPECT_EQ(w->Find<RoundRectangle>("Lamp", 4), nullptr);
  EXPECT_EQ(w->Find<RoundRectangle>("Lamp"), nullptr);
}

}  // namespace
