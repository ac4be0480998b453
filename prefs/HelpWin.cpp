#include "prefs/HelpWin.h"

#include "platform/LayoutRow.h"

using namespace platform;

HelpWin& HelpWin::Instance() { return ImplicitInstance<HelpWin>(); }
HelpWin* HelpWin::IfOpen() { return OpenInstance<HelpWin>(); }

void HelpWin::Layout() {
  static const ControlRow row{ControlClass::Window, "", kNoIndex, 0, 0, 700, 364, "",
                              {Set("Frame", 3), Set("Title", "Help"), Set("Resizeable", false)}};
  ApplyStream(EncodeRow(row));
}
