/*
 * Maps Edit menu item names to commands and carries them out on Qt text widgets. EditTarget picks
 * the widget: the focus widget from KeyboardWidget, or, when that holds no text, the one
 * LeftKeyboardWidget reports. CanEdit sorts the widget by type and asks CanEditLine or CanEditBox.
 * Edit calls CanEdit first and only then EditText, so a command that cannot act returns false and
 * leaves the widget untouched.
 */
#include "platform/controls/EditCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "platform/windows/LastKeyboard.h"

namespace platform {

namespace {

// Paste is offered only when the clipboard holds non-empty text; a missing clipboard counts as
// empty.
bool ClipboardHasText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard && !clipboard->text().isEmpty();
}

bool CanEditLine(const QLineEdit& line, EditCommand command) {
  const bool writable = !line.isReadOnly();
  // A password is never copied out of its field.
  const bool readable = line.echoMode() == QLineEdit::Normal;
  // Undo, Cut, Paste and Clear need a writable line; Copy only needs a readable one, so a
  // read-only field can still be copied from.
  switch (command) {
    case EditCommand::kUndo: return writable && line.isUndoAvailable();
    case EditCommand::kCut: return writable && readable && line.hasSelectedText();
    case EditCommand::kCopy: return readable && line.hasSelectedText();
    case EditCommand::kPaste: return writable && ClipboardHasText();
    case EditCommand::kClear: return writable && line.hasSelectedText();
  }
  // Reached only for a value outside the enum's five commands.
  return false;
}

// QTextEdit (and the page view, a read-only QTextBrowser) and QPlainTextEdit
// share these operations.
template <class Box>
bool CanEditBox(const Box& box, EditCommand command) {
  const bool writable = !box.isReadOnly();
  const bool selection = box.textCursor().hasSelection();
  switch (command) {
    case EditCommand::kUndo: return writable && box.document()->isUndoAvailable();
    case EditCommand::kCut: return writable && selection;
    case EditCommand::kCopy: return selection;
    // Paste defers to the box's own canPaste instead of ClipboardHasText.
    case EditCommand::kPaste: return writable && box.canPaste();
    case EditCommand::kClear: return writable && selection;
  }
  return false;
}

// With a selection, del() removes it.
void RemoveSelection(QLineEdit& line) { line.del(); }

template <class Box>
void RemoveSelection(Box& box) {
  // The edit goes through a copy of the cursor, which is then set back so that the box's own
  // cursor drops the removed selection.
  QTextCursor cursor = box.textCursor();
  cursor.removeSelectedText();
  box.setTextCursor(cursor);
}

// The line and both boxes undo, cut, copy and paste alike; only removing the
// selection differs.
template <class Text>
void EditText(Text& text, EditCommand command) {
  switch (command) {
    case EditCommand::kUndo: text.undo(); break;
    case EditCommand::kCut: text.cut(); break;
    case EditCommand::kCopy: text.copy(); break;
    case EditCommand::kPaste: text.paste(); break;
    case EditCommand::kClear: RemoveSelection(text); break;
  }
}

// Whether the Edit commands apply to the widget at all.
bool HoldsText(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget);
}

}  // namespace

std::optional<EditCommand> EditCommandOf(std::string_view itemName) {
  if (itemName == "EditUndo") return EditCommand::kUndo;
  if (itemName == "EditCut") return EditCommand::kCut;
  if (itemName == "EditCopy") return EditCommand::kCopy;
  if (itemName == "EditPaste") return EditCommand::kPaste;
  if (itemName == "EditClear") return EditCommand::kClear;
  return std::nullopt;
}

QWidget* KeyboardWidget() {
  // The application's focus widget comes first; without one, the active window's remembered focus
  // widget is used.
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  QWidget* active = QApplication::activeWindow();
  return active ? active->focusWidget() : nullptr;
}

QWidget* EditTarget(EditCommand command) {
  QWidget* target = KeyboardWidget();
  if (!HoldsText(target)) {
    QWidget* left = LeftKeyboardWidget();
    // The left widget replaces the target only when there is no target or the target is in another
    // window; a non-text widget in the same window keeps the command, and CanEdit then refuses it.
    if (left && (!target || left->window() != target->window())) target = left;
  }
  return CanEdit(target, command) ? target : nullptr;
}

bool CanEdit(const QWidget* widget, EditCommand command) {
  // A disabled widget takes no command at all.
  if (!widget || !widget->isEnabled()) return false;
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return CanEditLine(*line, command);
  if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return CanEditBox(*text, command);
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return CanEditBox(*plain, command);
  return false;
}

bool Edit(QWidget* widget, EditCommand command) {
  // Asking CanEdit first keeps a command from running where the menu would show it disabled.
  if (!CanEdit(widget, command)) return false;
  if (auto* line = qobject_cast<QLineEdit*>(widget))
    EditText(*line, command);
  else if (auto* text = qobject_cast<QTextEdit*>(widget))
    EditText(*text, command);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
    EditText(*plain, command);
  return true;
}

}  // namespace platform
