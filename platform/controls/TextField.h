#pragma once
// A one-line text field.
//
// Alignment: 0 the default (left), 1 left, 2 centred, 3 right. LimitText 0
// means no limit. Format and Mask are kept as given but not enforced: the
// class library's mask and format syntax has no Qt counterpart, and every
// field of the program leaves them empty.

#include <QLineEdit>

#include "platform/controls/Control.h"
#include "platform/controls/EditColors.h"
#include "platform/controls/TextStyled.h"

namespace platform {

class TextField : public RectControl, public TextStyled, public EditColors {
  Q_OBJECT
 public:
  explicit TextField(QWidget* parent);
  std::string_view ClassName() const override { return "TextField"; }

  std::string Text() const;
  void SetText(const std::string& text);
  bool Border() const { return edit_->hasFrame(); }
  void SetBorder(bool on) { edit_->setFrame(on); }
  bool Password() const { return edit_->echoMode() == QLineEdit::Password; }
  void SetPassword(bool on);
  bool ReadOnly() const { return edit_->isReadOnly(); }
  void SetReadOnly(bool on) { edit_->setReadOnly(on); }
  int32_t LimitText() const { return limitText_; }
  void SetLimitText(int32_t characters);
  int32_t Alignment() const { return alignment_; }
  void SetAlignment(int32_t alignment);
  const std::string& CueText() const { return cueText_; }
  void SetCueText(const std::string& text);
  const std::string& Format() const { return format_; }
  void SetFormat(const std::string& format) { format_ = format; }
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask) { mask_ = mask; }


  bool SetProperty(const std::string& name, const PropertyValue& value) override;

 private:
  QLineEdit* edit_;
  int32_t limitText_ = 0;
  int32_t alignment_ = 0;
  std::string cueText_, format_, mask_;
  bool useFocusRing_ = true, acceptTabs_ = false;
};

}  // namespace platform
