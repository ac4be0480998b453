#include "platform/core/LargeHeapPages.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {

namespace {

// The C library's setting that backs its heap with large pages where the
// kernel allows them (madvise mode of transparent huge pages).
constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
constexpr std::string_view kSetting = "glibc.malloc.hugetlb=1";

}  // namespace

void RestartWithLargeHeapPages(char** argv) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  // The sanitizers bring their own allocator: the setting would change nothing.
  (void)argv;
  return;
#else
  if (!argv || !argv[0]) return;
  const char* current = std::getenv("GLIBC_TUNABLES");
  const std::string_view tunables = current ? current : "";
  // Set already, by this program's first start or by the user (whose choice,
  // whatever its value, stands).
  if (tunables.find(kTunable) != std::string_view::npos) return;
  std::string wanted(tunables);
  if (!wanted.empty()) wanted += ':';
  wanted += kSetting;
  // The program's own file by its real name, so that the process keeps its
  // name in process lists ("/proc/self/exe" would name it "exe").
  char self[4096];
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return;
  self[length] = '\0';
  if (::setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0) return;
  ::execv(self, argv);
  // Not started again: go on with the heap as it is. The variable stays, so
  // that programs this one starts do not try for it either.
#endif
}

}  // namespace platform
