/*
 * Wraps a QLineEdit that fills the control and maps the field's settings onto it: Password onto
 * the echo mode, LimitText onto the maximum length, Alignment onto a horizontal alignment centred
 * vertically, and CueText onto the placeholder. Stored copies keep LimitText, Alignment and
 * CueText as given. SetProperty tries the base, text-style, data-binding and colour handlers
 * before the field's own names.
 */
#include "platform/controls/TextField.h"

#include "platform/windows/PropertyStream.h"

namespace platform {

namespace {

// QLineEdit's own ceiling, which also stands for "no limit".
constexpr int kNoLimit = 32767;

}  // namespace

TextField::TextField(QWidget* parent) : RectControl(parent), edit_(new QLineEdit(this)) {
  FillWith(edit_);
  ShowColorsIn(edit_);
  ShowTextIn(edit_);
}

std::string TextField::Text() const { return edit_->text().toStdString(); }

// The text goes in as given, without the PlainLines pass that TextArea uses.
void TextField::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

void TextField::SetPassword(bool on) { edit_->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }

void TextField::SetLimitText(int32_t characters) {
  limitText_ = characters;
  // Only a limit from 1 to 32766 reaches the line edit as it is; 0, negatives and anything at or
  // above the ceiling mean no limit. For example 50 stays 50, while 0 or 40000 give 32767, and
  // limitText_ keeps the value as given.
  edit_->setMaxLength(characters > 0 && characters < kNoLimit ? characters : kNoLimit);
}

void TextField::SetAlignment(int32_t alignment) {
  alignment_ = alignment;
  // Vertical centring is always added, so the single line sits at mid-height in a taller field.
  edit_->setAlignment(HorizontalAlignment(alignment) | Qt::AlignVCenter);
}

void TextField::SetCueText(const std::string& text) {
  cueText_ = text;
  // An empty cue text shows no placeholder.
  edit_->setPlaceholderText(QString::fromStdString(text));
}

bool TextField::SetProperty(const std::string& name, const PropertyValue& value) {
  if (RectControl::SetProperty(name, value) || SetTextStyleProperty(name, value) ||
      SetDataBindingProperty(name, value) || SetColorProperty(name, value))
    return true;
  if (name == "Text") {
    SetText(value.AsString());
  } else if (name == "Border") {
    SetBorder(value.AsBool());
  } else if (name == "Password") {
    SetPassword(value.AsBool());
  } else if (name == "UseFocusRing") {
    // UseFocusRing and AcceptTabs are only stored; nothing here applies them to the line edit.
    useFocusRing_ = value.AsBool();
  } else if (name == "Format") {
    SetFormat(value.AsString());
  } else if (name == "CueText") {
    SetCueText(value.AsString());
  } else if (name == "Mask") {
    SetMask(value.AsString());
  } else if (name == "ReadOnly") {
    SetReadOnly(value.AsBool());
  } else if (name == "LimitText") {
    SetLimitText(value.AsInt());
  } else if (name == "AcceptTabs") {
    acceptTabs_ = value.AsBool();
  } else if (name == "Alignment") {
    SetAlignment(value.AsInt());
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
