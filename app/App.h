#pragma once
// The application object. It adds nothing to the class library's application
// but declines every unhandled exception, so the default report runs.

#include <exception>

#include "platform/core/Application.h"

class App : public platform::Application {
 public:
  // The registered application object.
  static App* Instance();

  bool Event_UnhandledException(const std::exception& error) override;
};
