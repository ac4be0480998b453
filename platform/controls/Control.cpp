/*
 * Holds the property handling and menu-handler forwarding that every control shares.
 * Control::SetProperty takes Name and Index; RectControl::SetProperty offers each entry to it
 * first, then handles placement, visibility, locks and tab settings. Each returns false for names
 * it does not know, so a subclass can try its own next. A RectControl can be filled by one inner
 * widget, which it keeps sized to its own rectangle and which takes its focus.
 */
#include "platform/controls/Control.h"

#include "platform/windows/PropertyStream.h"

namespace platform {

bool Control::SetProperty(const std::string& name, const PropertyValue& value) {
  if (name == "Name") {
    name_ = value.AsString();
  } else if (name == "Index") {
    index_ = value.AsInt();
  } else {
    return false;
  }
  return true;
}

void Control::AddMenuHandler(const std::string& itemName, std::function<bool()> handler,
                             std::function<bool()> enabled) {
  menuHandlers_.Add(itemName, std::move(handler), std::move(enabled));
}

bool Control::HasMenuHandler(const std::string& itemName) const { return menuHandlers_.Has(itemName); }

bool Control::RunMenuHandler(const std::string& itemName) { return menuHandlers_.Run(itemName); }

RectControl::RectControl(QWidget* parent) : QWidget(parent) {}

void RectControl::FillWith(QWidget* inner) {
  // Sized at once here; resizeEvent keeps the inner widget matching from then on.
  inner_ = inner;
  inner_->setGeometry(rect());
}

void RectControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The check skips the sizing while no inner widget is set.
  if (inner_) inner_->setGeometry(rect());
}

void RectControl::SetFocus() {
  // With an inner widget, focus goes to it rather than to the wrapper.
  QWidget* target = inner_ ? inner_.data() : this;
  target->setFocus(Qt::OtherFocusReason);
}

void RectControl::SetWidth(int v) {
  // A negative width becomes 0, and SizeChanged runs after the resize even when the size stays the
  // same.
  resize(v < 0 ? 0 : v, height());
  SizeChanged();
}

void RectControl::SetHeight(int v) {
  resize(width(), v < 0 ? 0 : v);
  SizeChanged();
}

bool RectControl::SetProperty(const std::string& name, const PropertyValue& value) {
  if (Control::SetProperty(name, value)) return true;
  if (name == "Left") {
    SetLeft(value.AsInt());
  } else if (name == "Top") {
    SetTop(value.AsInt());
  } else if (name == "Width") {
    SetWidth(value.AsInt());
  } else if (name == "Height") {
    SetHeight(value.AsInt());
  } else if (name == "Visible") {
    SetVisible(value.AsBool());
  } else if (name == "Enabled") {
    SetEnabled(value.AsBool());
  } else if (name == "HelpTag") {
    setToolTip(QString::fromStdString(value.AsString()));
  } else if (name == "InitialParent") {
    initialParent_ = value.AsString();
  } else if (name == "LockLeft") {
    lockLeft_ = value.AsBool();
  } else if (name == "LockTop") {
    lockTop_ = value.AsBool();
  } else if (name == "LockRight") {
    lockRight_ = value.AsBool();
  } else if (name == "LockBottom") {
    lockBottom_ = value.AsBool();
  } else if (name == "TabIndex") {
    tabIndex_ = value.AsInt();
  } else if (name == "TabPanelIndex") {
    tabPanelIndex_ = value.AsInt();
  } else if (name == "TabStop") {
    tabStop_ = value.AsBool();
    // StrongFocus lets Tab reach the inner widget, ClickFocus only a click; without an inner
    // widget the flag is only stored.
    if (inner_) inner_->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
  } else if (name == "AutoDeactivate") {
    autoDeactivate_ = value.AsBool();
  } else {
    return false;
  }
  return true;
}

}  // namespace platform
