#pragma once
// How long the event loop had to wait for its turn while a benchmark's work
// ran: the longest gap between the ticks of a 5 ms timer, from Start() to
// Stop(), over every run.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

class EventLoopWatch {
 public:
  EventLoopWatch() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { maxGap_ = std::max(maxGap_, last_.restart()); });
  }
  void Start() {
    last_.start();
    timer_.start();
  }
  void Stop() {
    maxGap_ = std::max(maxGap_, last_.elapsed());
    timer_.stop();
  }
  qint64 MaxGap() const { return maxGap_; }

 private:
  QTimer timer_;
  QElapsedTimer last_;
  qint64 maxGap_ = 0;
};
