// The menu bar's shortcuts belong to the whole application: they reach their
// commands from every window of the player, not only from the main window
// that holds the menu bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "WindowFixture.h"
#include "app/Window1.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "playlists/ListsWindow.h"
#include "playlists/SelectListWindow.h"
#include "prefs/AboutWind.h"
#include "prefs/HelpWin.h"
#include "prefs/PrefsWnd.h"

namespace {

using testing_support::ClickKey;
using testing_support::ProcessEvents;

struct SideWindow {
  const char* name;
  std::function<platform::Window*(Window1&)> open;
};

TEST_F(MainWindowTest, MenuShortcutsReachTheirCommandsFromEverySideWindow) {
  const SideWindow sides[] = {
      {"help", [](Window1&) -> platform::Window* { HelpWin::Instance().Show(); return HelpWin::IfOpen(); }},
      {"about", [](Window1& w) -> platform::Window* { ClickKey(*w.SystemBtn()); return AboutWind::IfOpen(); }},
      {"editor", [](Window1& w) -> platform::Window* { ClickKey(*w.MakeList_Btn()); return ListsWindow::IfOpen(); }},
      {"picker", [](Window1& w) -> platform::Window* { ClickKey(*w.LoadList_Btn()); return SelectListWindow::IfOpen(); }},
  };
  Window1& main = Window1::Instance();
  ProcessEvents();
  for (const SideWindow& side : sides) {
    SCOPED_TRACE(side.name);
    platform::Window* window = side.open(main);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ProcessEvents();
    ASSERT_EQ(QApplication::activeWindow(), window);

    // Ctrl+, is the Preferences item's shortcut.
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    ProcessEvents();
    PrefsWnd* prefs = PrefsWnd::IfOpen();
    ASSERT_NE(prefs, nullptr) << "the shortcut did not reach the Preferences item";
    EXPECT_EQ(QApplication::activeWindow(), prefs);
    prefs->Close();
    window->Close();
    ProcessEvents();
  }
}

// Opens the playlist editor with its MAKE key and gives it the keyboard.
ListsWindow* OpenEditor() {
  Window1& main = Window1::Instance();
  ProcessEvents();
  ClickKey(*main.MakeList_Btn());
  ListsWindow* editor = ListsWindow::IfOpen();
  if (!editor) return nullptr;
  editor->activateWindow();
  ProcessEvents();
  return editor;
}

// A text field with the keyboard keeps the editing keys for itself: Ctrl+Z
// in the editor's name field undoes the field's own last edit.
TEST_F(MainWindowTest, ATextFieldKeepsItsOwnEditingKeys) {
  ListsWindow* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(field, nullptr) << "the keyboard is not in the name field";
  QTest::keyClicks(field, "Road Mix");
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), "Road Mix");
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->text(), "Road Mix");
}

// A list with the keyboard keeps the copy key too: Ctrl+C in either of the
// editor's lists copies the text the selected row shows (the title; the
// check-box column holds none and the file name's column has no width).
// Without a selected row the clipboard stays as it was.
TEST_F(MainWindowTest, AListKeepsItsCopyKey) {
  ListsWindow* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  for (platform::Listbox* list : {editor->MasterListbox(), editor->PlayListbox()}) {
    SCOPED_TRACE(list->Name());
    list->DeleteAllRows();
    list->AddRow({"", "Morning Drive", "01 Morning Drive.ogg", "/music"});
    list->AddRow({"", "Static On The Radio", "03 Static On The Radio.flac", "/music"});
    list->SetFocus();
    ProcessEvents();
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    ASSERT_TRUE(list->isAncestorOf(keyboard)) << "the keyboard is not in the list";

    QApplication::clipboard()->setText("before");
    QTest::keyClick(keyboard, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");

    list->SetListIndex(1);
    QTest::keyClick(keyboard, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Static On The Radio");
    EXPECT_EQ(list->ListCount(), 2);
  }
}

}  // namespace
