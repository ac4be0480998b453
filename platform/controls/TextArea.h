#pragma once
// A multi-line text box with its own vertical scroll bar, for text that the
// user reads or edits. Text() and SetText() take the whole text; a line
// break is "\n" (a CR or CR LF in a set text counts as one too).
//
// The text is plain: Styled is kept but no style runs are applied. Format,
// Mask and LimitText are kept as given but not enforced.

#include <QPlainTextEdit>

#include "platform/controls/Control.h"
#include "platform/controls/EditColors.h"
#include "platform/controls/TextStyled.h"

namespace platform {

class TextArea : public RectControl, public TextStyled, public EditColors {
  Q_OBJECT
 public:
  explicit TextArea(QWidget* parent);
  std::string_view ClassName() const override { return "TextArea"; }

  std::string Text() const;
  // Replaces the whole text.
  void SetText(const std::string& text);
  // Adds text at the end.
  void AppendText(const std::string& text);
  bool ReadOnly() const { return edit_->isReadOnly(); }
  // A read-only area keeps no undo history: only code changes its text, and
  // a long text appended line by line would otherwise leave one undo step
  // per line.
  void SetReadOnly(bool on);
  // 0 the default (left), 1 left, 2 centred, 3 right.
  int32_t Alignment() const { return alignment_; }
  void SetAlignment(int32_t alignment);

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

 private:
  void ApplyScrollBars();

  QPlainTextEdit* edit_;
  int32_t alignment_ = 0;
  int32_t limitText_ = 0;
  bool scrollH_ = false, scrollV_ = true, multiline_ = true, styled_ = true;
  bool useFocusRing_ = true, hideSelection_ = true, acceptTabs_ = false;
  std::string format_, mask_;
};

}  // namespace platform
