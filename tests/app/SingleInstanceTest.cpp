// One running copy per data folder: a second start of the player hands over
// to the running copy and ends, however it was started, and leaves the data
// folder as the running copy keeps it.

#include "platform/core/SingleInstance.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "PlayerProcess.h"
#include "library/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::SingleInstance;

// Every file of the data folder with its contents.
std::map<std::string, std::string> FolderContents() {
  std::map<std::string, std::string> contents;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder().Path(), ec)) {
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    contents[entry.path().filename().string()] = bytes.str();
  }
  return contents;
}

// A data folder that a running copy has written, with that copy running in
// this test.
void MakeWrittenDataFolder() {
  fs::remove_all(DataFolder().Path());
  platform::FolderItem folder = DataFolder();
  ASSERT_TRUE(MakeFolder(folder));
  for (const char* name : {"Settings.vorn", "List.vorn", "Mileage.vorn"})
    std::ofstream(DataFolder().Child(name).Path()) << "kept by the running copy: " << name << "\n";
}

// The second start ends before it opens a window or reads or writes a data
// file: with code 0 once the running copy has its window in front, or, where
// it cannot reach the running copy, with code 1 and a line that says so.
// The second copy is started from another session (another runtime folder,
// or none: a start from ssh, cron or a script) and through another spelling
// of the data folder (a home reached through a symbolic link).
TEST(SingleInstance, ASecondStartNeverRunsBesideTheRunningCopy) {
  QTemporaryDir elsewhere;
  const QString home = qEnvironmentVariable("HOME");
  const QString linkedHome = elsewhere.filePath(QStringLiteral("linked-home"));
  ASSERT_TRUE(QFile::link(home, linkedHome));
  QTemporaryDir otherRuntime;
  struct Case {
    const char* name;
    std::function<void(QProcessEnvironment&)> adjust;
    bool reachable;
  };
  const Case cases[] = {
      {"the same session", {}, true},
      {"no runtime folder", [](QProcessEnvironment& e) { e.remove(QStringLiteral("XDG_RUNTIME_DIR")); }, true},
      {"another runtime folder",
       [&](QProcessEnvironment& e) { e.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path()); }, true},
      {"a home reached through a symbolic link",
       [&](QProcessEnvironment& e) { e.insert(QStringLiteral("HOME"), linkedHome); }, true},
      {"a running copy whose socket cannot be reached", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWrittenDataFolder();
    SingleInstance running(DataFolder().NativePath());
    ASSERT_EQ(running.Start(), SingleInstance::Role::kFirst);
    int shown = 0;
    running.Activate = [&] { ++shown; };
    // As when the socket's folder is cleaned away, or the running copy runs
    // on another computer that shares this home folder.
    if (!c.reachable) QLocalServer::removeServer(QString::fromStdString(running.SocketPath()));
    const std::map<std::string, std::string> before = FolderContents();

    QProcess second;
    ASSERT_TRUE(testing_support::StartPlayer(second, c.adjust));
    const bool ended = testing_support::WaitWithEvents([&] { return second.state() == QProcess::NotRunning; });
    EXPECT_TRUE(ended) << "the second start did not end";
    if (!ended) {
      // It runs beside the first: a quit shows what it would write.
      ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
      ASSERT_TRUE(testing_support::WaitWithEvents([&] { return second.state() == QProcess::NotRunning; }));
    }
    const std::string errors = second.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), c.reachable ? 0 : 1) << errors;
    EXPECT_EQ(shown, c.reachable ? 1 : 0);
    if (!c.reachable) {
      EXPECT_NE(errors.find("vorn: another copy is running on " + DataFolder().NativePath() + " but cannot be reached"),
                std::string::npos)
          << errors;
    }
    EXPECT_EQ(FolderContents(), before);
  }
  fs::remove_all(DataFolder().Path());
}

// A copy that ended without releasing its lock (killed, or crashed) leaves
// the lock file and its socket behind; the next start takes both over.
TEST(SingleInstance, ALockLeftByAKilledCopyIsTakenOver) {
  fs::remove_all(DataFolder().Path());
  const std::string lock = SingleInstance(DataFolder().NativePath()).LockPath();
  QProcess killed;
  ASSERT_TRUE(testing_support::StartPlayer(killed));
  // Killed once it has taken its lock and said where it listens.
  ASSERT_TRUE(testing_support::WaitWithEvents([&] {
    std::error_code ec;
    return fs::file_size(lock, ec) > 0 && !ec;
  })) << "the player did not start";
  killed.kill();
  ASSERT_TRUE(testing_support::WaitWithEvents([&] { return killed.state() == QProcess::NotRunning; }));
  EXPECT_TRUE(fs::exists(lock));

  SingleInstance next(DataFolder().NativePath());
  EXPECT_EQ(next.Start(), SingleInstance::Role::kFirst);
  fs::remove_all(DataFolder().Path());
}

}  // namespace
