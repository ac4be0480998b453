#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <map>

namespace platform {
namespace {

std::map<std::string, QString>& Aliases() {
  static std::map<std::string, QString> aliases{{"Arial", QStringLiteral("Liberation Sans")}};
  return aliases;
}

}  // namespace

bool RegisterFontFile(const QString& path, const std::string& alias) {
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return false;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return false;
  Aliases()[alias] = families.front();
  return true;
}

QFont FontFor(const std::string& family, double pixelSize, bool bold, bool italic, bool underline) {
  QFont font = QApplication::font();
  if (family != "System" && !family.empty()) {
    auto it = Aliases().find(family);
    font.setFamily(it != Aliases().end() ? it->second : QString::fromStdString(family));
  }
  if (pixelSize > 0) font.setPixelSize(static_cast<int>(pixelSize + 0.5));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace platform
