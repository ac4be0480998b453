#include "FuzzFile.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace fuzz {

namespace {

struct TemporaryFile {
  TemporaryFile() {
    char name[] = "/tmp/vorn-fuzz-XXXXXX";
    fd = ::mkstemp(name);
    if (fd < 0) std::abort();
    path = name;
  }
  ~TemporaryFile() {
    ::close(fd);
    ::unlink(path.c_str());
  }
  int fd = -1;
  std::string path;
};

}  // namespace

std::unique_ptr<platform::BinaryStream> StreamOf(const uint8_t* data, size_t size) {
  static TemporaryFile file;
  if (::ftruncate(file.fd, 0) != 0) std::abort();
  size_t written = 0;
  while (written < size) {
    const ssize_t n = ::pwrite(file.fd, data + written, size - written, static_cast<off_t>(written));
    if (n <= 0) std::abort();
    written += static_cast<size_t>(n);
  }
  auto stream = platform::BinaryStream::Open(platform::FolderItem(file.path));
  if (!stream || stream->Length() != static_cast<int64_t>(size)) std::abort();
  return stream;
}

platform::FolderItem FileOf(const uint8_t* data, size_t size) {
  static TemporaryFile file;
  if (::ftruncate(file.fd, 0) != 0) std::abort();
  size_t written = 0;
  while (written < size) {
    const ssize_t n = ::pwrite(file.fd, data + written, size - written, static_cast<off_t>(written));
    if (n <= 0) std::abort();
    written += static_cast<size_t>(n);
  }
  return platform::FolderItem(file.path);
}

}  // namespace fuzz
