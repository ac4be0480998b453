#pragma once
// Lets the event loop run now and then during a long scan, so that the
// window keeps painting and its timers keep running. Only events other than
// user input are handled (a key press cannot start a second scan inside the
// first one), and at most every few hundredths of a second, so that a scan
// of many small steps does not spend its time in the event loop.
//
// Handling events may run any timer handler, so a scan that yields must not
// hold on to state that a handler could change: the scanners gather their
// rows first and add them to the list only after the last turn.

#include <QElapsedTimer>

class BackgroundTurns {
 public:
  // The longest stretch of work between two turns, in milliseconds.
  static constexpr int kIntervalMs = 30;

  BackgroundTurns();
  // One step of work done: gives the event loop a turn when the last one is
  // kIntervalMs or more ago.
  void Turn();

 private:
  QElapsedTimer sinceLast_;
};
