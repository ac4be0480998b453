#include "platform/core/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace platform {

namespace {

namespace fs = std::filesystem;

// What a later copy sends, and what the running copy answers once its
// window is in front.
constexpr char kRequest[] = "show\n";
constexpr char kAnswer[] = "shown\n";
// How long a later copy keeps trying: the running copy may be starting up,
// with the lock taken and its socket not yet listening.
constexpr int kPatienceMs = 5000;
// The lock file's longest content: a process number and a socket's path.
constexpr size_t kMaxRecord = 4096;

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `fd` is still the file that `path` names: a copy that ends in
// order removes its lock file, and one that opened the file just before
// would otherwise lock a file nobody else can find.
bool Names(const std::string& path, int fd) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}

// The running copy's socket path from its lock file: nullopt while the
// record is not complete (the copy is starting up), empty when the copy
// listens nowhere.
std::optional<std::string> ReadSocketPath(const std::string& lockPath) {
  const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::string record(kMaxRecord, '\0');
  const ssize_t n = ::pread(fd, record.data(), record.size(), 0);
  ::close(fd);
  if (n <= 0) return std::nullopt;
  record.resize(static_cast<size_t>(n));
  const size_t first = record.find('\n');
  const size_t second = first == std::string::npos ? first : record.find('\n', first + 1);
  if (second == std::string::npos || second + 1 != record.size()) return std::nullopt;
  const std::string socket = record.substr(first + 1, second - first - 1);
  // Only an absolute path names a socket.
  return socket.empty() || socket.front() == '/' ? socket : std::string();
}

}  // namespace

SingleInstance::SingleInstance(const std::string& dataFolder) : dataFolder_(dataFolder) {
  if (!dataFolder_.empty()) lockPath_ = (fs::path(dataFolder_) / "Running.lock").string();
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
  if (lockFd_ >= 0) {
    // Removed while still locked, and only while it is this copy's file.
    if (Names(lockPath_, lockFd_)) ::unlink(lockPath_.c_str());
    ::close(lockFd_);
  }
}

SingleInstance::Role SingleInstance::Start() {
  switch (TakeLock()) {
    case Lock::kTaken:
      Listen();
      WriteRecord();
      return Role::kFirst;
    case Lock::kImpossible:
      return Role::kUnguarded;
    case Lock::kHeld:
      break;
  }
  return AskRunningCopy();
}

SingleInstance::Lock SingleInstance::TakeLock() {
  if (lockPath_.empty()) {
    lockError_ = ENOENT;
    return Lock::kImpossible;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0) {
      if (errno == EINTR) continue;
      lockError_ = errno;
      return Lock::kImpossible;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) return Lock::kHeld;
      if (error == EINTR) continue;
      lockError_ = error;
      return Lock::kImpossible;
    }
    if (!Names(lockPath_, fd)) {
      ::close(fd);
      continue;
    }
    // A killed copy's record goes at once: its socket is no more.
    if (::ftruncate(fd, 0) != 0) {
      lockError_ = errno;
      ::close(fd);
      return Lock::kImpossible;
    }
    lockFd_ = fd;
    return Lock::kTaken;
  }
  lockError_ = EAGAIN;
  return Lock::kImpossible;
}

void SingleInstance::Listen() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // Without a runtime folder there is no place that only this user may
  // enter: no socket then, and later copies are told so.
  if (runtime.isEmpty()) return;
  std::error_code ec;
  fs::path real = fs::canonical(dataFolder_, ec);
  if (ec) real = dataFolder_;
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(real.string()), QCryptographicHash::Sha256).toHex().left(16);
  const QString path = runtime + "/vorn-" + QString::fromLatin1(hash) + ".socket";
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a copy that ended without closing it: this copy holds
  // the lock, so no other copy listens on it.
  QLocalServer::removeServer(path);
  if (!server_->listen(path)) return;
  socketPath_ = path.toStdString();
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
        if (!socket->canReadLine()) return;
        const QByteArray request = socket->readLine(64);
        if (request == kRequest && Activate) Activate();
        socket->write(kAnswer);
        socket->flush();
        socket->disconnectFromServer();
      });
    }
  });
}

void SingleInstance::WriteRecord() {
  const std::string record = std::to_string(::getpid()) + "\n" + socketPath_ + "\n";
  // A record that does not reach the file leaves later copies waiting for
  // it and then telling that this copy cannot be reached.
  if (::pwrite(lockFd_, record.data(), record.size(), 0) != static_cast<ssize_t>(record.size()))
    (void)::ftruncate(lockFd_, 0);
}

SingleInstance::Role SingleInstance::AskRunningCopy() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kPatienceMs) {
    // The running copy may have ended meanwhile: then this one goes on.
    if (TakeLock() == Lock::kTaken) {
      Listen();
      WriteRecord();
      return Role::kFirst;
    }
    const std::optional<std::string> socketPath = ReadSocketPath(lockPath_);
    if (socketPath && socketPath->empty()) return Role::kNotReached;
    if (socketPath) {
      QLocalSocket socket;
      socket.connectToServer(QString::fromStdString(*socketPath));
      if (socket.waitForConnected(1000)) {
        socket.write(kRequest);
        if (!socket.waitForBytesWritten(1000)) continue;
        const qint64 left = kPatienceMs - waited.elapsed();
        while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(std::max<qint64>(left, 1)))) {
        }
        return socket.canReadLine() && socket.readLine(64) == kAnswer ? Role::kHandedOver : Role::kNotAnswered;
      }
    }
    QThread::msleep(100);
  }
  return Role::kNotReached;
}

}  // namespace platform
