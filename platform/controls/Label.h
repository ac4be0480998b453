#pragma once
// A static text: read-outs and the captions that lie over keys and lamps.
// Labels never take the mouse, so a click on a caption reaches the key under
// it. A CR in the text is a line break.

#include "platform/controls/Control.h"
#include "platform/controls/TextStyled.h"
#include "platform/drawing/Color.h"

namespace platform {

class Label : public RectControl, public TextStyled {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent);
  std::string_view ClassName() const override { return "Label"; }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c);
  // 0 left, 1 centred, 2 right.
  int32_t TextAlign() const { return align_; }
  void SetTextAlign(int32_t a);
  bool Multiline() const { return multiline_; }
  bool Transparent() const { return transparent_; }
  // The font the text is drawn in: the control's font, narrowed where a line
  // in a fitted face would reach past the label (FontForBox); text that wraps
  // keeps the control's font.
  QFont DrawnFont() const;

  bool SetProperty(const std::string& name, const PropertyValue& value) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void TextStyleChanged() override { update(); }

 private:
  std::string text_;
  Color textColor_;
  int32_t align_ = 0;
  bool multiline_ = false, selectable_ = false, transparent_ = false;
  // The last text fitted, the font and width it was fitted for, and the result.
  mutable QString fittedText_;
  mutable QFont fittedFrom_, fitted_;
  mutable int fittedWidth_ = -1;
};

}  // namespace platform
