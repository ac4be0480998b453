#include "platform/windows/Window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>

#include "platform/controls/EditCommands.h"
#include "platform/controls/ShapePainting.h"
#include "platform/core/Application.h"
#include "platform/drawing/Graphics.h"
#include "platform/windows/LastKeyboard.h"
#include "platform/windows/MenuItem.h"
#include "platform/windows/PropertyStream.h"
#include "platform/windows/Timer.h"

namespace platform {
namespace {

// The content area: paints the window's background colour and backdrop
// picture behind the controls. The two are composed once into an opaque
// picture of the area's size, kept until one of them or the size changes,
// and each repaint copies only the rectangles asked for out of it.
class ContentArea : public QWidget {
 public:
  explicit ContentArea(Window* owner) : QWidget(owner), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    Compose();
    QPainter p(this);
    // A plain rectangular clip lets each piece go over as a straight copy.
    for (const QRect& r : event->region()) {
      p.setClipRect(r);
      p.drawImage(r.topLeft(), composed_, r);
    }
    p.setClipRegion(event->region());
    owner_->PaintOverBackground(p);
  }

 private:
  struct Look {
    QSize size;
    QRgb window = 0;
    bool hasBackColor = false;
    Color backColor;
    qint64 backdrop = 0;
    bool operator==(const Look&) const = default;
  };

  void Compose() {
    const Look look{size().expandedTo(QSize(1, 1)), owner_->palette().color(QPalette::Window).rgb(),
                    owner_->HasBackColor(), owner_->BackColor(), owner_->Backdrop().cacheKey()};
    if (!composed_.isNull() && look == look_) return;
    look_ = look;
    composed_ = QImage(look.size, QImage::Format_RGB32);
    composed_.fill(look.window);
    QPainter p(&composed_);
    if (look.hasBackColor) p.fillRect(composed_.rect(), ToQColor(look.backColor));
    if (!owner_->Backdrop().isNull()) p.drawImage(0, 0, owner_->Backdrop());
  }

  Window* owner_;
  Look look_;
  QImage composed_;
};

}  // namespace

Window::Window() : content_(new ContentArea(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setCentralWidget(content_);
  // No title text and no application name appended to it.
  setWindowTitle(QStringLiteral(" "));
}

Window::~Window() = default;

void Window::Build() {
  if (built_) return;
  built_ = true;
  Layout();
  CreateControls();
  AddMenuHandlers();
  for (Control* c : controls_) {
    if (closed_) return;
    c->RaiseOpen();
  }
  if (closed_) return;
  Event_Open();
  if (!closed_ && visible_) show();
}

int Window::ChromeHeight() const {
  QWidget* bar = menuWidget();
  return bar && !bar->isHidden() ? bar->sizeHint().height() : 0;
}

int Window::Width() const { return content_->width(); }
int Window::Height() const { return content_->height(); }
void Window::SetWidth(int w) { SetContentSize(w, Height()); }
void Window::SetHeight(int h) { SetContentSize(Width(), h); }

void Window::SetContentSize(int w, int h) {
  // The window's size limits hold for sizes set by code too.
  w = std::clamp(w, minW_, std::max(minW_, maxW_));
  h = std::clamp(h, minH_, std::max(minH_, maxH_));
  content_->resize(w, h);
  resize(w, h + ChromeHeight());
  if (!resizeable_) setFixedSize(w, h + ChromeHeight());
}

void Window::ApplySizeLimits() {
  const int chrome = ChromeHeight();
  setMinimumSize(minW_, minH_ + chrome);
  setMaximumSize(maxW_, maxH_ >= QWIDGETSIZE_MAX - chrome ? QWIDGETSIZE_MAX : maxH_ + chrome);
}

int Window::Left() const { return Bounds().left(); }
int Window::Top() const { return Bounds().top(); }

QRect Window::Bounds() const {
  return QRect(content_->mapToGlobal(QPoint(0, 0)), content_->size());
}

void Window::SetBounds(const QRect& contentRect) {
  const int chrome = ChromeHeight();
  const int w = std::clamp(contentRect.width(), minW_, std::max(minW_, maxW_));
  const int h = std::clamp(contentRect.height(), minH_, std::max(minH_, maxH_));
  setGeometry(contentRect.x(), contentRect.y() - chrome, w, h + chrome);
  content_->resize(w, h);
}

void Window::SetTitle(const std::string& title) {
  title_ = title;
  // An empty Qt title would show the application's name; keep it blank.
  setWindowTitle(title.empty() ? QStringLiteral(" ") : QString::fromStdString(title));
}

void Window::SetVisible(bool v) {
  visible_ = v;
  if (!built_) return;
  if (v)
    show();
  else
    hide();
}

void Window::Show() {
  if (closed_) return;
  visible_ = true;
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

namespace {

Window::ModalRunner& InstalledModalRunner() {
  static Window::ModalRunner runner;
  return runner;
}

}  // namespace

Window::ModalRunner Window::SetModalRunner(ModalRunner runner) {
  ModalRunner previous = std::move(InstalledModalRunner());
  InstalledModalRunner() = std::move(runner);
  return previous;
}

void Window::ShowModal() {
  if (closed_) return;
  // Modality takes effect when a window is shown, so a window already on
  // screen is shown again.
  if (windowModality() != Qt::ApplicationModal) {
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
  }
  Show();
  QPointer<Window> self(this);
  if (const ModalRunner runner = InstalledModalRunner()) {
    runner(*this);
    if (self && !self->closed_) self->close();
    return;
  }
  QEventLoop loop;
  QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  modalLoop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  if (self) self->modalLoop_ = nullptr;
}

void Window::Close() { close(); }

void Window::Minimize() { showMinimized(); }

void Window::Restore() { showNormal(); }

bool Window::Minimized() const { return isMinimized(); }

void Window::UpdateNow() { repaint(); }

void Window::Refresh() { update(); }

void Window::SetBackdrop(const QImage& picture) {
  backdrop_ = picture;
  content_->update();
}

namespace {

// An Edit item is enabled while the control with the keyboard, or else the
// one the user left in another window, can act on it, or while a window or a
// control that handles the item itself can.
bool EditItemEnabled(const MenuItem& item) {
  const auto command = EditCommandOf(item.Name);
  if (!command) return true;
  if (EditTarget(*command)) return true;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Window*>(top);
    if (!window || window->IsClosed()) continue;
    if (window->HasMenuHandler(item.Name)) return true;
    for (Control* control : window->Controls())
      if (control->MenuHandlerEnabled(item.Name)) return true;
  }
  return false;
}

}  // namespace

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  if (!bar) {
    setMenuWidget(nullptr);
    return;
  }
  // A click on the menu bar takes the keyboard from the window the user was
  // in; the Edit commands still reach the control that had it there.
  FollowKeyboard();
  setMenuBar(Realize(*bar, this, [this](MenuItem& item) {
    if (item.kind() == MenuItem::Kind::Quit) {
      Application::Quit(0);
      return;
    }
    // An Edit command goes to the control that has the keyboard first, then
    // to the one the user left in another window.
    if (const auto command = EditCommandOf(item.Name); command && Edit(EditTarget(*command), *command)) return;
    // The front window's handler first, then this window's, then the
    // handlers of the controls of the open windows.
    auto* front = qobject_cast<Window*>(QApplication::activeWindow());
    if (front && front != this && front->RunMenuHandler(item.Name)) return;
    if (RunMenuHandler(item.Name)) return;
    if (front && front != this && !front->IsClosed() && front->RunControlMenuHandler(item.Name))
      return;
    if (RunControlMenuHandler(item.Name)) return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* other = qobject_cast<Window*>(top);
      if (other && other != this && other != front && !other->IsClosed() &&
          other->RunControlMenuHandler(item.Name))
        return;
    }
  }, EditItemEnabled));
}

void Window::UpdateMenuItem(const MenuItem& item) {
  QWidget* bar = menuWidget();
  if (!bar) return;
  for (QAction* action : bar->findChildren<QAction*>(QString::fromStdString(item.Name))) {
    action->setText(QString::fromStdString(item.Text));
    action->setShortcut(item.Shortcut());
  }
}

void Window::SetOpacity(double value) {
  if (!(value >= 0.0)) value = 0.0;  // also catches NaN
  setWindowOpacity(std::min(value, 1.0));
}

double Window::Opacity() const { return windowOpacity(); }

bool Window::SetProperty(const std::string& name, const PropertyValue& value) {
  if (name == "Width") {
    SetWidth(value.AsInt());
  } else if (name == "Height") {
    SetHeight(value.AsInt());
  } else if (name == "MinWidth") {
    minW_ = std::max(0, value.AsInt());
    ApplySizeLimits();
  } else if (name == "MinHeight") {
    minH_ = std::max(0, value.AsInt());
    ApplySizeLimits();
  } else if (name == "MaxWidth") {
    maxW_ = std::clamp(value.AsInt(), 0, QWIDGETSIZE_MAX);
    ApplySizeLimits();
  } else if (name == "MaxHeight") {
    maxH_ = std::clamp(value.AsInt(), 0, QWIDGETSIZE_MAX);
    ApplySizeLimits();
  } else if (name == "Title") {
    SetTitle(value.AsString());
  } else if (name == "Visible") {
    visible_ = value.AsBool();
  } else if (name == "HasBackColor") {
    hasBackColor_ = value.AsBool();
    content_->update();
  } else if (name == "BackColor") {
    backColor_ = value.AsColor();
    content_->update();
  } else if (name == "CloseButton") {
    SetFrameButton(Qt::WindowCloseButtonHint, value.AsBool());
  } else if (name == "MaximizeButton") {
    SetFrameButton(Qt::WindowMaximizeButtonHint, value.AsBool());
  } else if (name == "MinimizeButton") {
    SetFrameButton(Qt::WindowMinimizeButtonHint, value.AsBool());
  } else if (name == "Resizeable") {
    resizeable_ = value.AsBool();
    if (!resizeable_) setFixedSize(size());
  } else if (name == "MenuBarVisible") {
    if (QWidget* bar = menuWidget()) bar->setVisible(value.AsBool());
  } else if (name == "FullScreen") {
    if (value.AsBool()) setWindowState(windowState() | Qt::WindowFullScreen);
  } else if (name == "Placement" || name == "Frame" || name == "Composite" ||
             name == "LiveResize" || name == "MacProcID") {
    // Placement and frame kind are the window manager's; Qt windows are
    // always composited and redraw live.
  } else {
    return false;
  }
  return true;
}

void Window::SetFrameButton(Qt::WindowType button, bool on) {
  // The buttons asked for and no others: without CustomizeWindowHint a
  // window that asks for none would get the window manager's usual ones.
  setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowFlag(button, on);
}

void Window::ApplyStream(std::string_view stream) {
  // Window flags set by the stream need the window to be set up again.
  SetProperties(*this, stream);
  if (!resizeable_) setFixedSize(size());
}

void Window::Register(Control& control, std::string_view name, int32_t index) {
  // The name and index are set before registration; the control's stream
  // carries the same values again.
  control.SetProperty("Name", PropertyValue::Str(std::string(name)));
  control.SetProperty("Index", PropertyValue::Int(index));
  controls_.push_back(&control);
  byName_[{std::string(name), index}] = &control;
}

void Window::ApplyControlStream(Control& control, std::string_view stream) {
  SetProperties(control, stream);
}

Timer& Window::CreateTimer(std::string_view name, std::string_view stream) {
  auto* timer = new Timer(this);
  Register(*timer, name, Control::kNoIndex);
  ApplyControlStream(*timer, stream);
  return *timer;
}

Control* Window::ControlByName(std::string_view name) const {
  auto it = byName_.find(std::pair<std::string_view, int32_t>(name, Control::kNoIndex));
  return it == byName_.end() ? nullptr : it->second;
}

Control* Window::ControlByNameIndex(std::string_view name, int32_t index) const {
  auto it = byName_.find(std::pair<std::string_view, int32_t>(name, index));
  return it == byName_.end() ? nullptr : it->second;
}

void Window::RecordConnection(const Control& control, std::string_view event) {
  connections_.push_back({control.Name(), control.Index(), std::string(event)});
}

void Window::AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
  menuHandlers_.Add(itemName, std::move(handler));
}

bool Window::HasMenuHandler(const std::string& itemName) const { return menuHandlers_.Has(itemName); }

bool Window::RunControlMenuHandler(const std::string& itemName) {
  for (Control* control : controls_)
    if (control->RunMenuHandler(itemName)) return true;
  return false;
}

void Window::PaintOverBackground(QPainter& painter) {
  if (!handlesPaint_) return;
  // One layer kept for the window's size, cleared for every paint.
  if (overLayer_.size() != content_->size())
    overLayer_ = QImage(content_->size(), QImage::Format_ARGB32_Premultiplied);
  overLayer_.fill(Qt::transparent);
  Graphics g(&overLayer_);
  Event_Paint(g);
  painter.drawImage(0, 0, overLayer_);
}

bool Window::RunMenuHandler(const std::string& itemName) { return menuHandlers_.Run(itemName); }

void Window::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  closed_ = true;
  Event_Close();
  event->accept();
  if (modalLoop_) modalLoop_->quit();
}

void Window::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && built_ && !closed_) {
    Event_Activate();
  } else if (event->type() == QEvent::WindowStateChange && built_ && !closed_) {
    const bool minimized = isMinimized();
    if (minimized && !wasMinimized_)
      Event_Minimize();
    else if (!minimized && wasMinimized_)
      Event_Restore();
    wasMinimized_ = minimized;
  }
  QMainWindow::changeEvent(event);
}

}  // namespace platform
