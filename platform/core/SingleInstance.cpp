#include "platform/core/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace platform {

namespace {

// What a later copy sends, and what the running copy answers once its
// window is in front.
constexpr char kRequest[] = "show\n";
constexpr char kAnswer[] = "shown\n";
// How long a later copy keeps trying: the running copy may be starting up,
// with the lock taken and its socket not yet listening.
constexpr int kPatienceMs = 5000;

}  // namespace

SingleInstance::SingleInstance(const std::string& key) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256).toHex().left(16);
  const QString base = folder + "/vorn-" + QString::fromLatin1(hash);
  lockPath_ = (base + ".lock").toStdString();
  socketPath_ = (base + ".socket").toStdString();
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

SingleInstance::Role SingleInstance::Start() {
  lock_ = std::make_unique<QLockFile>(QString::fromStdString(lockPath_));
  // Only a lock whose copy no longer runs is stale, however old it is.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    Listen();
    return Role::kFirst;
  }
  if (lock_->error() != QLockFile::LockFailedError) return Role::kFirst;
  return AskRunningCopy() ? Role::kHandedOver : Role::kNotAnswered;
}

void SingleInstance::Listen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left by a copy that ended without closing it: this copy holds
  // the lock, so no other copy listens on it.
  QLocalServer::removeServer(QString::fromStdString(socketPath_));
  if (!server_->listen(QString::fromStdString(socketPath_))) return;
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

bool SingleInstance::AskRunningCopy() {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kPatienceMs) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(socketPath_));
    if (socket.waitForConnected(1000)) {
      socket.write(kRequest);
      if (!socket.waitForBytesWritten(1000)) continue;
      const qint64 left = kPatienceMs - waited.elapsed();
      while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(std::max<qint64>(left, 1)))) {
      }
      return socket.canReadLine() && socket.readLine(64) == kAnswer;
    }
    QThread::msleep(100);
  }
  return false;
}

}  // namespace platform
