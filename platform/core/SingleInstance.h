#pragma once
// One running copy of the program per user and data folder. The first copy
// takes a lock file and listens on a local socket; a copy started while it
// runs finds the lock taken, asks the running copy through the socket to
// bring its window to the front, waits for its answer and ends, so that two
// copies never write the same files.
//
// The lock file and the socket lie in the user's runtime folder
// (XDG_RUNTIME_DIR, or Qt's private stand-in for it), named after a hash of
// the key: copies with different keys (other home folders) never meet. A
// lock left by a copy that ended without releasing it is taken over.

#include <QObject>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;
class QLockFile;

namespace platform {

class SingleInstance : public QObject {
 public:
  enum class Role {
    // No other copy runs: this one holds the lock and listens.
    kFirst,
    // Another copy runs and has brought its window to the front.
    kHandedOver,
    // Another copy holds the lock but did not answer in time.
    kNotAnswered,
  };

  explicit SingleInstance(const std::string& key);
  ~SingleInstance() override;

  // Decides this copy's role. When the lock cannot be made at all (no
  // runtime folder), the copy runs as the first, unguarded.
  Role Start();

  // Called (in the first copy) each time a later copy asks for the window.
  std::function<void()> Activate;

  // The lock file's and the socket's paths.
  const std::string& LockPath() const { return lockPath_; }
  const std::string& SocketPath() const { return socketPath_; }

 private:
  void Listen();
  bool AskRunningCopy();

  std::string lockPath_;
  std::string socketPath_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace platform
