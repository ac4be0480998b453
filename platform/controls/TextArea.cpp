/*
 * Wraps a QPlainTextEdit that fills the control and keeps the area's own settings beside it. The
 * scroll bar flags drive both the bar policies and line wrapping through ApplyScrollBars, and the
 * alignment is kept in alignment_ and pushed into the document's default text option. Several
 * stream properties are only stored. SetProperty tries the base, text-style, data-binding and
 * colour handlers before its own names.
 */
#include "platform/controls/TextArea.h"

#include <QTextCursor>
#include <QTextOption>

#include "platform/windows/PropertyStream.h"

namespace platform {

TextArea::TextArea(QWidget* parent) : RectControl(parent), edit_(new QPlainTextEdit(this)) {
  FillWith(edit_);
  edit_->setFrameStyle(QFrame::Box | QFrame::Plain);
  edit_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // By default Tab moves focus instead of typing a tab; AcceptTabs reverses this.
  edit_->setTabChangesFocus(true);
  ShowColorsIn(edit_);
  // Replaces the wrap mode set above from scrollH_, which starts false, so lines wrap at the
  // widget width.
  ApplyScrollBars();
  ShowTextIn(edit_);
}

std::string TextArea::Text() const { return edit_->toPlainText().toStdString(); }

void TextArea::SetText(const std::string& text) {
  edit_->setPlainText(PlainLines(text));
  // Puts the stored alignment back after the whole text is replaced.
  SetAlignment(alignment_);
}

void TextArea::AppendText(const std::string& text) {
  // A separate cursor at the end inserts the text without moving the user's cursor or selection.
  QTextCursor end(edit_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(PlainLines(text));
}

void TextArea::SetReadOnly(bool on) {
  edit_->setReadOnly(on);
  edit_->document()->setUndoRedoEnabled(!on);
}

void TextArea::ApplyScrollBars() {
  edit_->setHorizontalScrollBarPolicy(scrollH_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit_->setVerticalScrollBarPolicy(scrollV_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  // With a horizontal scroll bar long lines scroll sideways instead of wrapping; without one they
  // wrap at the widget's width.
  edit_->setLineWrapMode(scrollH_ ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextArea::SetAlignment(int32_t alignment) {
  alignment_ = alignment;
  const Qt::Alignment horizontal = HorizontalAlignment(alignment);
  QTextOption option = edit_->document()->defaultTextOption();
  // An unchanged alignment leaves the document's option as it is.
  if (option.alignment() == horizontal) return;
  option.setAlignment(horizontal);
  edit_->document()->setDefaultTextOption(option);
}

bool TextArea::SetProperty(const std::string& name, const PropertyValue& value) {
  if (RectControl::SetProperty(name, value) || SetTextStyleProperty(name, value) ||
      SetDataBindingProperty(name, value) || SetColorProperty(name, value))
    return true;
  if (name == "Text") {
    SetText(value.AsString());
  } else if (name == "Border") {
    // Border switches between a plain box frame and no frame.
    edit_->setFrameStyle(value.AsBool() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  } else if (name == "Multiline") {
    // Multiline, Styled, UseFocusRing, HideSelection, LimitText, Format and Mask are only stored;
    // nothing in this file reads them back.
    multiline_ = value.AsBool();
  } else if (name == "ScrollbarHorizontal") {
    scrollH_ = value.AsBool();
    ApplyScrollBars();
  } else if (name == "ScrollbarVertical") {
    scrollV_ = value.AsBool();
    ApplyScrollBars();
  } else if (name == "Styled") {
    styled_ = value.AsBool();
  } else if (name == "UseFocusRing") {
    useFocusRing_ = value.AsBool();
  } else if (name == "HideSelection") {
    hideSelection_ = value.AsBool();
  } else if (name == "ReadOnly") {
    SetReadOnly(value.AsBool());
  } else if (name == "LimitText") {
    limitText_ = value.AsInt();
  } else if (name == "AcceptTabs") {
    acceptTabs_ = value.AsBool();
    // Accepting tabs means Tab types a tab instead of moving focus.
    edit_->setTabChangesFocus(!acceptTabs_);
  } else if (name == "Alignment") {
    SetAlignment(value.AsInt());
  } else if (name == "Format") {
    format_ = value.AsString();
  } else if (name == "Mask") {
    mask_ = value.AsString();
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
