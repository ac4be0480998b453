#include "FuzzFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace fuzz {

namespace {

// A file that lives in memory only (memfd), named by its /proc/self/fd
// path: opening that path opens the file afresh, at its start, as a reader
// opens any data file, but no input ever reaches a disk.
struct MemoryFile {
  MemoryFile() {
    fd = ::memfd_create("vorn-fuzz", MFD_CLOEXEC);
    if (fd < 0) std::abort();
    path = "/proc/self/fd/" + std::to_string(fd);
  }
  ~MemoryFile() { ::close(fd); }
  int fd = -1;
  std::string path;
};

// Replaces the file's contents with exactly `size` bytes of `data`.
platform::FolderItem Fill(const MemoryFile& file, const uint8_t* data, size_t size) {
  if (::ftruncate(file.fd, 0) != 0) std::abort();
  size_t written = 0;
  while (written < size) {
    const ssize_t n = ::pwrite(file.fd, data + written, size - written, static_cast<off_t>(written));
    if (n <= 0) std::abort();
    written += static_cast<size_t>(n);
  }
  return platform::FolderItem(file.path);
}

}  // namespace

// Each has a file of its own, so that a target may hold a file and a stream
// of two inputs at once.
std::unique_ptr<platform::BinaryStream> StreamOf(const uint8_t* data, size_t size) {
  static MemoryFile file;
  auto stream = platform::BinaryStream::Open(Fill(file, data, size));
  if (!stream || stream->Length() != static_cast<int64_t>(size)) std::abort();
  return stream;
}

platform::FolderItem FileOf(const uint8_t* data, size_t size) {
  static MemoryFile file;
  return Fill(file, data, size);
}

}  // namespace fuzz
