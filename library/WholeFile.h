#pragma once
// The whole content of a regular file, read into memory of its own in one
// go. The memory is mapped for the purpose and asked to be backed by large
// pages: filling tens of megabytes page by page can take longer than
// scanning them. Unlike a mapping of the file itself, the copy cannot fault
// when the file is cut short while it is being read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files/FolderItem.h"

class WholeFile {
 public:
  // Reads `file`. The content is empty when the file is not a regular file
  // (a folder, a device, a pipe: none is ever read from), is empty, is
  // larger than `maxBytes`, or cannot be opened. A file that shrinks while
  // it is read gives what it still held.
  WholeFile(const platform::FolderItem& file, int64_t maxBytes);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  std::string_view Text() const { return std::string_view(data_ ? data_ : "", size_); }

 private:
  char* data_ = nullptr;
  size_t capacity_ = 0;
  size_t size_ = 0;
};
