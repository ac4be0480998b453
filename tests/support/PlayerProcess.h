#pragma once
// The player program itself, started as a process of its own next to the
// tests (offscreen, into the silent sink), for what only a whole process
// shows: how it ends on a signal, what its environment holds.

#include <QProcess>
#include <QProcessEnvironment>
#include <functional>

namespace testing_support {

// Lets events run until `done` answers true or 30 seconds have passed;
// `done`'s last answer.
bool WaitWithEvents(const std::function<bool()>& done);

// Starts build/bin/vorn in `player`, with `adjust` given the environment to
// change first; false when it did not start.
bool StartPlayer(QProcess& player, const std::function<void(QProcessEnvironment&)>& adjust = {});

}  // namespace testing_support
