#pragma once
// The help window. At most one exists: Instance() returns the open one or
// builds a new one.

#include "platform/Window.h"

class HelpWin : public platform::Window {
  Q_OBJECT
 public:
  static HelpWin& Instance();
  static HelpWin* IfOpen();

  void Layout() override;
};
