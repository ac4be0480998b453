#pragma once
// One running copy of the program per data folder. The first copy locks a
// file in the data folder itself and listens on a local socket; a copy
// started while it runs finds the lock taken, asks the running copy through
// the socket to bring its window to the front, waits for its answer and
// ends, so that two copies never write the same files.
//
// The lock is the file "Running.lock" in the data folder, held with flock:
// every copy that reaches the folder meets the same lock, whichever runtime
// folder its session has (a start from ssh, cron or a script has none) and
// however the folder's path is spelt (a home reached through a symbolic
// link). The kernel drops the lock when its copy ends, however it ends, so
// a lock file left by a killed copy is simply taken over; a copy that ends
// in order removes it.
//
// The socket lies in the first copy's runtime folder (XDG_RUNTIME_DIR, or
// Qt's private stand-in for it; both only its user may enter), named after a
// hash of the data folder's real path, and only its user may connect. The
// first copy writes the socket's path into the lock file ("<pid>\n<socket
// path>\n"), so that a later copy reaches it from any session. Where the
// socket cannot be reached (it was cleaned away, or the running copy runs on
// another computer that shares the home folder) the later copy is told so.

#include <QObject>
#include <functional>
#include <string>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject {
 public:
  enum class Role {
    // No other copy runs: this one holds the lock and listens.
    kFirst,
    // The lock cannot be made (no data folder, one that cannot be written,
    // a file system without locks): this copy runs, unguarded. Where the
    // folder cannot be written, no copy can write its data files either.
    kUnguarded,
    // Another copy runs and has brought its window to the front.
    kHandedOver,
    // Another copy runs and was reached, but did not answer in time.
    kNotAnswered,
    // Another copy runs, but its socket cannot be reached.
    kNotReached,
  };

  // `dataFolder` must exist by the time Start() is called; the lock file
  // is made in it.
  explicit SingleInstance(const std::string& dataFolder);
  ~SingleInstance() override;

  // Decides this copy's role. Nothing is written unless it is kFirst.
  Role Start();

  // Called (in the first copy) each time a later copy asks for the window.
  std::function<void()> Activate;

  // The lock file's path, as the data folder was spelt.
  const std::string& LockPath() const { return lockPath_; }
  // The socket this copy listens on; empty when it does not listen.
  const std::string& SocketPath() const { return socketPath_; }
  // Why the lock could not be made (an errno value), for kUnguarded.
  int LockError() const { return lockError_; }

 private:
  enum class Lock { kTaken, kHeld, kImpossible };
  Lock TakeLock();
  void Listen();
  void WriteRecord();
  Role AskRunningCopy();

  std::string dataFolder_;
  std::string lockPath_;
  std::string socketPath_;
  int lockFd_ = -1;
  int lockError_ = 0;
  QLocalServer* server_ = nullptr;
};

}  // namespace platform
