#pragma once
// A push button with a caption. Its Action event is raised when it is
// clicked, when Push() is called, and by Return (a Default button) or Escape
// (a Cancel button) pressed anywhere in its window while it is shown and
// enabled.

#include <QPushButton>
#include <functional>

#include "platform/controls/Control.h"
#include "platform/controls/TextStyled.h"

class QShortcut;

namespace platform {

class PushButton : public RectControl, public TextStyled {
  Q_OBJECT
 public:
  explicit PushButton(QWidget* parent);
  std::string_view ClassName() const override { return "PushButton"; }

  // A CR in the caption is a line break.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on);
  // 0 is the plain push button; other styles are kept and drawn the same.
  int32_t ButtonStyle() const { return buttonStyle_; }
  void SetButtonStyle(int32_t style) { buttonStyle_ = style; }


  // Clicks the button from code: raises Action.
  void Push();

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

  std::function<void(PushButton&)> Action;

 private:
  void KeyPressed();

  QPushButton* button_;
  QShortcut* returnKey_ = nullptr;
  QShortcut* enterKey_ = nullptr;
  QShortcut* escapeKey_ = nullptr;
  std::string caption_;
  bool default_ = false, cancel_ = false;
  int32_t buttonStyle_ = 0;
};

}  // namespace platform
