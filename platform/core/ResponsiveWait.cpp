#include "platform/core/ResponsiveWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <chrono>

namespace platform {

namespace {
// How often `done` is asked when no other event comes.
constexpr int kLookMs = 5;
}  // namespace

void WaitResponsively(const std::function<bool()>& done) {
  if (done()) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) {
    while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(kLookMs));
    return;
  }
  // Events are handled one call at a time rather than in a nested event
  // loop: a nested loop returns at once once the application was asked to
  // quit, while this wait must last until the work is done.
  QTimer look;
  look.start(kLookMs);
  while (!done()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace platform
