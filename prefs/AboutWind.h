#pragma once
// The About window. At most one exists: Instance() returns the open one or
// builds a new one.

#include "platform/Window.h"

class AboutWind : public platform::Window {
  Q_OBJECT
 public:
  static AboutWind& Instance();
  static AboutWind* IfOpen();

  void Layout() override;
};
