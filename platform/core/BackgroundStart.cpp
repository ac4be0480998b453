/*
 * Runs the work once, on Begin's worker thread or inline in Await when nothing began it; begun_,
 * claimed under the mutex, decides which, and done_ lets Await return early.
 */
#include "platform/core/BackgroundStart.h"

#include "platform/core/ResponsiveWait.h"

namespace platform {

BackgroundStart::BackgroundStart(std::function<void()> work) : work_(std::move(work)) {}

BackgroundStart::~BackgroundStart() {
  if (worker_.joinable()) worker_.join();
}

void BackgroundStart::Begin() {
  std::lock_guard lock(mutex_);
  if (begun_) return;
  begun_ = true;
  worker_ = std::thread([this] {
    work_();
    done_ = true;
  });
}

bool BackgroundStart::Begun() const {
  std::lock_guard lock(mutex_);
  return begun_;
}

void BackgroundStart::Await() {
  if (done_) return;
  bool here = false;
  {
    std::lock_guard lock(mutex_);
    // Claiming begun_ here turns a later Begin into a no-op, so the work never runs twice.
    if (!begun_) here = begun_ = true;
  }
  if (here) {
    work_();
    done_ = true;
    return;
  }
  WaitResponsively([this] { return done_.load(); });
}

}  // namespace platform
