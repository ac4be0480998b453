/*
 * Reads a regular file whole into a private anonymous mapping of the file's size, which the
 * destructor unmaps. Text views only the bytes actually read.
 */
#include "library/WholeFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

WholeFile::WholeFile(const platform::FolderItem& file, int64_t maxBytes) {
  if (file.IsNone()) return;
  // Non-blocking, so that opening a pipe does not wait for a writer.
  const int fd = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat st {};
  // The type and size come from the open descriptor, so they belong to the file that is then read.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= maxBytes) {
    const size_t length = static_cast<size_t>(st.st_size);
    // Writable so that read() can fill it; it is not backed by the file.
    void* memory = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory != MAP_FAILED) {
      data_ = static_cast<char*>(memory);
      capacity_ = length;
      ::madvise(data_, capacity_, MADV_HUGEPAGE);
      // Stops at end of file or on an error, so a file that shrank leaves size_ below capacity_.
      while (size_ < capacity_) {
        const ssize_t n = ::read(fd, data_ + size_, capacity_ - size_);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size_ += static_cast<size_t>(n);
      }
    }
  }
  ::close(fd);
}

WholeFile::~WholeFile() {
  // The mapping was made capacity_ bytes long, so that is what is released.
  if (data_) ::munmap(data_, capacity_);
}
