// One running copy per user: a second start of the player hands over to the
// running copy and ends.

#include "platform/core/SingleInstance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "library/DataFolder.h"
#include "platform/core/Application.h"

namespace {

namespace fs = std::filesystem;
using platform::SingleInstance;

// The running copy is asked to show its window; the second start ends with
// code 0 before it opens a window or reads or writes a data file.
TEST(SingleInstance, ASecondStartHandsOverToTheRunningCopyAndEndsWithZero) {
  fs::remove_all(DataFolder().Path());
  SingleInstance running(DataFolder().NativePath());
  ASSERT_EQ(running.Start(), SingleInstance::Role::kFirst);
  int shown = 0;
  running.Activate = [&] { ++shown; };

  QProcess second;
  second.setProgram(QString::fromStdString(platform::Application::ExecutableFolder() + "/vorn"));
  second.start();
  ASSERT_TRUE(second.waitForStarted());
  QElapsedTimer waited;
  waited.start();
  while (second.state() != QProcess::NotRunning && waited.elapsed() < 30000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(fs::exists(DataFolder().Path()));
}

// A copy that ended without releasing its lock (a crash) leaves the lock
// file and the socket behind; the next start takes both over.
TEST(SingleInstance, ALockLeftByAnEndedCopyIsTakenOver) {
  const std::string key = "/a/data/folder/of/its/own";
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  {
    SingleInstance names(key);
    fs::create_directories(fs::path(names.LockPath()).parent_path());
    std::ofstream(names.LockPath()) << gone << "\nvorn\n\n";
    std::ofstream(names.SocketPath()) << "left behind";
  }
  SingleInstance next(key);
  EXPECT_EQ(next.Start(), SingleInstance::Role::kFirst);
}

}  // namespace
