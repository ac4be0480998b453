#include "app/Window1.h"

#include <QPointer>
#include <map>

#include "app/MenuBar1.h"
#include "app/Backdrop.h"
#include "app/layout/MainWindowLayout.h"
#include "platform/Canvas.h"
#include "platform/Label.h"
#include "platform/LayoutRow.h"
#include "platform/MenuItem.h"
#include "platform/Oval.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "platform/RoundRectangle.h"
#include "platform/Rectangle.h"
#include "platform/Services.h"
#include "platform/Timer.h"

using platform::ControlClass;

Window1& Window1::Instance() { return platform::ImplicitInstance<Window1>(); }

Window1* Window1::IfOpen() { return platform::OpenInstance<Window1>(); }

Window1::Window1() = default;
Window1::~Window1() = default;

// ---------------------------------------------------------------------------
// Layout and control creation

void Window1::Layout() {
  const QImage backdrop = BGDash();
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

void Window1::CreateRun(size_t first, size_t last) {
  const auto& rows = layout::MainWindowControls();
  for (size_t i = first; i < last && i < rows.size(); ++i) CreateFromRow(rows[i]);
}

void Window1::CreateFromRow(const platform::ControlRow& row) {
  const std::string stream = platform::EncodeRow(row);
  platform::Control* control = nullptr;
  switch (row.cls) {
    case ControlClass::Label:
      control = &CreateControl<platform::Label>(row.name, row.index, stream, row.textSize, true);
      break;
    case ControlClass::RoundRectangle:
      control = &CreateControl<platform::RoundRectangle>(row.name, row.index, stream);
      break;
    case ControlClass::Oval:
      control = &CreateControl<platform::Oval>(row.name, row.index, stream);
      break;
    case ControlClass::Rectangle:
      control = &CreateControl<platform::Rectangle>(row.name, row.index, stream);
      break;
    case ControlClass::Canvas:
      control = &CreateControl<platform::Canvas>(row.name, row.index, stream);
      break;
    case ControlClass::Timer:
      control = &CreateTimer(row.name, stream);
      break;
    default:
      throw std::logic_error("the main window has no control of class " +
                             std::string(platform::ClassName(row.cls)));
  }
  ConnectEvents(*control);
}

namespace {

// A handler bound to the window without keeping it alive: once the window is
// gone, the event does nothing.
template <class Ret, class Ctl, class... Args>
std::function<Ret(Ctl&, Args...)> Bound(Window1* window, Ret (Window1::*method)(Ctl&, Args...)) {
  QPointer<Window1> guard(window);
  return [guard, method](Ctl& control, Args... args) -> Ret {
    if (!guard) return Ret();
    return ((*guard).*method)(control, args...);
  };
}

}  // namespace

void Window1::ConnectEvents(platform::Control& control) {
  using Connector = void (*)(Window1&, platform::Control&);
  static const std::map<std::string_view, Connector> connectors{
      {"ConvertBtn",
       [](Window1& w, platform::Control& c) {
         auto& key = static_cast<platform::Oval&>(c);
         key.MouseUp = Bound(&w, &Window1::ConvertBtn_MouseUp);
         w.RecordConnection(key, "MouseUp");
         key.MouseDown = Bound(&w, &Window1::ConvertBtn_MouseDown);
         w.RecordConnection(key, "MouseDown");
       }},
      {"Timer1",
       [](Window1& w, platform::Control& c) {
         auto& timer = static_cast<platform::Timer&>(c);
         timer.Action = Bound(&w, &Window1::Timer1_Action);
         w.RecordConnection(timer, "Action");
       }},
      {"ChangeTimer",
       [](Window1& w, platform::Control& c) {
         auto& timer = static_cast<platform::Timer&>(c);
         timer.Action = Bound(&w, &Window1::ChangeTimer_Action);
         w.RecordConnection(timer, "Action");
       }},
  };
  if (control.InArray()) return;  // array members get no events
  auto it = connectors.find(control.Name());
  if (it != connectors.end()) it->second(*this, control);
}

// ---------------------------------------------------------------------------
// Accessors

platform::Oval* Window1::ConvertBtn() const { return Find<platform::Oval>("ConvertBtn"); }
platform::Label* Window1::StaticText26() const { return Find<platform::Label>("StaticText26"); }
platform::Timer* Window1::Timer1() const { return Find<platform::Timer>("Timer1"); }
platform::Timer* Window1::ChangeTimer() const { return Find<platform::Timer>("ChangeTimer"); }

// ---------------------------------------------------------------------------
// Window events

void Window1::Event_Open() {}
void Window1::Event_Activate() {}
void Window1::Event_Close() {}
void Window1::Event_Minimize() {}
void Window1::Event_Restore() {}

// ---------------------------------------------------------------------------
// Control event handlers

bool Window1::ConvertBtn_MouseDown(platform::Oval& key, int32_t, int32_t) {
  key.SetFillColor(platform::RGB(255, 255, 255));
  UpdateNow();
  return true;
}

void Window1::ConvertBtn_MouseUp(platform::Oval& key, int32_t, int32_t) {
  key.SetFillColor(platform::RGB(128, 128, 128));
  UpdateNow();
}

void Window1::Timer1_Action(platform::Timer&) {}

void Window1::ChangeTimer_Action(platform::Timer&) {
  if (!Randy) return;
  // Red is drawn first, then green, then blue.
  const int32_t red = Randy->InRange(125, 255);
  const int32_t green = Randy->InRange(125, 255);
  const int32_t blue = Randy->InRange(125, 255);
  MasterColor = platform::RGB(red, green, blue);
}

// ---------------------------------------------------------------------------
// Alerts

void Window1::AlertMessage(const std::string& message) {
  platform::CurrentServices().CautionAlert(message, "Ok");
}
