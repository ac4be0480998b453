#include "playlists/ListsWindow.h"

#include "platform/LayoutRow.h"

using namespace platform;

ListsWindow& ListsWindow::Instance() { return ImplicitInstance<ListsWindow>(); }
ListsWindow* ListsWindow::IfOpen() { return OpenInstance<ListsWindow>(); }

void ListsWindow::Layout() {
  // Built hidden; whoever wants it makes it visible.
  static const ControlRow row{ControlClass::Window, "", kNoIndex, 0, 0, 863, 406, "",
                              {Set("Title", " "), Set("Visible", false), Set("Resizeable", false)}};
  ApplyStream(EncodeRow(row));
}
