#pragma once
// The playlist picker. At most one exists: Instance() returns the open one or
// builds a new one.

#include "platform/Window.h"

class SelectListWindow : public platform::Window {
  Q_OBJECT
 public:
  static SelectListWindow& Instance();
  static SelectListWindow* IfOpen();

  void Layout() override;
};
