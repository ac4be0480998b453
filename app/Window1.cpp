/*
 * Gives access to the single main window and to the mainwindow functions that the side windows
 * call, and creates the controls from the layout table. Layout sets the backdrop when it has
 * loaded, then the menu bar and the encoded layout row. CreateControls then creates the table's
 * rows in runs of thirty. Each row goes through CreateFromRow, which allows only the listed
 * control classes and connects the new control's handlers.
 */
#include "app/Window1.h"

#include <QPointer>
#include <map>

#include "app/MainWindow.h"
#include "app/MenuBar1.h"
#include "app/Backdrop.h"
#include "app/layout/MainWindowLayout.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/media/MoviePlayer.h"
#include "platform/controls/PushButton.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextField.h"
#include "platform/windows/LayoutRow.h"
#include "platform/windows/MenuItem.h"
#include "platform/controls/Oval.h"
#include "platform/drawing/Picture.h"
#include "platform/numbers/Random.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/controls/Rectangle.h"
#include "platform/dialogs/Services.h"
#include "platform/windows/Timer.h"

using platform::ControlClass;

Window1& Window1::Instance() { return platform::ImplicitInstance<Window1>(); }

Window1* Window1::IfOpen() { return platform::OpenInstance<Window1>(); }

platform::Window& mainwindow::Window() { return Window1::Instance(); }
platform::Listbox* mainwindow::MediaList() { return Window1::Instance().ListBox2(); }
// Window1 derives from VisualizerState, so the returned state is the window itself.
VisualizerState& mainwindow::Visualizer() { return Window1::Instance(); }
void mainwindow::AlertMessage(const std::string& message) { Window1::Instance().AlertMessage(message); }

// Message boxes and alerts sit over the main window.
Window1::Window1() { platform::SetDialogOwner(this); }
Window1::~Window1() = default;

// ---------------------------------------------------------------------------
// Layout and control creation

void Window1::Layout() {
  const QImage backdrop = BGDash();
  // A null image from a missing or unreadable file leaves the window without a backdrop rather
  // than setting an empty one.
  if (!backdrop.isNull()) SetBackdrop(backdrop);
  SetMenuBar(&MenuBar1::Instance());
  ApplyStream(platform::EncodeRow(layout::MainWindowRow()));
}

// The controls are created in runs of at most 30, in creation order.
void Window1::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
}

void Window1::_CreateControls0() { CreateRun(0, 30); }
void Window1::_CreateControls1() { CreateRun(30, 60); }
void Window1::_CreateControls2() { CreateRun(60, 90); }
void Window1::_CreateControls3() { CreateRun(90, 120); }
void Window1::_CreateControls4() { CreateRun(120, 150); }

// The range is half-open and clipped to the table size: with 100 rows, _CreateControls3 makes rows
// 90 to 99 and _CreateControls4 makes none.
void Window1::CreateRun(size_t first, size_t last) {
  const auto& rows = layout::MainWindowControls();
  for (size_t i = first; i < last && i < rows.size(); ++i) CreateFromRow(rows[i]);
}

void Window1::CreateFromRow(const platform::ControlRow& row) {
  using enum ControlClass;
  // The control is connected to its event handlers as soon as it is created.
  ConnectEvents(CreateRowControl(row,
                                 {Label, RoundRectangle, Oval, Rectangle, Canvas, Timer, Listbox, MoviePlayer,
                                  Slider, PushButton, TextField},
                                 "the main window"));
}

// ---------------------------------------------------------------------------
// Alerts

void Window1::AlertMessage(const std::string& message) {
  // The alert goes through the current services, so the box appears over the window that the
  // constructor set as dialog owner.
  platform::CurrentServices().CautionAlert(message, "Ok");
}
