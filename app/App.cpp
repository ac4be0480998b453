/*
 * Finds the registered application as an App and declines unhandled exceptions.
 */
#include "app/App.h"

App* App::Instance() { return dynamic_cast<App*>(platform::Application::Instance()); }

bool App::Event_UnhandledException(const std::exception&) { return false; }
