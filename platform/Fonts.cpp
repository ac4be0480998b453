/*
 * Two process-wide tables keyed by design font name: one maps it to a real family, one to a width
 * percentage. RegisterFontFile and SetFontStretch fill them, and FontFor reads both on top of the
 * application's default font.
 */
#include "platform/Fonts.h"

#include <QApplication>
#include <algorithm>
#include <QFontDatabase>
#include <map>

namespace platform {
namespace {

std::map<std::string, QString>& Aliases() {
  static std::map<std::string, QString> aliases{{"Arial", QStringLiteral("Liberation Sans")}};
  return aliases;
}

std::map<std::string, int>& Stretches() {
  static std::map<std::string, int> stretches;
  return stretches;
}

}  // namespace

void SetFontStretch(const std::string& alias, int percent) {
  // Out-of-range widths are pinned, e.g. 0 becomes 1 and 5000 becomes 4000.
  Stretches()[alias] = std::clamp(percent, 1, 4000);
}

bool RegisterFontFile(const QString& path, const std::string& alias) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return false;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return false;
  // Takes the file's first family. Registering the same alias again replaces its earlier family.
  Aliases()[alias] = families.front();
  return true;
}

QFont FontFor(const std::string& family, double pixelSize, bool bold, bool italic, bool underline) {
  QFont font = QApplication::font();
  if (family != "System" && !family.empty()) {
    auto it = Aliases().find(family);
    font.setFamily(it != Aliases().end() ? it->second : QString::fromStdString(family));
  }
  // Sizes that are not a sensible positive number keep the default size.
  if (pixelSize > 0 && pixelSize < 4096) font.setPixelSize(static_cast<int>(pixelSize + 0.5));
  // Looked up by the design name, not the resolved family, so "Arial" stretches only if "Arial"
  // was given a width.
  if (auto it = Stretches().find(family); it != Stretches().end()) font.setStretch(it->second);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // Every font from here is drawn without antialiasing.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace platform
