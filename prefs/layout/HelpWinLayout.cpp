/*
 * Provides the help window's design as two constant rows, each built once in a function-local
 * static: the window itself and its single HTML viewer.
 */
#include "prefs/layout/HelpWinLayout.h"

namespace layout {

using namespace platform;
using enum platform::ControlClass;

const ControlRow& HelpWinRow() {
  static const ControlRow row{Window, "", kNoIndex, 0, 0, 700, 364, "",
                              {Set("Frame", 3), Set("Title", "Help"), Set("Resizeable", false)}};
  return row;
}

const ControlRow& HelpWinViewer() {
  // The viewer sits at the window's origin at 575 x 350, smaller than the 700 x 364 window row.
  static const ControlRow row{HTMLViewer, "HTMLViewer1", kNoIndex, 0, 0, 575, 350, "",
                              {Set("LockLeft", true), Set("LockTop", true)}};
  return row;
}

}  // namespace layout
