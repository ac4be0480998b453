#include "instruments/OptionKey.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

namespace instruments {

namespace {

std::optional<bool>& Fixed() {
  static std::optional<bool> fixed;
  return fixed;
}

// Follows the Alt key through the program's own key and mouse events. The
// modifiers that Qt keeps lag one event behind the Alt key (they change with
// the next event after a press or a release), so a user who holds Alt still
// would see nothing, and after letting go would keep seeing the name; asking
// the window system instead would cost a round trip on every frame.
class AltWatcher : public QObject {
 public:
  bool down = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // The event of the Alt key itself carries the state before it.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt)
          down = event->type() == QEvent::KeyPress;
        else
          down = key->modifiers().testFlag(Qt::AltModifier);
        break;
      }
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        down = static_cast<QInputEvent*>(event)->modifiers().testFlag(Qt::AltModifier);
        break;
      case QEvent::ApplicationStateChange:
        // A key released in another program is never seen here.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) down = false;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The watcher of the running application, made with its first question; it
// goes with the application.
bool AltHeld() {
  static QPointer<AltWatcher> watcher;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  if (!watcher) {
    watcher = new AltWatcher;
    watcher->setParent(app);
    app->installEventFilter(watcher);
  }
  return watcher->down;
}

}  // namespace

bool OptionKeyDown() {
  if (Fixed()) return *Fixed();
  return AltHeld();
}

void SetOptionKeyForTesting(std::optional<bool> down) { Fixed() = down; }

}  // namespace instruments
