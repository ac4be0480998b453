#include "playlists/SelectListWindow.h"

#include "platform/LayoutRow.h"

using namespace platform;

SelectListWindow& SelectListWindow::Instance() { return ImplicitInstance<SelectListWindow>(); }
SelectListWindow* SelectListWindow::IfOpen() { return OpenInstance<SelectListWindow>(); }

void SelectListWindow::Layout() {
  static const ControlRow row{ControlClass::Window, "", kNoIndex, 0, 0, 877, 399, "",
                              {Set("LiveResize", true)}};
  ApplyStream(EncodeRow(row));
}
