// Quitting: the windows close, the alerts their closing raises wait for an
// answer, and the event loop ends with the code asked for. A quit on its way
// is asked for once: a second request (Ctrl+Q pressed twice) leaves the alert
// waiting, while a termination signal ends the wait, as nobody may be there.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <csignal>
#include <functional>

#include "platform/core/Application.h"
#include "platform/dialogs/Services.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

// A window whose closing raises an alert, as the main window's does when the
// odometer could not be saved; `whileAlertWaits` queues what happens while
// the alert is on screen, `afterAlert` runs once it has gone.
class AlertingWindow : public Window {
 public:
  int* closes = nullptr;
  std::function<void()> whileAlertWaits;
  std::function<void()> afterAlert;

 protected:
  void Event_Close() override {
    ++*closes;
    whileAlertWaits();
    CurrentServices().CautionAlert("The odometer was not saved.", "Ok");
    if (afterAlert) afterAlert();
  }
};

// The alert on screen, or nullptr.
QMessageBox* ShownAlert() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

TEST(Quit, AQuitOnItsWayIsAskedForOnceAndASignalEndsItsAlert) {
  constexpr int kSignalCode = 128 + SIGTERM;
  struct Case {
    const char* what;
    std::function<void()> beforeLoop;  // besides the first Quit
    std::function<void()> whileAlertWaits;
    std::function<void()> afterAlert;
    bool answered;  // the alert stayed until it was answered
    int exitCode;
  };
  const auto nothing = [] {};
  const Case cases[] = {
      {"Quit twice before the first is carried out", [] { Application::Quit(0); }, nothing, {}, true, 0},
      {"Quit again while the alert waits", nothing, [] { Application::Quit(0); }, {}, true, 0},
      {"a termination signal while the alert waits", nothing, [] { Application::QuitUnattended(kSignalCode); },
       {}, false, kSignalCode},
      {"a quit after the alert a signal ended", nothing, [] { Application::QuitUnattended(kSignalCode); },
       [] { Application::Quit(0); }, false, kSignalCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Queued calls that this case leaves behind are dropped with it.
    QObject scope;
    bool answered = false;
    int closes = 0;
    auto* window = new AlertingWindow;
    window->closes = &closes;
    // What happens meanwhile is queued first; the answer comes a few turns
    // of the alert's loop later, once everything queued before it has run.
    std::function<void(int)> answerLater = [&](int turns) {
      QMetaObject::invokeMethod(
          &scope,
          [&, turns] {
            if (turns > 0) return answerLater(turns - 1);
            if (QMessageBox* alert = ShownAlert()) {
              answered = true;
              alert->buttons().front()->click();
            }
          },
          Qt::QueuedConnection);
    };
    window->whileAlertWaits = [&] {
      QMetaObject::invokeMethod(&scope, c.whileAlertWaits, Qt::QueuedConnection);
      answerLater(3);
    };
    window->afterAlert = c.afterAlert;
    window->Build();
    Application::Quit(0);
    c.beforeLoop();
    // Guards against a hang; gone with the case.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), c.exitCode);
    EXPECT_EQ(answered, c.answered);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Application::QuitRequested()) << "the next quit does not start afresh";
  }
}

}  // namespace
}  // namespace platform
