#pragma once
// The base of everything a window creates from a property stream: a name, an
// index in a control array, and the window that holds it. RectControl adds the
// widget side shared by every visible control: position and size in the
// window's content coordinates, visibility, enabling and the stored design
// settings (locks, tab order, help tag, design-time parent).

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/windows/MenuHandlers.h"
#include "platform/windows/PropertyTarget.h"

namespace platform {

class Window;

class Control : public PropertyTarget {
 public:
  // The index of a control that is in no control array.
  static constexpr int32_t kNoIndex = std::numeric_limits<int32_t>::min();

  ~Control() override = default;

  const std::string& Name() const { return name_; }
  int32_t Index() const { return index_; }
  bool InArray() const { return index_ != kNoIndex; }
  // The class library class of the control ("RoundRectangle", "Timer" ...).
  virtual std::string_view ClassName() const = 0;
  // Raised once after the window has created all its controls.
  virtual void RaiseOpen() {}

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  // The control's own menu handlers by menu item name. While the control's
  // window is open they answer the items that no window handles; a handler
  // returns true when it handled the command.
  // `enabled`, when given, tells whether the handler can act now.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler,
                      std::function<bool()> enabled = {});
  bool HasMenuHandler(const std::string& itemName) const;
  // Whether the control has a handler for the item that can act now.
  bool MenuHandlerEnabled(const std::string& itemName) const { return menuHandlers_.Enabled(itemName); }
  // Runs the handler for the item; false when there is none or it declined.
  bool RunMenuHandler(const std::string& itemName);

 protected:
  std::string name_;
  int32_t index_ = kNoIndex;

 private:
  MenuHandlers menuHandlers_;
};

class RectControl : public QWidget, public Control {
  Q_OBJECT
 public:
  explicit RectControl(QWidget* parent);

  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetLeft(int v) { move(v, y()); }
  void SetTop(int v) { move(x(), v); }
  void SetWidth(int v);
  void SetHeight(int v);

  // The control's own visibility flag, whether or not its window is shown.
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool v) { setVisible(v); }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool v) { setEnabled(v); }

  // Gives the control the keyboard: at once in the active window, otherwise
  // when its window next becomes active.
  void SetFocus();

  // Redraw later (Refresh, Invalidate).
  virtual void Refresh() { update(); }
  virtual void Invalidate() { update(); }

  const std::string& InitialParent() const { return initialParent_; }
  bool LockLeft() const { return lockLeft_; }
  bool LockTop() const { return lockTop_; }
  bool LockRight() const { return lockRight_; }
  bool LockBottom() const { return lockBottom_; }
  int32_t TabIndex() const { return tabIndex_; }

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

 protected:
  // A resize hook for controls that keep a buffer of their own size.
  virtual void SizeChanged() {}
  // For a control shown by one Qt widget of its own (an edit box, a list
  // view, a button): the widget fills the control at every size, and takes
  // the keyboard focus by Tab while TabStop is on, otherwise by click only.
  void FillWith(QWidget* inner);
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<QWidget> inner_;
  std::string initialParent_;
  bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
  bool autoDeactivate_ = true, tabStop_ = false;
  int32_t tabIndex_ = 0, tabPanelIndex_ = 0;
};

}  // namespace platform
