// The main window's menu handlers and menu-item accessors.

#include <QPointer>

#include "app/Window1.h"
#include "platform/windows/MenuItem.h"
#include "prefs/HelpWin.h"
#include "prefs/PrefsWnd.h"

// Each handler holds a QPointer rather than a raw this. QPointer becomes null once the window is
// destroyed, so a menu call that arrives later returns false instead of reaching a deleted window.
void Window1::AddMenuHandlers() {
  QPointer<Window1> self(this);
  AddMenuHandler("Prefs", [self] { return self && self->_Prefs_Action(); });
  AddMenuHandler("HelpHowto", [self] { return self && self->_HelpHowto_Action(); });
}

// Shows the shared preferences window; returning true reports the menu command as handled.
bool Window1::_Prefs_Action() {
  PrefsWnd::Instance().Show();
  return true;
}

bool Window1::_HelpHowto_Action() {
  HelpWin::Instance().Show();
  return true;
}

// Replaces the Prefs item's title and pushes the change to the menu. It does nothing when there is
// no menu bar, no such item, or the item is not a PrefsMenuItem.
void Window1::HidePrefs(const std::string& text) {
  platform::MenuItem* item = Prefs();
  if (!item) return;
  item->Text = text;
  UpdateMenuItem(*item);
}

// Only the key's first character is kept, so "q" and "quit" both give "Cmd+q", and an empty string
// clears the shortcut.
void Window1::HidePrefsComandKey(const std::string& key) {
  platform::MenuItem* item = Prefs();
  if (!item) return;
  const QString first = QString::fromStdString(key).left(1);
  item->KeyboardShortcut = first.isEmpty() ? std::string() : "Cmd+" + first.toStdString();
  UpdateMenuItem(*item);
}

// Returns null when the window has no menu bar.
platform::MenuItem* Window1::MenuItemNamed(const std::string& name) const {
  platform::MenuBar* bar = GetMenuBar();
  return bar ? bar->Find(name) : nullptr;
}

platform::MenuItem* Window1::HelpMenu() const { return MenuItemNamed("HelpMenu"); }
platform::MenuItem* Window1::HelpHowto() const { return MenuItemNamed("HelpHowto"); }
platform::MenuItem* Window1::EditMenu() const { return MenuItemNamed("EditMenu"); }
platform::MenuItem* Window1::EditClear() const { return MenuItemNamed("EditClear"); }
platform::MenuItem* Window1::EditPaste() const { return MenuItemNamed("EditPaste"); }
platform::MenuItem* Window1::EditCopy() const { return MenuItemNamed("EditCopy"); }
platform::MenuItem* Window1::EditCut() const { return MenuItemNamed("EditCut"); }
platform::MenuItem* Window1::UntitledMenu0() const { return MenuItemNamed("UntitledMenu0"); }
platform::MenuItem* Window1::EditUndo() const { return MenuItemNamed("EditUndo"); }
platform::MenuItem* Window1::FileMenu() const { return MenuItemNamed("FileMenu"); }
// dynamic_cast gives null when the item named "Prefs" is not a PrefsMenuItem, and the callers
// above then return without changing anything.
platform::PrefsMenuItem* Window1::Prefs() const {
  return dynamic_cast<platform::PrefsMenuItem*>(MenuItemNamed("Prefs"));
}
platform::QuitMenuItem* Window1::FileQuit() const {
  return dynamic_cast<platform::QuitMenuItem*>(MenuItemNamed("FileQuit"));
}
// No item bears this name: it finds nothing.
platform::MenuItem* Window1::UntitledMenu1() const { return MenuItemNamed("UntitledMenu1"); }
