#include "prefs/AboutWind.h"

#include "platform/LayoutRow.h"

using namespace platform;

AboutWind& AboutWind::Instance() { return ImplicitInstance<AboutWind>(); }
AboutWind* AboutWind::IfOpen() { return OpenInstance<AboutWind>(); }

void AboutWind::Layout() {
  // Built hidden, without close box: its own CLOSE key closes it.
  static const ControlRow row{ControlClass::Window, "", kNoIndex, 0, 0, 707, 266, "",
                              {Set("Visible", false), Set("CloseButton", false), Set("Resizeable", false),
                               Set("MinimizeButton", false)}};
  ApplyStream(EncodeRow(row));
}
