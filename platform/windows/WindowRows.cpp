// Building a window's controls from its layout rows.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/controls/Canvas.h"
#include "platform/controls/HTMLViewer.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/Oval.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Rectangle.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextField.h"
#include "platform/media/MoviePlayer.h"
#include "platform/windows/Timer.h"
#include "platform/windows/Window.h"

namespace platform {

// Rejects a row whose class is not in `classes`, before the row is encoded, then makes the control
// by its class from the row's name, index and encoded stream. Labels, list boxes, push buttons,
// text fields and text areas also get the row's text size and true; shapes, canvases, movie
// players, sliders and HTML viewers do not. A timer is made through CreateTimer from the name and
// stream alone. Both throw messages name `window`; for example, a Canvas row passed to the
// playlist editor fails at the first check.
Control& Window::CreateRowControl(const ControlRow& row, std::initializer_list<ControlClass> classes,
                                  std::string_view window) {
  if (std::find(classes.begin(), classes.end(), row.cls) == classes.end())
    throw std::logic_error(std::string(window) + " has no control of class " + std::string(ClassName(row.cls)));
  const std::string stream = EncodeRow(row);
  switch (row.cls) {
    case ControlClass::Label:
      return CreateControl<Label>(row.name, row.index, stream, row.textSize, true);
    case ControlClass::Listbox:
      return CreateControl<Listbox>(row.name, row.index, stream, row.textSize, true);
    case ControlClass::PushButton:
      return CreateControl<PushButton>(row.name, row.index, stream, row.textSize, true);
    case ControlClass::TextField:
      return CreateControl<TextField>(row.name, row.index, stream, row.textSize, true);
    case ControlClass::TextArea:
      return CreateControl<TextArea>(row.name, row.index, stream, row.textSize, true);
    case ControlClass::RoundRectangle:
      return CreateControl<RoundRectangle>(row.name, row.index, stream);
    case ControlClass::Oval:
      return CreateControl<Oval>(row.name, row.index, stream);
    case ControlClass::Rectangle:
      return CreateControl<Rectangle>(row.name, row.index, stream);
    case ControlClass::Canvas:
      return CreateControl<Canvas>(row.name, row.index, stream);
    case ControlClass::MoviePlayer:
      return CreateControl<MoviePlayer>(row.name, row.index, stream);
    case ControlClass::Slider:
      return CreateControl<Slider>(row.name, row.index, stream);
    case ControlClass::HTMLViewer:
      return CreateControl<HTMLViewer>(row.name, row.index, stream);
    case ControlClass::Timer:
      return CreateTimer(row.name, stream);
    // A Window row is never a control: even when `classes` allows it, control leaves the switch
    // and reaches the final throw.
    case ControlClass::Window:
      break;
  }
  // This throw is also reached by any class value that the switch does not name.
  throw std::logic_error(std::string(window) + " has no control of class " + std::string(ClassName(row.cls)));
}

}  // namespace platform
