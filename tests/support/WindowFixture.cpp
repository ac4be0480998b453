/*
 * Helpers that empty the window list between tests and let queued events run.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include "platform/controls/RoundRectangle.h"

namespace testing_support {

void CloseAllWindows() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  // Deletions queued by close run now; processing events can queue more, hence the second flush.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProcessEvents(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  // The do-while runs at least one pass, so 0 ms still processes events once.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (clock.elapsed() < milliseconds);
}

void ClickKey(platform::RoundRectangle& key) {
  ASSERT_TRUE(key.Press(2, 2));
  key.Release(2, 2);
  ProcessEvents();
}

}  // namespace testing_support
