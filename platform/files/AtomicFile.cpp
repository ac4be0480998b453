#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr size_t kBufferSize = 64 * 1024;
// Leaves room for the prefix and suffix of the temporary name within the
// 255-byte limit of a file name.
constexpr size_t kMaxNameInTempName = 200;

// Replacing a symbolic link replaces the file it points to; a dangling link
// is replaced itself.
fs::path ResolvedTarget(const fs::path& target) {
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    fs::path real = fs::canonical(target, ec);
    if (!ec) return real;
  }
  return target;
}

// The temporary files this process is writing now. The cleanup leaves them
// alone by name, without opening them: where a file system emulates flock
// with process-wide locks, the cleanup's own lock would not conflict with
// the writer's, and closing its descriptor would drop the writer's lock.
std::mutex& LiveMutex() {
  static std::mutex mutex;
  return mutex;
}
std::set<fs::path>& LiveTemps() {
  static std::set<fs::path> temps;
  return temps;
}

// Whether `suffix` is "<pid>-<n>": both decimal, the process number a
// positive 32-bit one.
bool IsTempSuffix(std::string_view suffix) {
  const char* first = suffix.data();
  const char* last = suffix.data() + suffix.size();
  long pid = -1;
  auto [dash, error] = std::from_chars(first, last, pid);
  if (error != std::errc() || dash == first || dash == last || *dash != '-' || pid <= 0 ||
      pid > 0x7FFFFFFF)
    return false;
  unsigned long n = 0;
  auto [end, nError] = std::from_chars(dash + 1, last, n);
  return nError == std::errc() && end != dash + 1 && end == last;
}

constexpr std::string_view kTempMark = ".tmp-";

// Whether `fileName` is that of a temporary file of `name`
// (".<name>.tmp-<pid>-<n>").
bool IsTempNameOf(const std::string& fileName, const std::string& name) {
  const std::string stem = "." + name.substr(0, kMaxNameInTempName) + std::string(kTempMark);
  if (fileName.size() <= stem.size() || fileName.compare(0, stem.size(), stem) != 0) return false;
  return IsTempSuffix(std::string_view(fileName).substr(stem.size()));
}

// Whether `fileName` is that of a temporary file of any target
// (".<name>.tmp-<pid>-<n>" with a name of at least one character).
bool IsTempName(const std::string& fileName) {
  const size_t mark = fileName.rfind(kTempMark);
  if (fileName.empty() || fileName.front() != '.' || mark == std::string::npos || mark < 2) return false;
  return IsTempSuffix(std::string_view(fileName).substr(mark + kTempMark.size()));
}

// Removes a temporary file unless a write may still be using it. A writer
// holds an exclusive flock on its temporary file from just after making it
// until it is renamed or removed, and the lock goes when the writer's
// process ends, however it ends; so a file on which a shared lock can be
// taken is a leftover. The process number in the name cannot tell: it may by
// now belong to another process. The lock tried is a shared one: it conflicts
// with the writer's all the same, and it is the only one granted on a file
// opened for reading alone where flock is carried out with byte-range locks
// (NFS), which refuse an exclusive lock without write access. A file whose
// lock cannot be tried (no read permission, a file system without locks)
// stays. Only plain files go. True when it was removed.
bool RemoveIfStale(const fs::directory_entry& entry) {
  std::error_code ec;
  if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) return false;
  const fs::path& path = entry.path();
  {
    // The counter in the name is never used twice by one process, so the
    // name alone tells a write of this process, however the folder was spelt.
    std::lock_guard<std::mutex> lock(LiveMutex());
    for (const fs::path& live : LiveTemps())
      if (live.filename() == path.filename()) return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  // The file is removed while the lock is held, and only when the name still
  // leads to the file locked: a writer that made it a moment ago and waits
  // for its exclusive lock then finds it gone and makes another.
  struct stat locked {}, named {};
  const bool stale = ::flock(fd, LOCK_SH | LOCK_NB) == 0 && ::fstat(fd, &locked) == 0 &&
                     S_ISREG(locked.st_mode) && ::lstat(path.c_str(), &named) == 0 &&
                     named.st_dev == locked.st_dev && named.st_ino == locked.st_ino;
  const bool removed = stale && ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

// Makes the directory entry of the rename durable; failures are harmless.
void SyncFolder(const fs::path& folder) {
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  ::fsync(dirFd);
  ::close(dirFd);
}

}  // namespace

std::unique_ptr<AtomicFile> AtomicFile::Begin(const FolderItem& target, int* errorCode) {
  if (target.IsNone()) {
    if (errorCode) *errorCode = ENOENT;
    return nullptr;
  }
  return Begin(target.Path(), errorCode);
}

std::unique_ptr<AtomicFile> AtomicFile::Begin(const fs::path& target, int* errorCode) {
  auto fail = [errorCode](int code) -> std::unique_ptr<AtomicFile> {
    if (errorCode) *errorCode = code;
    return nullptr;
  };
  if (errorCode) *errorCode = 0;
  const fs::path real = ResolvedTarget(target);
  const std::string name = real.filename().string();
  if (name.empty() || name == "." || name == "..") return fail(EINVAL);

  struct stat existing {};
  const bool exists = ::stat(real.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return fail(EISDIR);

  static std::atomic<unsigned> counter{0};
  const fs::path folder = real.parent_path();
  const std::string stem = "." + name.substr(0, kMaxNameInTempName) + ".tmp-" + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temp = folder / (stem + std::to_string(counter.fetch_add(1)));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      return fail(errno);
    }
    // The lock marks the write as under way for the start-up cleanup of any
    // copy of the program; it lasts until the descriptor is closed, after
    // the rename. A cleanup that found the file unlocked in the moment
    // before has removed it by the time the lock is ours: then another name.
    // Where the file system has no locks the write goes on without one.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      ::close(fd);
      return fail(error);
    }
    if (made.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    // A replaced file keeps its permissions, but never locks its owner out
    // (a file its owner cannot read would be lost at the next start); nor
    // does a new one, whatever the umask.
    const mode_t mode = exists ? existing.st_mode : made.st_mode;
    if (exists || (mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
      ::fchmod(fd, (mode & 07777) | S_IRUSR | S_IWUSR);
    {
      std::lock_guard<std::mutex> lock(LiveMutex());
      LiveTemps().insert(temp);
    }
    return std::unique_ptr<AtomicFile>(new AtomicFile(real, temp, fd));
  }
  return fail(EEXIST);
}

AtomicFile::AtomicFile(fs::path target, fs::path temp, int fd)
    : target_(std::move(target)), temp_(std::move(temp)), fd_(fd) {
  buffer_.reserve(kBufferSize);
}

AtomicFile::~AtomicFile() {
  Discard();
  std::lock_guard<std::mutex> lock(LiveMutex());
  LiveTemps().erase(temp_);
}

int AtomicFile::RemoveStale(const fs::path& target) {
  const fs::path real = ResolvedTarget(target);
  const std::string name = real.filename().string();
  const fs::path folder = real.parent_path();
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  if (ec) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : entries)
    if (IsTempNameOf(entry.path().filename().string(), name) && RemoveIfStale(entry)) ++removed;
  return removed;
}

int AtomicFile::RemoveStaleInFolder(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator entries(folder, ec);
  if (ec) return 0;
  int removed = 0;
  for (const fs::directory_entry& entry : entries)
    if (IsTempName(entry.path().filename().string()) && RemoveIfStale(entry)) ++removed;
  return removed;
}

bool AtomicFile::Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }

bool AtomicFile::Write(const void* data, size_t size) {
  if (finished_ || error_ != 0) return false;
  buffer_.append(static_cast<const char*>(data), size);
  size_ += static_cast<int64_t>(size);
  if (buffer_.size() >= kBufferSize) return FlushBuffer();
  return true;
}

bool AtomicFile::FlushBuffer() {
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      buffer_.clear();
      return false;
    }
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return true;
}

// Closing drops the lock. A write error that a file system reports late
// has come out of the fsync before, so the close has nothing left to tell.
void AtomicFile::CloseFd() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

bool AtomicFile::Commit() {
  if (finished_) return committed_;
  finished_ = true;
  if (error_ == 0) FlushBuffer();
  if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
  // Renamed or removed while still locked, so that no other copy's cleanup
  // takes the file away in between.
  if (error_ == 0 && std::rename(temp_.c_str(), target_.c_str()) != 0) error_ = errno;
  if (error_ != 0) {
    ::unlink(temp_.c_str());
    CloseFd();
    return false;
  }
  CloseFd();
  SyncFolder(target_.parent_path());
  committed_ = true;
  return true;
}

void AtomicFile::Discard() {
  if (finished_) return;
  finished_ = true;
  ::unlink(temp_.c_str());
  CloseFd();
}

}  // namespace platform
