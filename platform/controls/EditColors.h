#pragma once
// The text colour and back colour of the text boxes (TextField, TextArea),
// shown through the palette of the Qt edit widget that the box names with
// ShowColorsIn().

#include <QPalette>
#include <QWidget>
#include <string>

#include "platform/controls/ShapePainting.h"
#include "platform/drawing/Color.h"
#include "platform/windows/PropertyStream.h"

namespace platform {

class EditColors {
 public:
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color c) {
    textColor_ = c;
    Apply();
  }
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c) {
    backColor_ = c;
    Apply();
  }

 protected:
  EditColors() = default;
  ~EditColors() = default;

  void ShowColorsIn(QWidget* edit) {
    edit_ = edit;
    Apply();
  }

  // Applies a TextColor or BackColor entry; false for any other.
  bool SetColorProperty(const std::string& name, const PropertyValue& value) {
    if (name == "TextColor") {
      SetTextColor(value.AsColor());
    } else if (name == "BackColor") {
      SetBackColor(value.AsColor());
    } else {
      return false;
    }
    return true;
  }

 private:
  void Apply() {
    if (!edit_) return;
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, ToQColor(textColor_));
    palette.setColor(QPalette::Base, ToQColor(backColor_));
    edit_->setPalette(palette);
  }

  QWidget* edit_ = nullptr;
  Color textColor_{0, 0, 0};
  Color backColor_{255, 255, 255};
};

}  // namespace platform
