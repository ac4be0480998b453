#pragma once
// The Edit menu's commands on the control that has the keyboard: Undo, Cut,
// Copy, Paste and Clear (Clear removes the selected text without copying
// it). They act on text: one-line fields, text areas and page views. Each
// command can be asked whether it would do anything now, so that a menu
// item is enabled only when it can act.

#include <optional>
#include <string_view>

class QWidget;

namespace platform {

enum class EditCommand { kUndo, kCut, kCopy, kPaste, kClear };

// The command of an Edit menu item by its name ("EditUndo", "EditCut",
// "EditCopy", "EditPaste", "EditClear"); nullopt for any other item.
std::optional<EditCommand> EditCommandOf(std::string_view itemName);

// The widget that has the keyboard in the active window, or nullptr.
QWidget* KeyboardWidget();

// The widget the command goes to, when it can act there now; else nullptr.
// That is the widget with the keyboard when it holds text; otherwise the one
// that had the keyboard in the window the user left last (LastKeyboard.h).
QWidget* EditTarget(EditCommand command);

// Whether the command would act on `widget` now: there is something to
// undo, a selection to cut, copy or clear, text on the clipboard to paste,
// and the text may be changed where the command changes it. False for
// nullptr and for widgets that hold no text.
bool CanEdit(const QWidget* widget, EditCommand command);

// Carries the command out on `widget` when it can; whether it did.
bool Edit(QWidget* widget, EditCommand command);

}  // namespace platform
