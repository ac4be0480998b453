#pragma once
// Ending the program from outside: an interrupt (Ctrl+C in its terminal), a
// termination request or a hang-up asks the application to quit as its Quit
// menu item does, so windows run their Close events, data files are written
// and the single-copy lock is released. The exit code is 128 plus the
// signal's number, as a shell reports a program ended by that signal. The
// same signal a second time ends the program at once.

namespace platform {

// Installs the handlers of SIGINT, SIGTERM and SIGHUP, except for those the
// program was started ignoring; call once, after the Qt application object
// is made.
void QuitOnTerminationSignals();

}  // namespace platform
