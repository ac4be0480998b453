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
// 0700) and no copy could be made: the test cannot run as one here.
void SkipOutOfReach() { GTEST_SKIP() << "the test program is out of reach of user " << kOrdinaryUser; }

// Runs `program` with only the current test as the ordinary user and waits
// for it; the child's wait status.
int RunAs(const std::string& program, const std::vector<std::string>& environment) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::vector<std::string> env = environment;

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
  if (child <= 0) return 0;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}


// A copy of the test program, with the bundle's Resources beside it as in
// the build, in a fresh folder under /tmp that every user may enter; the
// program's path, or empty when it cannot be made. The folder is removed by
// the caller.
std::string CopyWithinReach(const std::filesystem::path& program,
                            const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(folder / "bin", error);
  if (error) return {};
  const fs::path copy = folder / "bin" / program.filename();
  fs::copy_file(program, copy, error);
  const fs::path resources = program.parent_path().parent_path() / "Resources";
  if (!error && fs::is_directory(resources))
    fs::copy(resources, folder / "Resources", fs::copy_options::recursive, error);
  if (error) return {};
  for (const fs::path& p : fs::recursive_directory_iterator(folder, error)) {
    const bool isFolder = fs::is_directory(p);
    fs::permissions(p,
                    isFolder || p == copy ? fs::perms::owner_all | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec
                                          : fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read,
                    error);
  }
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec,
                  error);
  return error ? std::string() : copy.string();
}

}  // namespace

bool RanAsOrdinaryUser() {
  if (::geteuid() != 0) return false;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::vector<std::string> env = ChildEnvironment();
  int status = RunAs(program, env);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotReach) {
    // The build is out of the ordinary user's reach: run a copy from /tmp.
    char pattern[] = "/tmp/vorn-as-user-XXXXXX";
    if (const char* folder = ::mkdtemp(pattern)) {
      const std::string copy = CopyWithinReach(program, folder);
      if (!copy.empty()) status = RunAs(copy, env);
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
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
