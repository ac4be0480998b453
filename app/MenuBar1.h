#pragma once
// The one menu bar of the player: File (Quit, Preferences...), Edit (Undo,
// Cut, Copy, Paste, Clear) and Help (V.O.R.N Help). It is both the
// application's menu bar and the main window's.

#include "platform/windows/MenuItem.h"

class MenuBar1 : public platform::MenuBar {
 public:
  // The single instance, built on first use.
  static MenuBar1& Instance();
  // Releases the single instance (finalisation).
  static void Release();

  void Constructor();
  void Untitled1();  // File menu
  void Untitled2();  // Edit menu
  void Untitled4();  // Help menu

 private:
  void AddMenu(const char* name, const char* caption);
  void AddItem(const char* menuName, std::unique_ptr<platform::MenuItem> item, const char* name,
               const char* caption, const char* shortcut);
};
