/*
 * Builds the single menu bar on first use. Instance creates it and runs Constructor, which appends
 * the File, Edit and Help menus in that order. Each menu is added by AddMenu and then filled by
 * AddItem calls that find the menu by name.
 */
#include "app/MenuBar1.h"

#include <memory>

namespace {
// Owns the only MenuBar1; it is empty until Instance is first called and again after Release.
std::unique_ptr<MenuBar1> g_menuBar;
}

MenuBar1& MenuBar1::Instance() {
  if (!g_menuBar) {
    g_menuBar = std::make_unique<MenuBar1>();
    // Constructor runs after the pointer is stored, so a call back into Instance during
    // construction finds this same object.
    g_menuBar->Constructor();
  }
  return *g_menuBar;
}

// After Release the next Instance call builds a new bar, and references to the old one dangle.
void MenuBar1::Release() { g_menuBar.reset(); }

void MenuBar1::Constructor() {
  Untitled1();
  Untitled2();
  Untitled4();
}

void MenuBar1::AddMenu(const char* name, const char* caption) {
  auto menu = std::make_unique<platform::MenuItem>();
  menu->Name = name;
  menu->AutoEnable = true;
  menu->Text = caption;
  menu->KeyboardShortcut = "";
  Append(std::move(menu));
}

// Every item is made the same way: name, AutoEnable, caption, then the
// shortcut (a null shortcut is never assigned, as for the separator).
void MenuBar1::AddItem(const char* menuName, std::unique_ptr<platform::MenuItem> item,
                       const char* name, const char* caption, const char* shortcut) {
  item->Name = name;
  item->AutoEnable = true;
  item->Text = caption;
  if (shortcut) item->KeyboardShortcut = shortcut;
  // The menu named menuName must already have been appended by AddMenu, because the item goes to
  // Child(menuName).
  Child(menuName)->Append(std::move(item));
}

void MenuBar1::Untitled1() {
  AddMenu("FileMenu", "&File");
  AddItem("FileMenu", std::make_unique<platform::QuitMenuItem>(), "FileQuit", "Quit", "Cmd+Q");
  AddItem("FileMenu", std::make_unique<platform::PrefsMenuItem>(), "Prefs", "Preferences...", "Cmd+,");
}

void MenuBar1::Untitled2() {
  using platform::MenuItem;
  AddMenu("EditMenu", "&Edit");
  AddItem("EditMenu", std::make_unique<MenuItem>(), "EditUndo", "&Undo", "Cmd+Z");
  AddItem("EditMenu", std::make_unique<MenuItem>(), "UntitledMenu0", "-", nullptr);
  AddItem("EditMenu", std::make_unique<MenuItem>(), "EditCut", "Cu&t", "Cmd+X");
  AddItem("EditMenu", std::make_unique<MenuItem>(), "EditCopy", "&Copy", "Cmd+C");
  AddItem("EditMenu", std::make_unique<MenuItem>(), "EditPaste", "&Paste", "Cmd+V");
  AddItem("EditMenu", std::make_unique<MenuItem>(), "EditClear", "Clear", "");
}

void MenuBar1::Untitled4() {
  AddMenu("HelpMenu", "Help");
  AddItem("HelpMenu", std::make_unique<platform::MenuItem>(), "HelpHowto", "V.O.R.N Help", "");
}
