#pragma once
// Remembers the control that had the keyboard in the window the user left
// last. A click on a window's menu bar makes that window active, which takes
// the keyboard from the window the user was working in; the Edit menu still
// wants to reach the control that had it there.

class QWidget;

namespace platform {

// Starts following the keyboard for the running application; calling it
// again changes nothing.
void FollowKeyboard();

// The control that had the keyboard in the window the user left last, while
// that control and its window are still shown and the user has not gone on
// to work in another window (a click or a key there); otherwise nullptr.
QWidget* LeftKeyboardWidget();

}  // namespace platform
