#pragma once
// Waiting on the event-loop thread for work done elsewhere without freezing
// the windows.
//
// While it waits, the event loop goes on handling every event except user
// input: windows paint, timers run, queued calls arrive. Qt keeps mouse and
// key events queued meanwhile and delivers them once the wait is over, so a
// click made during the wait is not lost, nor can it start a second action
// inside the first. A timer's handler may run during the wait, so a caller
// must not hold on to state that such a handler could change.
//
// Off the event-loop thread, or with no application object, the wait simply
// sleeps between looks.

#include <exception>
#include <functional>
#include <future>
#include <thread>
#include <utility>

namespace platform {

// Returns once `done()` holds; it is asked again after every event handled
// and at least every few milliseconds.
void WaitResponsively(const std::function<bool()>& done);

// Runs `work` on a worker thread and waits responsively for its result; an
// exception it throws is thrown here.
template <typename Work>
auto RunAside(Work work) -> decltype(work()) {
  std::packaged_task<decltype(work())()> task(std::move(work));
  auto result = task.get_future();
  std::thread worker(std::move(task));
  WaitResponsively([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
  worker.join();
  return result.get();
}

}  // namespace platform
