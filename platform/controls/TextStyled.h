#pragma once
// The font settings of every control that shows text: the design font name
// ("System", "Arial", "Digital"), its pixel size (0: the default size), the
// text unit and the three styles. A control mixes this in and is told through
// TextStyleChanged() when any of them changes; a control that shows its text
// through a Qt widget names it with ShowTextIn(), and the widget then takes
// the font. The mix-in also keeps the DataSource and DataField entries of the
// controls whose streams have them (nothing binds to them).

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

#include "platform/drawing/Fonts.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

class TextStyled {
 public:
  virtual ~TextStyled() = default;

  const std::string& TextFont() const { return font_; }
  void SetTextFont(const std::string& font) { Change(font_, font); }
  // Pixel size; 0 is the default size.
  double TextSize() const { return textSize_; }
  void SetTextSize(double size) { Change(textSize_, size); }
  int32_t TextUnit() const { return textUnit_; }
  void SetTextUnit(int32_t unit) { textUnit_ = unit; }
  bool Bold() const { return bold_; }
  void SetBold(bool on) { Change(bold_, on); }
  bool Italic() const { return italic_; }
  void SetItalic(bool on) { Change(italic_, on); }
  bool Underline() const { return underline_; }
  void SetUnderline(bool on) { Change(underline_, on); }

  // The Qt font for the settings.
  QFont Font() const { return FontFor(font_, textSize_, bold_, italic_, underline_); }

 protected:
  explicit TextStyled(std::string defaultFont = "System") : font_(std::move(defaultFont)) {}

  // Applies a TextFont, Bold, Italic or Underline entry; false for any other.
  bool SetTextStyleProperty(const std::string& name, const PropertyValue& value) {
    if (name == "TextFont") {
      SetTextFont(value.AsString());
    } else if (name == "Bold") {
      SetBold(value.AsBool());
    } else if (name == "Italic") {
      SetItalic(value.AsBool());
    } else if (name == "Underline") {
      SetUnderline(value.AsBool());
    } else {
      return false;
    }
    return true;
  }

  // Keeps a DataSource or DataField entry; false for any other.
  bool SetDataBindingProperty(const std::string& name, const PropertyValue& value) {
    if (name == "DataSource") {
      dataSource_ = value.AsString();
    } else if (name == "DataField") {
      dataField_ = value.AsString();
    } else {
      return false;
    }
    return true;
  }

  // The widget that shows the control's text takes the font, now and after
  // every change.
  void ShowTextIn(QWidget* widget) {
    textWidget_ = widget;
    TextStyleChanged();
  }

  virtual void TextStyleChanged() {
    if (textWidget_) textWidget_->setFont(Font());
  }

 private:
  template <class T>
  void Change(T& field, const T& value) {
    field = value;
    TextStyleChanged();
  }

  std::string font_;
  double textSize_ = 0;
  int32_t textUnit_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  std::string dataSource_, dataField_;
  QWidget* textWidget_ = nullptr;
};

// A text as Qt shows it: a CR LF or a lone CR is a line break ("\n").
inline QString PlainLines(const std::string& text) {
  QString lines = QString::fromStdString(text);
  lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

// The horizontal alignment of an Alignment entry of the text boxes: 2
// centred, 3 right, anything else (0 the default, 1) left.
inline Qt::Alignment HorizontalAlignment(int32_t alignment) {
  if (alignment == 2) return Qt::AlignHCenter;
  if (alignment == 3) return Qt::AlignRight;
  return Qt::AlignLeft;
}

}  // namespace platform
