// The list, slider, push button, text boxes, HTML viewer and movie player:
// each takes its class's whole stream, the slider and button raise their
// events, and the Qt widget that shows a control fills it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <functional>
#include <memory>

#include "platform/controls/HTMLViewer.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextField.h"
#include "platform/media/MoviePlayer.h"
#include "platform/windows/LayoutRow.h"

namespace platform {
namespace {

// One control class to test: a ControlRow to encode as a stream, a factory that makes the control
// under a given parent, and checks specific to that class.
struct StreamCase {
  ControlRow row;
  std::function<RectControl*(QWidget*)> make;
  // Checks on the control after its stream.
  std::function<void(RectControl&)> check;
};

// A dynamic_cast to a reference throws std::bad_cast when the control is not a C, so a wrong
// factory fails the test instead of yielding a null pointer.
template <class C>
C& As(RectControl& c) {
  return dynamic_cast<C&>(c);
}

std::vector<StreamCase> StreamCases() {
  return {
      {{ControlClass::Listbox, "List1", kNoIndex, 794, 43, 331, 245, "Frame1",
        {Set("DefaultRowHeight", 18), Set("EnableDragReorder", true), Set("UseFocusRing", false)},
        12},
       [](QWidget* p) { return new Listbox(p); },
       [](RectControl& c) {
         auto& list = As<Listbox>(c);
         // The row sets no column count, so 3 does not come from the stream's property entries.
         EXPECT_EQ(list.ColumnCount(), 3);
         EXPECT_EQ(list.DefaultRowHeight(), 18);
         EXPECT_TRUE(list.EnableDragReorder());
         // -1 means no column is sorted.
         EXPECT_EQ(list.SortedColumn(), -1);
         EXPECT_EQ(list.TextFont(), "Arial");
       }},
      {{ControlClass::Slider, "Slider1", kNoIndex, 1310, 373, 111, 16, "",
        {Set("Minimum", 0), Set("Value", 255), Set("Maximum", 512), Set("LiveScroll", false)}},
       [](QWidget* p) { return new Slider(p); },
       [](RectControl& c) {
         auto& slider = As<Slider>(c);
         // The value comes before the maximum in the stream and still holds.
         EXPECT_EQ(slider.Value(), 255);
         EXPECT_EQ(slider.Maximum(), 512);
         // A page step of 20 is not among the row's entries.
         EXPECT_EQ(slider.PageStep(), 20);
         EXPECT_FALSE(slider.LiveScroll());
       }},
      {{ControlClass::PushButton, "Button1", kNoIndex, 1312, 9, 80, 20, "",
        {Set("Caption", "Go"), Set("Visible", false), Set("Enabled", false)}},
       [](QWidget* p) { return new PushButton(p); },
       [](RectControl& c) {
         auto& button = As<PushButton>(c);
         EXPECT_EQ(button.Caption(), "Go");
         EXPECT_FALSE(button.Visible());
         EXPECT_FALSE(button.Enabled());
       }},
      {{ControlClass::TextField, "Field1", kNoIndex, 516, 31, 327, 22, "",
        {Set("Text", "Party"), Set("LimitText", 4), Set("Alignment", 3), Set("Password", true)}},
       [](QWidget* p) { return new TextField(p); },
       [](RectControl& c) {
         auto& field = As<TextField>(c);
         EXPECT_EQ(field.Text(), "Part");  // four characters at most
         EXPECT_TRUE(field.Password());
         // The row sets no background, so the field's white comes from elsewhere than this stream.
         EXPECT_EQ(field.BackColor(), Color::FromHex(0xFFFFFF));
         EXPECT_EQ(field.Alignment(), 3);
       }},
      {{ControlClass::MoviePlayer, "Player1", kNoIndex, 1135, 272, 334, 18, "", {Set("Visible", false)}},
       [](QWidget* p) { return new MoviePlayer(p); },
       [](RectControl& c) {
         auto& player = As<MoviePlayer>(c);
         EXPECT_EQ(player.Controller(), 2);
         EXPECT_EQ(player.PlayerType(), 1);
         EXPECT_FALSE(player.Looping());
         EXPECT_EQ(player.GetMovie(), nullptr);
       }},
  };
}

// For each class, the control is built and its class name is checked against the row's class. The
// row is then encoded and decoded through SetProperties, and the name, left, width and height are
// compared with the row before the class-specific checks run.
TEST(Controls, EachClassTakesItsWholeStream) {
  QWidget parent;
  for (const StreamCase& c : StreamCases()) {
    SCOPED_TRACE(std::string(ClassName(c.row.cls)));
    std::unique_ptr<RectControl> control(c.make(&parent));
    EXPECT_EQ(control->ClassName(), ClassName(c.row.cls));
    // ASSERT stops this case if decoding throws, since every later check reads values the stream
    // should have set.
    ASSERT_NO_THROW(SetProperties(*control, EncodeRow(c.row)));
    EXPECT_EQ(control->Name(), c.row.name);
    EXPECT_EQ(control->Left(), c.row.left);
    EXPECT_EQ(control->Width(), c.row.width);
    EXPECT_EQ(control->Height(), c.row.height);
    c.check(*control);
    // Entries of other classes are refused.
    EXPECT_FALSE(control->SetProperty("FillColor", PropertyValue::Col(Color())));
    EXPECT_FALSE(control->SetProperty("Mode", PropertyValue::Int(0)));
  }
}

TEST(Controls, SliderRaisesValueChangedForEveryChange) {
  QWidget parent;
  Slider slider(&parent);
  // An empty property list, so the -255 minimum and the 0 value checked next come from the slider
  // itself.
  SetProperties(slider, EncodeRow({ControlClass::Slider, "Slider2", kNoIndex, 0, 0, 127, 16, "", {}}));
  EXPECT_EQ(slider.Minimum(), -255);
  EXPECT_EQ(slider.Value(), 0);
  std::vector<int> seen;
  slider.ValueChanged = [&](Slider& s) { seen.push_back(s.Value()); };
  // Trace: 128 is a change and is recorded. 128 again is no change and records nothing. 900 is
  // clamped to the maximum of 255 and recorded as 255. The left arrow then steps 255 down to 254.
  slider.SetValue(128);
  slider.SetValue(128);  // no change, no event
  slider.SetValue(900);  // clamped to the maximum
  // The user presses the left arrow: one line step.
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  // sendEvent delivers the key press at once to the inner QSlider, as a user's key press would, so
  // its change passes through the same ValueChanged path.
  QApplication::sendEvent(slider.findChild<QSlider*>(), &left);
  EXPECT_EQ(seen, (std::vector<int>{128, 255, 254}));
  // Lowering the maximum below the value of 254 pulls the value down to 100, and that pull counts
  // as a change that raises ValueChanged.
  slider.SetMaximum(100);  // the range clamps the value
  EXPECT_EQ(seen.back(), 100);
  EXPECT_EQ(slider.Value(), 100);
}

TEST(Controls, PushButtonRaisesActionOnClickAndPush) {
  QWidget parent;
  PushButton button(&parent);
  int actions = 0;
  button.Action = [&](PushButton&) { ++actions; };
  button.Push();
  button.findChild<QAbstractButton*>()->click();
  // Push() and a real click both reach Action, one call each.
  EXPECT_EQ(actions, 2);
  button.SetCaption("DEL\rSELECT");
  // A carriage return in the caption is shown as a line break in the Qt button.
  EXPECT_EQ(button.findChild<QAbstractButton*>()->text(), QStringLiteral("DEL\nSELECT"));
}

TEST(Controls, TextFieldTextAndLimit) {
  QWidget parent;
  TextField field(&parent);
  // A non-ASCII string set and read back unchanged.
  field.SetText("émission");
  EXPECT_EQ(field.Text(), "émission");
  field.SetLimitText(0);
  // A limit of 0 means no limit, which leaves QLineEdit at its default maximum length of 32767.
  EXPECT_EQ(field.findChild<QLineEdit*>()->maxLength(), 32767);
}

// The controls shown by a Qt widget of their own: the widget fills the
// control at every size and takes the focus by Tab only while TabStop is on.
TEST(Controls, InnerWidgetFillsTheControlAndFollowsTabStop) {
  // Only these classes are checked here; MoviePlayer is left out of this list.
  const std::vector<std::pair<const char*, std::function<RectControl*(QWidget*)>>> makers = {
      {"Listbox", [](QWidget* p) { return new Listbox(p); }},
      {"Slider", [](QWidget* p) { return new Slider(p); }},
      {"PushButton", [](QWidget* p) { return new PushButton(p); }},
      {"TextField", [](QWidget* p) { return new TextField(p); }},
      {"TextArea", [](QWidget* p) { return new TextArea(p); }},
      {"HTMLViewer", [](QWidget* p) { return new HTMLViewer(p); }},
  };
  for (const auto& [name, make] : makers) {
    QWidget parent;
    RectControl& control = *make(&parent);
    // The first direct child widget is taken as the one that shows the control.
    QWidget* inner = control.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(inner, nullptr) << name;
    parent.show();  // a hidden widget gets its resize events when it is shown
    control.SetWidth(120);
    control.SetHeight(90);
    // The inner widget follows the control's new size, anchored at the control's top-left corner.
    EXPECT_EQ(inner->geometry(), QRect(0, 0, 120, 90)) << name;
    control.SetProperty("TabStop", PropertyValue::Bool(false));
    // Without TabStop the widget takes focus only by a click. With TabStop, StrongFocus lets it
    // take focus by Tab as well.
    EXPECT_EQ(inner->focusPolicy(), Qt::ClickFocus) << name;
    control.SetProperty("TabStop", PropertyValue::Bool(true));
    EXPECT_EQ(inner->focusPolicy(), Qt::StrongFocus) << name;
  }
}

TEST(Controls, MoviePlayerWithoutMediaStaysStill) {
  QWidget parent;
  MoviePlayer player(&parent);
  int events = 0;
  player.PlayEvent = [&](MoviePlayer&) { ++events; };
  player.StopEvent = [&](MoviePlayer&) { ++events; };
  player.Play();
  player.Stop();
  player.SetPosition(5);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.Position(), 0);
  // With no movie loaded, Play and Stop change nothing and raise no event, and SetPosition leaves
  // the position at 0.
  EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace platform
