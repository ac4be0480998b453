#pragma once
// Start-up work run once, on a worker thread begun when the program starts,
// so that the window can show and paint meanwhile. The first use of what the
// work prepares waits for it only when it has not finished yet; when nothing
// began it, that first use runs it itself.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class BackgroundStart {
 public:
  explicit BackgroundStart(std::function<void()> work);
  // Waits for a worker still running.
  ~BackgroundStart();
  BackgroundStart(const BackgroundStart&) = delete;
  BackgroundStart& operator=(const BackgroundStart&) = delete;

  // Starts the work on a worker thread and returns at once; nothing when it
  // was begun already.
  void Begin();
  bool Begun() const;
  bool Done() const { return done_; }
  // Returns once the work is done: runs it here when it was never begun,
  // else waits for it, responsively on the event-loop thread.
  void Await();

 private:
  std::function<void()> work_;
  mutable std::mutex mutex_;
  bool begun_ = false;
  std::thread worker_;
  std::atomic<bool> done_{false};
};

}  // namespace platform
