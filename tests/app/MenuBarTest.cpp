/*
 * Tests the application's menu bar and how the main window uses it. They check the File, Edit and
 * Help menus item by item against a table and confirm that Cmd shortcuts become Ctrl key
 * sequences. They also check that the window's accessors find their own items and that the
 * Preferences and Help handlers reuse one open window each. Finally, triggering the Quit action
 * must close the window and end the event loop with code 0.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include "RecordingServices.h"
#include "WindowFixture.h"
#include "app/MenuBar1.h"
#include "app/Window1.h"
#include "prefs/HelpWin.h"
#include "prefs/PrefsWnd.h"

namespace {

using platform::MenuItem;

// One expected item: menu is the parent's name as looked up with Child, and caption is compared
// with the item's Text.
struct ItemRow {
  const char* menu;
  const char* name;
  MenuItem::Kind kind;
  const char* caption;
  const char* shortcut;
};

TEST(MenuBar1, HasItsThreeMenusAndTheirItemsInOrder) {
  // Rows of the same menu appear in item order. EditMenu's six rows are expected at indices 0 to
  // 5, with the separator "-" at 1.
  const ItemRow expected[] = {
      {"FileMenu", "FileQuit", MenuItem::Kind::Quit, "Quit", "Cmd+Q"},
      {"FileMenu", "Prefs", MenuItem::Kind::Preferences, "Preferences...", "Cmd+,"},
      {"EditMenu", "EditUndo", MenuItem::Kind::Normal, "&Undo", "Cmd+Z"},
      {"EditMenu", "UntitledMenu0", MenuItem::Kind::Normal, "-", ""},
      {"EditMenu", "EditCut", MenuItem::Kind::Normal, "Cu&t", "Cmd+X"},
      {"EditMenu", "EditCopy", MenuItem::Kind::Normal, "&Copy", "Cmd+C"},
      {"EditMenu", "EditPaste", MenuItem::Kind::Normal, "&Paste", "Cmd+V"},
      {"EditMenu", "EditClear", MenuItem::Kind::Normal, "Clear", ""},
      {"HelpMenu", "HelpHowto", MenuItem::Kind::Normal, "V.O.R.N Help", ""},
  };
  MenuBar1& bar = MenuBar1::Instance();
  ASSERT_EQ(bar.Count(), 3);
  EXPECT_EQ(bar.Item(0)->Text, "&File");
  EXPECT_EQ(bar.Item(1)->Text, "&Edit");
  EXPECT_EQ(bar.Item(2)->Text, "Help");
  // Counts the rows checked so far per menu. operator[] starts a new menu at 0, so EditCut, the
  // third EditMenu row, reads Item(2).
  std::map<std::string, int> position;
  for (const auto& row : expected) {
    SCOPED_TRACE(row.name);
    MenuItem* menu = bar.Child(row.menu);
    ASSERT_NE(menu, nullptr);
    MenuItem* item = menu->Item(position[row.menu]++);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name, row.name);
    EXPECT_EQ(item->kind(), row.kind);
    EXPECT_EQ(item->Text, row.caption);
    EXPECT_EQ(item->KeyboardShortcut, row.shortcut);
    EXPECT_TRUE(item->AutoEnable);
  }
  // Six rows matched, and the count of six shows EditMenu holds no extra item after them.
  EXPECT_EQ(bar.Child("EditMenu")->Count(), 6);
  EXPECT_EQ(&MenuBar1::Instance(), &bar);
}

TEST(MenuBar1, CmdShortcutsBecomeControlKeys) {
  MenuBar1& bar = MenuBar1::Instance();
  // A "Cmd+Q" text becomes Ctrl+Q here. The separator's empty shortcut gives an empty sequence.
  EXPECT_EQ(bar.Find("FileQuit")->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(bar.Find("Prefs")->Shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
  EXPECT_TRUE(bar.Find("UntitledMenu0")->Shortcut().isEmpty());
}

TEST_F(MainWindowTest, MenuItemAccessorsFindTheirOwnItems) {
  Window1& w = Window1::Instance();
  // Each pointer-to-member accessor is paired with the Name its item must carry.
  const std::pair<platform::MenuItem* (Window1::*)() const, const char*> accessors[] = {
      {&Window1::HelpMenu, "HelpMenu"},   {&Window1::HelpHowto, "HelpHowto"},
      {&Window1::EditMenu, "EditMenu"},   {&Window1::EditClear, "EditClear"},
      {&Window1::EditPaste, "EditPaste"}, {&Window1::EditCopy, "EditCopy"},
      {&Window1::EditCut, "EditCut"},     {&Window1::UntitledMenu0, "UntitledMenu0"},
      {&Window1::EditUndo, "EditUndo"},   {&Window1::FileMenu, "FileMenu"},
  };
  for (auto [accessor, name] : accessors) {
    platform::MenuItem* item = (w.*accessor)();
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->Name, name);
  }
  ASSERT_NE(w.Prefs(), nullptr);
  ASSERT_NE(w.FileQuit(), nullptr);
  // The bar holds no item of that name, so this accessor returns null rather than another item.
  EXPECT_EQ(w.UntitledMenu1(), nullptr);
}

TEST_F(MainWindowTest, PreferencesAndHelpShowOneWindowEach) {
  Window1& w = Window1::Instance();
  // RunMenuHandler returns true only when the window handles the item. The second call must leave
  // the same PrefsWnd open.
  ASSERT_TRUE(w.RunMenuHandler("Prefs"));
  PrefsWnd* first = PrefsWnd::IfOpen();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(w.RunMenuHandler("Prefs"));
  EXPECT_EQ(PrefsWnd::IfOpen(), first);

  ASSERT_TRUE(w.RunMenuHandler("HelpHowto"));
  HelpWin* help = HelpWin::IfOpen();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(w.RunMenuHandler("HelpHowto"));
  EXPECT_EQ(HelpWin::IfOpen(), help);
  EXPECT_EQ(help->Title(), "Help");

  // Items without a handler of the window are left alone.
  EXPECT_FALSE(w.RunMenuHandler("EditCut"));
}

TEST_F(MainWindowTest, QuitFromTheFileMenuClosesTheWindowAndEndsTheLoop) {
  Window1& w = Window1::Instance();
  QPointer<Window1> window(&w);
  QAction* quit = w.menuBar()->findChild<QAction*>("FileQuit");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  quit->trigger();
  // The guard exits with 99 if the quit is lost, so 0 shows the Quit item itself ended the loop.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  // QPointer turns null if the window was deleted, so either deletion or a closed window passes.
  EXPECT_TRUE(!window || window->IsClosed());
}

}  // namespace
