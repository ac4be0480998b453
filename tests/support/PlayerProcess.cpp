/*
 * Launches the player program as a separate process, offscreen and into fakesink, and spins the
 * event loop while a test waits on it.
 */
#include "PlayerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/core/Application.h"

namespace testing_support {

bool WaitWithEvents(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

bool StartPlayer(QProcess& player, const std::function<void(QProcessEnvironment&)>& adjust) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("VORN_AUDIO_SINK"), QStringLiteral("fakesink"));
  if (adjust) adjust(environment);
  player.setProcessEnvironment(environment);
  player.setProgram(QString::fromStdString(platform::Application::ExecutableFolder() + "/vorn"));
  player.start();
  return player.waitForStarted();
}

}  // namespace testing_support
