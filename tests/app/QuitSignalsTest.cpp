// The player ended from outside (Ctrl+C, a termination request, a hang-up)
// quits as its Quit item does: it ends with 128 plus the signal's number and
// releases its single-copy lock, also while a message waits for an answer.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <filesystem>

#include "library/DataFolder.h"
#include "platform/core/Application.h"
#include "platform/core/SingleInstance.h"

namespace {

namespace fs = std::filesystem;

// Lets events run until `done` or 30 seconds have passed.
template <class Done>
bool WaitFor(Done done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(QuitSignals, TheSignalsThatEndAProgramQuitThePlayerCleanly) {
  const std::string lock = platform::SingleInstance(DataFolder().NativePath()).LockPath();
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    fs::remove_all(DataFolder().Path());
    QProcess player;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("VORN_AUDIO_SINK"), QStringLiteral("fakesink"));
    player.setProcessEnvironment(environment);
    // As started from a terminal, even when these tests run in the background.
    player.setChildProcessModifier([] { ::signal(SIGINT, SIG_DFL); });
    player.setProgram(QString::fromStdString(platform::Application::ExecutableFolder() + "/vorn"));
    player.start();
    ASSERT_TRUE(player.waitForStarted());
    // The lock is taken once the handlers are in place; at its first start
    // the player then waits behind its message about the missing iTunes
    // library, which nobody answers here.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(lock); })) << "the player did not start";
    ::kill(static_cast<pid_t>(player.processId()), signal);
    ASSERT_TRUE(WaitFor([&] { return player.state() == QProcess::NotRunning; })) << "the player did not end";
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 128 + signal) << player.readAllStandardError().toStdString();
    EXPECT_FALSE(fs::exists(lock));
  }
  fs::remove_all(DataFolder().Path());
}

}  // namespace
