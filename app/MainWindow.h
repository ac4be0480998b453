#pragma once
// The main window as the side windows reach it: its alert, its media list,
// the visualizer state it keeps and the window itself, without the window
// class. Each builds and opens the main window first when it is not open.

#include <string>

struct VisualizerState;

namespace platform {
class Listbox;
class Window;
}  // namespace platform

namespace mainwindow {

platform::Window& Window();
// The media list.
platform::Listbox* MediaList();
VisualizerState& Visualizer();
// The caution alert of the whole system: a modal box with one "Ok" button.
void AlertMessage(const std::string& message);

}  // namespace mainwindow
