#include "OrdinaryUser.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

namespace {

constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;
// Exit codes of the child before it runs the test.
constexpr int kCannotSwitch = 120;
constexpr int kCannotReach = 121;

// This process's environment, with a temporary folder every user may write
// to and without the super-user's runtime folder.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (text.rfind("TMPDIR=", 0) == 0 || text.rfind("XDG_RUNTIME_DIR=", 0) == 0) continue;
    env.push_back(text);
  }
  env.push_back("TMPDIR=/tmp");
  return env;
}

// The build lies in a folder closed to other users (a home folder of mode
// 0700): the test cannot run as one here.
void SkipOutOfReach() { GTEST_SKIP() << "the test program is out of reach of user " << kOrdinaryUser; }

}  // namespace

bool RanAsOrdinaryUser() {
  if (::geteuid() != 0) return false;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::vector<std::string> env = ChildEnvironment();

  // Everything the child needs is made before the fork: after it, only
  // system calls.
  std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryGroup) != 0 || ::setuid(kOrdinaryUser) != 0)
      ::_exit(kCannotSwitch);
    if (::access(argv[0], X_OK) != 0) ::_exit(kCannotReach);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(kCannotReach);
  }
  EXPECT_GT(child, 0) << "fork failed";
  if (child <= 0) return true;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotReach) {
    SkipOutOfReach();
    return true;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the test run as user " << kOrdinaryUser << " failed (status " << status << ")";
  return true;
}

}  // namespace testing_support
