// The player starts itself once more with the C library's large-page heap
// setting added to its environment, keeping any other setting the user gave,
// and leaves a choice of the user's about that setting as it is.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <filesystem>

#include "PlayerProcess.h"
#include "library/DataFolder.h"
#include "platform/core/SingleInstance.h"

namespace {

namespace fs = std::filesystem;

// The C library settings a running process was started with. The C library
// splits the value where it reads it, in the process's own copy of its
// start-up environment: the settings after the first follow as entries of
// their own, and are joined again here.
QByteArray TunablesOf(qint64 pid) {
  QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
  if (!environ.open(QIODevice::ReadOnly)) return "(unreadable)";
  const QList<QByteArray> entries = environ.readAll().split('\0');
  for (qsizetype i = 0; i < entries.size(); ++i) {
    if (!entries[i].startsWith("GLIBC_TUNABLES=")) continue;
    QByteArray value = entries[i].mid(15);
    while (++i < entries.size() && entries[i].startsWith("glibc.")) value += ':' + entries[i];
    return value;
  }
  return "(none)";
}

TEST(LargeHeapPages, ThePlayerRunsWithTheSettingAddedOnceAndTheUsersChoiceKept) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator takes no C library heap setting";
#endif
  struct Case {
    const char* given;  // nullptr: none given
    QByteArray running;
  };
  const Case cases[] = {
      {nullptr, "glibc.malloc.hugetlb=1"},
      {"glibc.malloc.arena_max=4", "glibc.malloc.arena_max=4:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
  };
  const std::string lock = platform::SingleInstance(DataFolder().NativePath()).LockPath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given ? c.given : "none given");
    fs::remove_all(DataFolder().Path());
    QProcess player;
    ASSERT_TRUE(testing_support::StartPlayer(player, [&](QProcessEnvironment& environment) {
      environment.remove(QStringLiteral("GLIBC_TUNABLES"));
      if (c.given) environment.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(c.given));
    }));
    // The lock is taken after the restart, by the program that goes on.
    ASSERT_TRUE(testing_support::WaitWithEvents([&] { return fs::exists(lock); })) << "the player did not start";
    EXPECT_EQ(TunablesOf(player.processId()).toStdString(), c.running.toStdString());
    ::kill(static_cast<pid_t>(player.processId()), SIGTERM);
    ASSERT_TRUE(testing_support::WaitWithEvents([&] { return player.state() == QProcess::NotRunning; })) << "the player did not end";
    EXPECT_EQ(player.exitCode(), 128 + SIGTERM);
  }
  fs::remove_all(DataFolder().Path());
}

}  // namespace
