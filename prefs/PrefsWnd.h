#pragma once
// The preferences window. At most one exists: Instance() returns the open one
// or builds a new one.

#include "platform/Window.h"

class PrefsWnd : public platform::Window {
  Q_OBJECT
 public:
  static PrefsWnd& Instance();
  static PrefsWnd* IfOpen();

  void Layout() override;
};
