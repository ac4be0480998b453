/*
 * Draws a label's text itself in paintEvent. SetProperty tries RectControl, text style and data
 * binding before the label's own entries. DrawnFont caches the fitted font, so repeated paints
 * skip FontForBox while text, width and font stay the same.
 */
#include "platform/controls/Label.h"

#include <QPainter>

#include "platform/controls/ShapePainting.h"
#include "platform/drawing/Fonts.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

Label::Label(QWidget* parent) : RectControl(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Label::SetText(const std::string& text) {
  // Equal text skips the repaint.
  if (text == text_) return;
  text_ = text;
  update();
}

void Label::SetTextColor(Color c) {
  textColor_ = c;
  update();
}

void Label::SetTextAlign(int32_t a) {
  align_ = a;
  update();
}

bool Label::SetProperty(const std::string& name, const PropertyValue& value) {
  if (RectControl::SetProperty(name, value) || SetTextStyleProperty(name, value) ||
      SetDataBindingProperty(name, value))
    return true;
  if (name == "Text") {
    SetText(value.AsString());
  } else if (name == "TextAlign") {
    SetTextAlign(value.AsInt());
  } else if (name == "TextColor") {
    SetTextColor(value.AsColor());
  } else if (name == "Multiline") {
    multiline_ = value.AsBool();
  } else if (name == "Selectable") {
    selectable_ = value.AsBool();
  } else if (name == "Transparent") {
    transparent_ = value.AsBool();
  } else {
    return false;
  }
  // Each of the label's own properties ends in one repaint here.
  update();
  return true;
}

QFont Label::DrawnFont() const {
  const QFont font = Font();
  // Wrapped text keeps the control's font: wrapping deals with the width instead.
  if (multiline_) return font;
  const QString text = PlainLines(text_);
  // The cache key is the plain text, the width and the base font; a change in any one refits.
  // fittedWidth_ starts at -1, so the first call always fits.
  if (text == fittedText_ && width() == fittedWidth_ && font == fittedFrom_) return fitted_;
  fitted_ = FontForBox(font, TextFont(), text, width());
  fittedText_ = text;
  fittedFrom_ = font;
  fittedWidth_ = width();
  return fitted_;
}

void Label::paintEvent(QPaintEvent*) {
  // The panel is one composited surface: a label draws only its text, over
  // whatever lies beneath it (a lamp's fill, the backdrop).
  QPainter p(this);
  // The font decides whether its text is smoothed (FontFor).
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(DrawnFont());
  p.setPen(ToQColor(textColor_));
  const QString text = PlainLines(text_);
  int flags = Qt::AlignTop;
  // Any align value other than 1 or 2 draws left-aligned.
  flags |= align_ == 1 ? Qt::AlignHCenter : align_ == 2 ? Qt::AlignRight : Qt::AlignLeft;
  if (multiline_) flags |= Qt::TextWordWrap;
  p.drawText(rect(), flags, text);
}

}  // namespace platform
