#pragma once
// The desktop session's message bus (D-Bus), which the class library uses
// for accessibility and desktop menus.
//
// Where the session has no bus, the message-bus library would start one of
// its own through the X server (its "autolaunch"): it starts a helper and
// waits on a pipe for its answer. A program started meanwhile by another
// thread of this process (the media library's plugin scanner, the speech
// program) can inherit that pipe and keep it open, and the window's thread
// then waits for as long as that program runs, with no window on screen.
// A session without a bus has nobody on it to talk to, so the program says
// so to the library instead: it then finds no bus at once.

namespace platform {

// Call at the start of main, before the application object exists. Leaves a
// session that names its bus, or has one where the user's runtime folder
// keeps it, as it is.
void NoAutolaunchedSessionBus();

}  // namespace platform
