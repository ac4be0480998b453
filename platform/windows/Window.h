#pragma once
// A window of the class library: built from its own property stream and its
// controls' streams, in this order: Layout (backdrop, menu bar, the window's
// stream), CreateControls (every control in creation order, which is also the
// stacking order), AddMenuHandlers, the controls' Open events and then the
// window's Open event. Width and Height are the content area's, below the
// menu bar. The window keeps a registry of its controls by name and index.

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/drawing/Color.h"
#include "platform/windows/LayoutRow.h"
#include "platform/windows/MenuHandlers.h"
#include "platform/windows/PropertyTarget.h"

class QEventLoop;
class QPainter;

namespace platform {

class Graphics;
class MenuBar;
class MenuItem;
class Timer;

class Window : public QMainWindow, public PropertyTarget {
  Q_OBJECT
 public:
  Window();
  ~Window() override;

  // Builds the window and opens it; runs once.
  void Build();
  // True once the window has closed (it is then no longer anyone's instance).
  bool IsClosed() const { return closed_; }

  // Content area size and position on screen.
  int Width() const;
  int Height() const;
  void SetWidth(int w);
  void SetHeight(int h);
  void SetContentSize(int w, int h);
  int Left() const;
  int Top() const;
  // The content area's rectangle in screen coordinates.
  QRect Bounds() const;
  void SetBounds(const QRect& contentRect);

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // Show brings the window to the front; a window that has closed stays closed.
  void Show();
  // Shows the window modally: no other window takes input until it closes,
  // and the call returns once it has closed (the window may be deleted by
  // then: callers use no member of it afterwards).
  void ShowModal();
  // Tests drive modal windows through a runner: while one is installed,
  // ShowModal shows the window, calls the runner with it instead of waiting
  // for the user, closes the window if the runner left it open, and
  // returns. Returns the runner it replaces; an empty one restores waiting.
  using ModalRunner = std::function<void(Window&)>;
  static ModalRunner SetModalRunner(ModalRunner runner);
  void Close();
  void Minimize();
  void Restore();
  bool Minimized() const;
  // Redraws at once (UpdateNow) or later (Refresh).
  void UpdateNow();
  void Refresh();

  Color BackColor() const { return backColor_; }
  bool HasBackColor() const { return hasBackColor_; }
  void SetBackdrop(const QImage& picture);
  const QImage& Backdrop() const { return backdrop_; }
  void SetMenuBar(MenuBar* bar);
  MenuBar* GetMenuBar() const { return menuBar_; }
  // Shows an item's changed caption and shortcut in the window's menu bar.
  void UpdateMenuItem(const MenuItem& item);
  // The window's opacity, 0.0 to 1.0.
  void SetOpacity(double value);
  double Opacity() const;

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  // Registry of controls.
  Control* ControlByName(std::string_view name) const;
  Control* ControlByNameIndex(std::string_view name, int32_t index) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(ControlByName(name));
  }
  template <class T>
  T* Find(std::string_view name, int32_t index) const {
    return dynamic_cast<T*>(ControlByNameIndex(name, index));
  }
  // Every control in creation order.
  const std::vector<Control*>& Controls() const { return controls_; }

  // Event connections made while the controls were created.
  struct Connection {
    std::string control;
    int32_t index;
    std::string event;
  };
  const std::vector<Connection>& Connections() const { return connections_; }
  // Records that `event` of `control` is now connected to its handler.
  void RecordConnection(const Control& control, std::string_view event);

  // Menu handlers by item name; a handler returns true when it handled the command.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  bool HasMenuHandler(const std::string& itemName) const;
  // Runs the handler for the item; false when there is none or it declined.
  bool RunMenuHandler(const std::string& itemName);
  // Runs the first handler for the item among the window's controls.
  bool RunControlMenuHandler(const std::string& itemName);

  // Paints what the window's Paint event draws over the back colour and the
  // backdrop (under the controls), for windows that asked with HandlePaint().
  void PaintOverBackground(QPainter& painter);

  // The widget that holds the controls and paints the backdrop.
  QWidget* Content() const { return content_; }

 protected:
  // The construction hooks, in the order Build calls them.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  // The window events.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_Activate() {}
  virtual void Event_Minimize() {}
  virtual void Event_Restore() {}
  // The Paint event, raised each time the content area is drawn, for the
  // windows that said so with HandlePaint(); `g` draws on the background.
  virtual void Event_Paint(Graphics& g) { (void)g; }
  void HandlePaint() { handlesPaint_ = true; }

  // Creates a control of class C registered under `name` (and `index` for a
  // control-array member): text settings first when given, then the stream.
  template <class C>
  C& CreateControl(std::string_view name, int32_t index, std::string_view stream,
                   double textSize = 0, bool hasTextUnit = false);
  Timer& CreateTimer(std::string_view name, std::string_view stream);
  // Creates the control of a layout row, of the class the row names, from
  // the row's stream; the controls that show text get the row's text size
  // first. `classes` are the classes the window has: a row of any other
  // class throws std::logic_error naming `window` ("the main window").
  Control& CreateRowControl(const ControlRow& row, std::initializer_list<ControlClass> classes,
                            std::string_view window);
  // Applies a stream to the window itself (the mass property setter).
  void ApplyStream(std::string_view stream);

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Register(Control& control, std::string_view name, int32_t index);
  void ApplyControlStream(Control& control, std::string_view stream);
  int ChromeHeight() const;
  void ApplySizeLimits();
  void SetFrameButton(Qt::WindowType button, bool on);

  QWidget* content_;
  std::vector<Control*> controls_;
  // Controls by name and index. The handlers look controls up by name on
  // every tick, so a lookup compares the name as given, making no string.
  struct NameIndexLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int order = std::string_view(a.first).compare(std::string_view(b.first));
      return order != 0 ? order < 0 : a.second < b.second;
    }
  };
  std::map<std::pair<std::string, int32_t>, Control*, NameIndexLess> byName_;
  std::vector<Connection> connections_;
  MenuHandlers menuHandlers_;
  MenuBar* menuBar_ = nullptr;
  QImage backdrop_;
  QImage overLayer_;  // what Event_Paint draws over the background
  std::string title_;
  Color backColor_;
  bool hasBackColor_ = false;
  bool visible_ = true;
  bool built_ = false;
  bool closed_ = false;
  bool wasMinimized_ = false;
  int minW_ = 0, minH_ = 0, maxW_ = QWIDGETSIZE_MAX, maxH_ = QWIDGETSIZE_MAX;
  bool resizeable_ = true;
  bool handlesPaint_ = false;
  // The event loop of a ShowModal that is waiting for this window to close.
  QEventLoop* modalLoop_ = nullptr;
};

template <class C>
C& Window::CreateControl(std::string_view name, int32_t index, std::string_view stream,
                         double textSize, bool hasTextUnit) {
  auto* control = new C(content_);
  Register(*control, name, index);
  if constexpr (requires { control->SetTextSize(1.0); }) {
    if (textSize > 0) control->SetTextSize(textSize);
    if (hasTextUnit) control->SetTextUnit(0);
  }
  ApplyControlStream(*control, stream);
  return *control;
}

template <class W>
QPointer<W>& InstanceSlot() {
  static QPointer<W> slot;
  return slot;
}

// The implicit instance of a window class: the open window when there is one,
// otherwise a new one, built and opened. A window that has closed is dropped,
// so the next use builds a fresh one.
template <class W>
W& ImplicitInstance() {
  QPointer<W>& slot = InstanceSlot<W>();
  if (!slot || slot->IsClosed()) {
    slot = new W();
    slot->Build();
  }
  return *slot;
}

// The open instance without building one, or nullptr.
template <class W>
W* OpenInstance() {
  QPointer<W>& slot = InstanceSlot<W>();
  return slot && !slot->IsClosed() ? slot.data() : nullptr;
}

}  // namespace platform
