#include "instruments/OptionKey.h"

#include <QGuiApplication>

namespace instruments {

namespace {

std::optional<bool>& Fixed() {
  static std::optional<bool> fixed;
  return fixed;
}

}  // namespace

bool OptionKeyDown() {
  if (Fixed()) return *Fixed();
  // The modifiers as the program's own key and mouse events left them: asking
  // the window system instead would cost a round trip on every frame.
  return QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
}

void SetOptionKeyForTesting(std::optional<bool> down) { Fixed() = down; }

}  // namespace instruments
