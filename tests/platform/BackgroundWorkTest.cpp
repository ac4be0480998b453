// Work done aside from the event loop: start-up work begun on a worker
// thread, and waits for a worker during which the event loop keeps running.

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/core/BackgroundStart.h"
#include "platform/core/ResponsiveWait.h"

namespace platform {
namespace {

// A gate that work on a worker thread waits at until the test opens it. The
// wait gives up after a long while, so that a frozen event loop fails a test
// instead of hanging it; Opened() then tells which it was.
class Gate {
 public:
  bool WaitOpen() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// Opens the gate once the event loop has fired a timer `needed` times.
struct TickingOpener {
  TickingOpener(Gate& gate, int needed) {
    QObject::connect(&timer, &QTimer::timeout, [this, &gate, needed] {
      if (++ticks == needed) gate.Open();
    });
    timer.start(1);
  }
  QTimer timer;
  int ticks = 0;
};

TEST(BackgroundStart, BeginReturnsWhileTheWorkRunsAndTheWorkRunsOnce) {
  Gate gate;
  int runs = 0;
  bool opened = false;
  BackgroundStart start([&] {
    ++runs;
    opened = gate.WaitOpen();
  });
  start.Begin();
  EXPECT_TRUE(start.Begun());
  EXPECT_FALSE(start.Done()) << "the work is still held at the gate";
  gate.Open();
  start.Await();
  EXPECT_TRUE(start.Done());
  EXPECT_TRUE(opened);
  start.Begin();
  start.Await();
  EXPECT_EQ(runs, 1);
}

TEST(BackgroundStart, AwaitRunsTheWorkItselfWhenNothingBeganIt) {
  std::thread::id ranOn;
  BackgroundStart start([&] { ranOn = std::this_thread::get_id(); });
  EXPECT_FALSE(start.Begun());
  start.Await();
  EXPECT_TRUE(start.Done());
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// The start-up work finishes only after the event loop has run a few timer
// events: awaiting it must not hold the event loop up.
TEST(BackgroundStart, AwaitLetsTheEventLoopRun) {
  Gate gate;
  bool opened = false;
  BackgroundStart start([&] { opened = gate.WaitOpen(); });
  start.Begin();
  TickingOpener opener(gate, 3);
  start.Await();
  EXPECT_TRUE(opened) << "the event loop stood still while the work was awaited";
  EXPECT_GE(opener.ticks, 3);
}

TEST(RunAside, HandsBackTheResultWhileTheEventLoopRuns) {
  Gate gate;
  TickingOpener opener(gate, 3);
  const std::thread::id here = std::this_thread::get_id();
  const auto [opened, elsewhere] = RunAside([&] { return std::pair(gate.WaitOpen(), std::this_thread::get_id() != here); });
  EXPECT_TRUE(opened) << "the event loop stood still while the worker ran";
  EXPECT_TRUE(elsewhere);
  EXPECT_GE(opener.ticks, 3);
}

TEST(RunAside, ThrowsWhatTheWorkThrew) {
  EXPECT_THROW(RunAside([]() -> int { throw std::runtime_error("no"); }), std::runtime_error);
}

}  // namespace
}  // namespace platform
