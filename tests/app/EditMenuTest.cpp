// The Edit menu: each item is enabled only while the control with the
// keyboard (or the help page, which answers the menu itself) can act on it,
// and then acts there.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <map>
#include <string>

#include "WindowFixture.h"
#include "app/Window1.h"
#include "platform/controls/HTMLViewer.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/TextField.h"
#include "playlists/ListsWindow.h"
#include "prefs/HelpWin.h"

namespace {

using testing_support::ProcessEvents;
using Enabled = std::map<std::string, bool>;

constexpr const char* kItems[] = {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"};

QMenu* EditMenu(Window1& w) { return w.menuBar()->findChild<QMenu*>("EditMenu"); }

// Which items the Edit menu shows enabled when it opens.
Enabled WhenOpened(Window1& w) {
  QMenu* menu = EditMenu(w);
  Enabled enabled;
  if (!menu) return enabled;
  emit menu->aboutToShow();
  for (const char* name : kItems) enabled[name] = menu->findChild<QAction*>(name)->isEnabled();
  emit menu->aboutToHide();
  return enabled;
}

Enabled Only(std::initializer_list<const char*> on) {
  Enabled enabled;
  for (const char* name : kItems) enabled[name] = false;
  for (const char* name : on) enabled[name] = true;
  return enabled;
}

void Pick(Window1& w, const char* name) {
  QAction* action = EditMenu(w)->findChild<QAction*>(name);
  ASSERT_NE(action, nullptr) << name;
  action->trigger();
}

// A press and release of the left button in the middle of `target`.
void ClickIn(QWidget* target) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  const QPointF global(target->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  ProcessEvents();
}

// With "Road Mix" in `field`, all of it selected: the Edit menu cuts it,
// pastes it twice and undoes the last paste, and leaves "Road " selected.
void CutPasteTwiceAndUndo(Window1& w, QLineEdit* field) {
  EXPECT_EQ(WhenOpened(w), Only({"EditUndo", "EditCut", "EditCopy", "EditClear"}));
  Pick(w, "EditCut");
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "Road Mix");
  EXPECT_EQ(WhenOpened(w), Only({"EditUndo", "EditPaste"}));
  Pick(w, "EditPaste");
  Pick(w, "EditPaste");
  EXPECT_EQ(field->text(), "Road MixRoad Mix");
  Pick(w, "EditUndo");
  EXPECT_EQ(field->text(), "Road Mix");
  field->setSelection(0, 5);
}

class EditMenuTest : public MainWindowTest {
 protected:
  void SetUp() override { QApplication::clipboard()->clear(); }
};

TEST_F(EditMenuTest, ActsOnTheTextFieldThatHasTheKeyboard) {
  Window1& w = Window1::Instance();
  ASSERT_NE(EditMenu(w), nullptr);
  w.MakeList_Btn()->Press(2, 2);
  w.MakeList_Btn()->Release(2, 2);
  ProcessEvents();
  ListsWindow* editor = ListsWindow::IfOpen();
  ASSERT_NE(editor, nullptr);
  auto* field = editor->playlistname()->findChild<QLineEdit*>();
  ASSERT_NE(field, nullptr);
  field->setFocus();
  ProcessEvents();
  ASSERT_EQ(QApplication::focusWidget(), field);

  // An empty field and an empty clipboard: nothing to do.
  EXPECT_EQ(WhenOpened(w), Only({}));

  field->insert("Road Mix");
  EXPECT_EQ(WhenOpened(w), Only({"EditUndo"}));
  field->selectAll();
  CutPasteTwiceAndUndo(w, field);
  Pick(w, "EditCopy");
  EXPECT_EQ(QApplication::clipboard()->text(), "Road ");
  Pick(w, "EditClear");
  EXPECT_EQ(field->text(), "Mix");
  EXPECT_EQ(QApplication::clipboard()->text(), "Road ");

  // A field that cannot be changed can only be copied from.
  field->selectAll();
  field->setReadOnly(true);
  EXPECT_EQ(WhenOpened(w), Only({"EditCopy"}));
  Pick(w, "EditCut");
  Pick(w, "EditPaste");
  Pick(w, "EditClear");
  EXPECT_EQ(field->text(), "Mix");
  field->setReadOnly(false);

  // The keyboard back in the main window's list, where the user has clicked:
  // nothing there takes text.
  w.Show();
  ProcessEvents();
  ASSERT_NE(QApplication::focusWidget(), field);
  ClickIn(w.ListBox2());
  EXPECT_EQ(WhenOpened(w), Only({}));
  Pick(w, "EditPaste");
  EXPECT_EQ(field->text(), "Mix");
}

// The only menu bar is the main window's: a click on it makes the main window
// active, and the Edit menu still reaches the name field the user left in the
// editor, until the user works in another window or the editor goes away.
TEST_F(EditMenuTest, ReachesTheFieldLeftInTheEditorWhenTheMenuBarIsClicked) {
  Window1& w = Window1::Instance();
  w.Show();
  ProcessEvents();
  const auto openEditor = [&]() -> QLineEdit* {
    w.MakeList_Btn()->Press(2, 2);
    w.MakeList_Btn()->Release(2, 2);
    ProcessEvents();
    ListsWindow* editor = ListsWindow::IfOpen();
    if (!editor) return nullptr;
    auto* field = editor->playlistname()->findChild<QLineEdit*>();
    if (field) field->setFocus();
    ProcessEvents();
    return field;
  };
  // What a click on the menu bar does first.
  const auto toMenuBar = [&] {
    w.activateWindow();
    ProcessEvents();
  };

  QLineEdit* field = openEditor();
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(QApplication::focusWidget(), field);
  field->insert("Road Mix");
  field->selectAll();
  toMenuBar();
  ASSERT_EQ(QApplication::activeWindow(), &w);
  ASSERT_NE(QApplication::focusWidget(), field);

  CutPasteTwiceAndUndo(w, field);
  Pick(w, "EditClear");
  EXPECT_EQ(field->text(), "Mix");
  EXPECT_EQ(QApplication::clipboard()->text(), "Road Mix");

  // A text control of the main window's own that has the keyboard comes first.
  {
    QLineEdit own(&w);
    own.show();
    own.setFocus();
    ProcessEvents();
    ASSERT_EQ(QApplication::focusWidget(), &own);
    EXPECT_EQ(WhenOpened(w), Only({"EditPaste"}));
    Pick(w, "EditPaste");
    EXPECT_EQ(own.text(), "Road Mix");
    EXPECT_EQ(field->text(), "Mix");
  }
  ProcessEvents();

  // A click in the main window: the user works there now.
  field->selectAll();
  ClickIn(w.ListBox2());
  EXPECT_EQ(WhenOpened(w), Only({}));
  Pick(w, "EditCut");
  EXPECT_EQ(field->text(), "Mix");

  // Back in the editor and to the menu bar again; then the editor is
  // minimized, and closed.
  ASSERT_EQ(openEditor(), field);
  toMenuBar();
  EXPECT_EQ(WhenOpened(w), Only({"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}));
  field->window()->showMinimized();
  ProcessEvents();
  EXPECT_EQ(WhenOpened(w), Only({}));
  field->window()->showNormal();
  ProcessEvents();
  toMenuBar();
  EXPECT_EQ(WhenOpened(w), Only({"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}));
  ListsWindow::IfOpen()->Close();
  ProcessEvents();
  EXPECT_EQ(WhenOpened(w), Only({}));
  Pick(w, "EditPaste");
}

TEST_F(EditMenuTest, TheHelpPageEnablesCopyOnlyWithASelection) {
  Window1& w = Window1::Instance();
  HelpWin& help = HelpWin::Instance();
  platform::HTMLViewer& viewer = *help.HTMLViewer1();
  w.Show();
  ProcessEvents();
  EXPECT_EQ(WhenOpened(w), Only({}));
  ASSERT_TRUE(viewer.RunMenuHandler("EditSelectAll"));
  EXPECT_EQ(WhenOpened(w), Only({"EditCopy"}));
  Pick(w, "EditCopy");
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), viewer.SelectedText());
}

}  // namespace
