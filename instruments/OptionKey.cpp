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
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

void SetOptionKeyForTesting(std::optional<bool> down) { Fixed() = down; }

}  // namespace instruments
