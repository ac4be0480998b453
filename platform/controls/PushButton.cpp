/*
 * Wraps a QPushButton that fills the control and sends its clicks, and three window-wide key
 * shortcuts, into Push(), which raises Action. The Return and Enter shortcuts follow Default and
 * the Escape one follows Cancel; all three start disabled. SetProperty tries the base and
 * text-style handlers before the button's own names.
 */
#include "platform/controls/PushButton.h"

#include <QShortcut>

#include "platform/drawing/Fonts.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

namespace {

// Window context lets the key fire while focus is anywhere in the button's window; the shortcut
// stays off until SetDefault or SetCancel turns it on.
QShortcut* WindowKey(QWidget* owner, Qt::Key key) {
  auto* shortcut = new QShortcut(QKeySequence(key), owner);
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setEnabled(false);
  return shortcut;
}

}  // namespace

PushButton::PushButton(QWidget* parent) : RectControl(parent), button_(new QPushButton(this)) {
  // Keeps Qt from making the button default merely because it has focus, so only SetDefault
  // decides.
  button_->setAutoDefault(false);
  FillWith(button_);
  connect(button_, &QPushButton::clicked, this, [this] { Push(); });
  returnKey_ = WindowKey(this, Qt::Key_Return);
  enterKey_ = WindowKey(this, Qt::Key_Enter);
  escapeKey_ = WindowKey(this, Qt::Key_Escape);
  for (QShortcut* key : {returnKey_, enterKey_, escapeKey_}) {
    connect(key, &QShortcut::activated, this, [this] { KeyPressed(); });
  }
  ShowTextIn(button_);
}

void PushButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(PlainLines(caption));
}

void PushButton::SetDefault(bool on) {
  default_ = on;
  button_->setDefault(on);
  // Both Return and the keypad's Enter trigger a Default button.
  returnKey_->setEnabled(on);
  enterKey_->setEnabled(on);
}

void PushButton::SetCancel(bool on) {
  cancel_ = on;
  escapeKey_->setEnabled(on);
}

void PushButton::KeyPressed() {
  // Shortcuts of a hidden or disabled button stay quiet.
  if (isVisible() && isEnabled()) Push();
}

void PushButton::Push() {
  if (Action) Action(*this);
}

bool PushButton::SetProperty(const std::string& name, const PropertyValue& value) {
  // An unknown name falls through every branch and returns false.
  if (RectControl::SetProperty(name, value) || SetTextStyleProperty(name, value)) return true;
  if (name == "Caption") {
    SetCaption(value.AsString());
  } else if (name == "Default") {
    SetDefault(value.AsBool());
  } else if (name == "Cancel") {
    SetCancel(value.AsBool());
  } else if (name == "ButtonStyle") {
    SetButtonStyle(value.AsInt());
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
