// The player ended from outside (Ctrl+C, a termination request, a hang-up)
// quits as its Quit item does: it ends with 128 plus the signal's number and
// releases its single-copy lock, also while a message waits for an answer.

#include <gtest/gtest.h>

#include <QProcess>
#include <csignal>
#include <filesystem>

#include "PlayerProcess.h"
#include "library/DataFolder.h"
#include "platform/core/SingleInstance.h"

namespace {

namespace fs = std::filesystem;

TEST(QuitSignals, TheSignalsThatEndAProgramQuitThePlayerCleanly) {
  const std::string lock = platform::SingleInstance(DataFolder().NativePath()).LockPath();
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    fs::remove_all(DataFolder().Path());
    QProcess player;
    // As started from a terminal, even when these tests run in the background.
    player.setChildProcessModifier([] { ::signal(SIGINT, SIG_DFL); });
    ASSERT_TRUE(testing_support::StartPlayer(player));
    // The lock is taken once the handlers are in place; at its first start
    // the player then waits behind its message about the missing iTunes
    // library, which nobody answers here.
    ASSERT_TRUE(testing_support::WaitWithEvents([&] { return fs::exists(lock); })) << "the player did not start";
    ::kill(static_cast<pid_t>(player.processId()), signal);
    ASSERT_TRUE(testing_support::WaitWithEvents([&] { return player.state() == QProcess::NotRunning; })) << "the player did not end";
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(player.exitCode(), 128 + signal) << player.readAllStandardError().toStdString();
    EXPECT_FALSE(fs::exists(lock));
  }
  fs::remove_all(DataFolder().Path());
}

}  // namespace
