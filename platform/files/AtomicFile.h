#pragma once
// Replaces a file all at once. The new content goes to a hidden temporary file
// in the target's own folder; Commit flushes it to the disk and renames it over
// the target, so a reader sees either the whole old file or the whole new one.
// When a write, the flush or the rename fails, the temporary file is removed
// and the target is left exactly as it was (or absent, if it was absent).
//
// The temporary file is named ".<target name>.tmp-<pid>-<n>" (hidden, so
// folder scans skip it) and is created with mode 0666 less the umask, like any
// new file. The writer holds an exclusive flock on it until it is renamed or
// removed: that, not the process number (which only keeps the names of
// different processes apart, and may later belong to any process), tells a
// write under way from a file that a write left behind. A replaced file keeps
// its mode. Either way the owner may always read and write the new file. When
// the target is a symbolic link, the file it points to is replaced and the
// link stays.
//
// Errors are sticky: after the first failed write every further write is
// ignored and Commit reports failure. Error codes are errno values.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/FolderItem.h"

namespace platform {

class AtomicFile {
 public:
  // Starts replacing `target`. Returns nullptr when the temporary file cannot
  // be made (missing or read-only folder, target is a folder...), with the
  // error in *errorCode when given.
  static std::unique_ptr<AtomicFile> Begin(const std::filesystem::path& target, int* errorCode = nullptr);
  // The same for a file item; none gives nullptr with ENOENT.
  static std::unique_ptr<AtomicFile> Begin(const FolderItem& target, int* errorCode = nullptr);

  // Removes the temporary files that replacing `target` left behind when a
  // process ended mid-write: those that no write holds locked, whatever
  // process number their names carry. Those of a write under way, in this
  // process or any other, stay. Returns how many were removed.
  static int RemoveStale(const std::filesystem::path& target);
  // The same for every target in `folder`, for a folder whose files are
  // named by the user: removes each plain file named as a temporary file of
  // any target (".<name>.tmp-<pid>-<n>") that no write holds.
  static int RemoveStaleInFolder(const std::filesystem::path& folder);

  // Throws the temporary file away unless Commit has run.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Appends bytes. Returns false once any write has failed.
  bool Write(std::string_view bytes);
  bool Write(const void* data, size_t size);

  // Bytes written so far.
  int64_t Size() const { return size_; }
  bool Failed() const { return error_ != 0; }
  int ErrorCode() const { return error_; }

  // Flushes, syncs and renames the temporary file over the target. Returns
  // true when the target now holds everything written. Only the first call
  // does anything; later calls repeat its result.
  bool Commit();
  // Gives up: removes the temporary file, the target is untouched.
  void Discard();

 private:
  AtomicFile(std::filesystem::path target, std::filesystem::path temp, int fd);
  bool FlushBuffer();
  void CloseFd();

  std::filesystem::path target_;
  std::filesystem::path temp_;
  int fd_ = -1;
  int error_ = 0;
  int64_t size_ = 0;
  bool finished_ = false;
  bool committed_ = false;
  std::string buffer_;
};

}  // namespace platform
