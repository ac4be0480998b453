#include "library/DataFileGuard.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "platform/dialogs/Services.h"

namespace DataFileGuard {

namespace {

// The kept files, each with why it could not be read.
std::map<std::string, std::string>& KeptFiles() {
  static std::map<std::string, std::string> files;
  return files;
}

// Keeps the file; the message goes out the first time only.
void Keep(const platform::FolderItem& file, const std::string& message, const std::string& reason) {
  if (KeptFiles().emplace(file.NativePath(), reason).second) platform::CurrentServices().MessageBox(message);
}

std::string SystemReason(int error) { return std::strerror(error != 0 ? error : EIO); }

}  // namespace

std::unique_ptr<platform::BinaryStream> Open(const platform::FolderItem& file, const std::string& message) {
  if (file.IsNone()) return nullptr;
  struct stat st {};
  if (::stat(file.Path().c_str(), &st) != 0) {
    // A missing file is no error; a path that cannot even be looked at is.
    if (errno != ENOENT && errno != ENOTDIR) Keep(file, message, SystemReason(errno));
    return nullptr;
  }
  // Anything but a regular file (a folder, a pipe, a device) is never read:
  // a pipe would wait for a writer that may never come.
  if (!S_ISREG(st.st_mode)) {
    Keep(file, message, S_ISDIR(st.st_mode) ? "a folder stands in its place" : "it is not an ordinary file");
    return nullptr;
  }
  if (st.st_size == 0) return nullptr;
  int error = 0;
  auto stream = platform::BinaryStream::Open(file, &error);
  if (!stream) Keep(file, message, SystemReason(error));
  return stream;
}

bool ReadWell(const platform::BinaryStream& stream, const platform::FolderItem& file,
              const std::string& message) {
  if (stream.ErrorCode() == 0) return true;
  Keep(file, message, SystemReason(stream.ErrorCode()));
  return false;
}

bool Kept(const platform::FolderItem& file) { return KeptFiles().count(file.NativePath()) > 0; }

bool SkipWrite(const platform::FolderItem& file, const std::string& notSaved) {
  const auto kept = KeptFiles().find(file.NativePath());
  if (kept == KeptFiles().end()) return false;
  platform::CurrentServices().CautionAlert(notSaved + " The file \"" + file.NativePath() +
                                               "\" could not be read when VORN started (" + kept->second +
                                               "), so it is left as it is.",
                                           "Ok");
  return true;
}

void NewRun() { KeptFiles().clear(); }

}  // namespace DataFileGuard
