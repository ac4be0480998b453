#include "platform/windows/LastKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Menus and other pop-ups come and go without the user leaving the window
// they were working in.
bool InPopup(const QWidget* widget) { return widget && widget->window()->windowType() == Qt::Popup; }

class KeyboardTrail : public QObject {
 public:
  explicit KeyboardTrail(QApplication* app) : QObject(app) {
    connect(app, &QApplication::focusChanged, this, &KeyboardTrail::FocusChanged);
    app->installEventFilter(this);
  }

  QWidget* Left() const { return left_; }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (left_ && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
      auto* widget = qobject_cast<QWidget*>(target);
      // A click or a key in another window, the menu bar aside: the user now
      // works there.
      if (widget && !InPopup(widget) && !qobject_cast<QMenuBar*>(widget) &&
          widget->window() != left_->window())
        left_ = nullptr;
    }
    return false;
  }

 private:
  void FocusChanged(QWidget* old, QWidget* now) {
    if (InPopup(old) || InPopup(now)) return;
    if (old && (!now || old->window() != now->window())) left_ = old;
  }

  QPointer<QWidget> left_;
};

QPointer<KeyboardTrail>& Trail() {
  static QPointer<KeyboardTrail> trail;
  return trail;
}

}  // namespace

void FollowKeyboard() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || Trail()) return;
  Trail() = new KeyboardTrail(app);
}

QWidget* LeftKeyboardWidget() {
  QWidget* left = Trail() ? Trail()->Left() : nullptr;
  if (!left || !left->isVisible() || left->window()->isMinimized()) return nullptr;
  return left;
}

}  // namespace platform
