#include "prefs/PrefsWnd.h"

#include "platform/LayoutRow.h"

using namespace platform;

PrefsWnd& PrefsWnd::Instance() { return ImplicitInstance<PrefsWnd>(); }
PrefsWnd* PrefsWnd::IfOpen() { return OpenInstance<PrefsWnd>(); }

void PrefsWnd::Layout() {
  static const ControlRow row{ControlClass::Window, "", kNoIndex, 0, 0, 462, 239, "",
                              {Set("LiveResize", true)}};
  ApplyStream(EncodeRow(row));
}
