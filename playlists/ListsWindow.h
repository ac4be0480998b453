#pragma once
// The playlist editor. At most one exists: Instance() returns the open one or
// builds a new one.

#include "platform/Window.h"

class ListsWindow : public platform::Window {
  Q_OBJECT
 public:
  static ListsWindow& Instance();
  static ListsWindow* IfOpen();

  void Layout() override;
};
