/*
 * Opens a file for binary reading with close-on-exec ("e"), then uses fstat to refuse folders and
 * to report the size.
 */
#include "platform/files/InputFile.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {

std::FILE* OpenInputFile(const FolderItem& file, int* errorCode, int64_t* length) {
  auto fail = [errorCode](int code) -> std::FILE* {
    if (errorCode) *errorCode = code;
    return nullptr;
  };
  if (errorCode) *errorCode = 0;
  if (file.IsNone()) return fail(ENOENT);
  std::FILE* in = std::fopen(file.Path().c_str(), "rbe");
  if (!in) return fail(errno);
  struct stat st {};
  if (::fstat(fileno(in), &st) != 0 || S_ISDIR(st.st_mode)) {
    // fopen can succeed on a folder, so that case is caught here; when fstat itself fails, the
    // zeroed st keeps errno as the code.
    const int code = S_ISDIR(st.st_mode) ? EISDIR : errno;
    std::fclose(in);
    return fail(code);
  }
  if (length) *length = S_ISREG(st.st_mode) ? static_cast<int64_t>(st.st_size) : 0;
  return in;
}

}  // namespace platform
