#pragma once
// The font settings of every control that shows text: the design font name
// ("System", "Arial", "Digital"), its pixel size (0: the default size), the
// text unit and the three styles. A control mixes this in and is told through
// TextStyleChanged() when any of them changes.

#include <QFont>
#include <cstdint>
#include <string>

#include "platform/Fonts.h"
#include "platform/PropertyStream.h"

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

  virtual void TextStyleChanged() {}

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
};

}  // namespace platform
