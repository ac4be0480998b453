#include "library/BackgroundTurns.h"

#include <QCoreApplication>

#include "platform/core/Application.h"

BackgroundTurns::BackgroundTurns() { sinceLast_.start(); }

void BackgroundTurns::Turn() {
  if (sinceLast_.elapsed() < kIntervalMs) return;
  // Once the application is quitting, its queued quit must wait for the
  // main event loop, where it closes the windows in order.
  if (QCoreApplication::instance() && !platform::Application::QuitRequested())
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  sinceLast_.restart();
}
