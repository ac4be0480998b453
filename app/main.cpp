// VORN: the talking computer's media player.

#include "app/StartUp.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  platform::EventLoop loop(argc, argv);
  int exitCode = 0;
  try {
    StartUp();
    exitCode = loop.Run();
  } catch (const std::exception& error) {
    platform::Application::ReportUnhandled(error);
    exitCode = 1;
  }
  Finalize();
  return exitCode;
}
