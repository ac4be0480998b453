#include "library/DataFileGuard.h"

#include <sys/stat.h>

#include <cerrno>
#include <set>

#include "platform/Services.h"

namespace DataFileGuard {

namespace {

std::set<std::string>& KeptFiles() {
  static std::set<std::string> files;
  return files;
}

// Keeps the file; the message goes out the first time only.
void Keep(const platform::FolderItem& file, const std::string& message) {
  if (KeptFiles().insert(file.NativePath()).second) platform::CurrentServices().MessageBox(message);
}

}  // namespace

std::unique_ptr<platform::BinaryStream> Open(const platform::FolderItem& file, const std::string& message) {
  if (file.IsNone()) return nullptr;
  struct stat st {};
  if (::stat(file.Path().c_str(), &st) != 0) {
    // A missing file is no error; a path that cannot even be looked at is.
    if (errno != ENOENT && errno != ENOTDIR) Keep(file, message);
    return nullptr;
  }
  // Anything but a regular file (a folder, a pipe, a device) is never read:
  // a pipe would wait for a writer that may never come.
  if (!S_ISREG(st.st_mode)) {
    Keep(file, message);
    return nullptr;
  }
  if (st.st_size == 0) return nullptr;
  auto stream = platform::BinaryStream::Open(file);
  if (!stream) Keep(file, message);
  return stream;
}

bool ReadWell(const platform::BinaryStream& stream, const platform::FolderItem& file,
              const std::string& message) {
  if (stream.ErrorCode() == 0) return true;
  Keep(file, message);
  return false;
}

bool Kept(const platform::FolderItem& file) { return KeptFiles().count(file.NativePath()) > 0; }

void NewRun() { KeptFiles().clear(); }

}  // namespace DataFileGuard
