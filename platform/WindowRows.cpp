// Building a window's controls from its layout rows.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Canvas.h"
#include "platform/HTMLViewer.h"
#include "platform/Label.h"
#include "platform/Listbox.h"
#include "platform/MoviePlayer.h"
#include "platform/Oval.h"
#include "platform/PushButton.h"
#include "platform/Rectangle.h"
#include "platform/RoundRectangle.h"
#include "platform/Slider.h"
#include "platform/TextArea.h"
#include "platform/TextField.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace platform {

// Creates the control that a layout row describes, but only if its class is among those the named
// window allows. The row is encoded into a property stream and passed to CreateControl with the
// row's name and index.
Control& Window::CreateRowControl(const ControlRow& row, std::initializer_list<ControlClass> classes,
                                  std::string_view window) {
  // The check comes first, so no control is made for a disallowed class; the message names the
  // window and the class.
  if (std::find(classes.begin(), classes.end(), row.cls) == classes.end())
    throw std::logic_error(std::string(window) + " has no control of class " + std::string(ClassName(row.cls)));
  const std::string stream = EncodeRow(row);
  switch (row.cls) {
    case ControlClass::Label:
      // The classes that show text also get the row's text size and a true flag.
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
      // A timer takes only the name and the stream, with no index.
      return CreateTimer(row.name, stream);
    // A window is never made as a control and falls through to the throw below, as does any class
    // value without a case.
    case ControlClass::Window:
      break;
  }
  throw std::logic_error(std::string(window) + " has no control of class " + std::string(ClassName(row.cls)));
}

}  // namespace platform
