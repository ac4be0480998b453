#pragma once
// The help window: one page viewer, filling the window, showing the help page
// "help.html" from the application's resources. When the page is missing it
// says so through the main window's alert and closes itself (it is never
// shown empty). While it exists, the Edit menu's items act on the page.
//
// At most one exists: Instance() returns the open one or builds a new one,
// which loads the page afresh.

#include "platform/windows/Window.h"

namespace platform {
class HTMLViewer;
}

class HelpWin : public platform::Window {
  Q_OBJECT
 public:
  static HelpWin& Instance();
  static HelpWin* IfOpen();

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  platform::HTMLViewer* HTMLViewer1() const;

  void Event_Open() override;
};
