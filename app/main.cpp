// VORN: the talking computer's media player.

#include <cstring>
#include <iostream>
#include <string>

#include "app/StartUp.h"
#include "app/Window1.h"
#include "library/DataFolder.h"
#include "platform/core/Application.h"
#include "platform/core/LargeHeapPages.h"
#include "platform/core/QuitSignals.h"
#include "platform/core/SessionBus.h"
#include "platform/core/SingleInstance.h"

int main(int argc, char** argv) {
  // The start-up fills tens of megabytes of small blocks: large pages spare
  // most of the page faults (this may start the program once more).
  platform::RestartWithLargeHeapPages(argv);
  // A desktop without a message bus must not hold up the window.
  platform::NoAutolaunchedSessionBus();
  platform::EventLoop loop(argc, argv);
  // Ctrl+C and a termination request end the program as its Quit item does.
  platform::QuitOnTerminationSignals();
  // One running copy per data folder: two copies would each write the
  // odometer and the open list over the other's. A later start brings the
  // running copy's window to the front instead, and ends before it reads or
  // writes any data file. The lock lies in the data folder, so the folder
  // is made first.
  platform::FolderItem dataFolder = DataFolder();
  MakeFolder(dataFolder);
  platform::SingleInstance instance(dataFolder.NativePath());
  switch (instance.Start()) {
    case platform::SingleInstance::Role::kHandedOver:
      return 0;
    case platform::SingleInstance::Role::kNotAnswered:
      std::cerr << "vorn: another copy is running but does not answer.\n";
      return 1;
    case platform::SingleInstance::Role::kNotReached:
      std::cerr << "vorn: another copy is running on " << dataFolder.NativePath()
                << " but cannot be reached to bring its window to the front.\n";
      return 1;
    case platform::SingleInstance::Role::kUnguarded:
      // Nothing keeps a second copy out; where the folder cannot be written
      // neither copy can write its data files.
      std::cerr << "vorn: " << (instance.LockPath().empty() ? std::string("the data folder") : instance.LockPath())
                << " cannot be locked (" << std::strerror(instance.LockError())
                << "): a second copy would not be kept out.\n";
      break;
    case platform::SingleInstance::Role::kFirst:
      break;
  }
  instance.Activate = [] {
    if (Window1* window = Window1::IfOpen()) window->Show();
  };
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
