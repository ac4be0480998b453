#include "platform/drawing/Fonts.h"

#include <QApplication>
#include <algorithm>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <map>

namespace platform {
namespace {

std::map<std::string, QString>& Aliases() {
  // The system face of the design was a narrow one: its captions were laid
  // out to fit the keys and lamps at their sizes.
  static std::map<std::string, QString> aliases{{"Arial", QStringLiteral("Liberation Sans")},
                                                {"System", QStringLiteral("Liberation Sans Narrow")}};
  return aliases;
}

std::map<std::string, FaceFit>& Fits() {
  static std::map<std::string, FaceFit> fits;
  return fits;
}

// The pixel size a fitted face is drawn at for an asked size.
int FittedPixelSize(double asked, const FaceFit& fit) {
  const int full = static_cast<int>(asked + 0.5);
  const int scaled = static_cast<int>(asked * fit.sizePercent / 100.0 + 0.5);
  return std::max({scaled, std::min(fit.minPixels, full), 1});
}

// Whether each line's advance and every pixel its glyphs cover, drawn from
// the box's left edge, lie within `width`.
bool LinesFit(const QFont& font, const QString& text, int width) {
  const QFontMetricsF metrics(font);
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRectF ink = metrics.boundingRect(line);
    if (metrics.horizontalAdvance(line) > width || ink.left() < 0 || ink.right() > width) return false;
  }
  return true;
}

// The narrowest a line is drawn, as a share of the face's natural width.
constexpr int kNarrowestStretch = 50;

}  // namespace

void SetFaceFit(const std::string& alias, FaceFit fit) {
  fit.sizePercent = std::clamp(fit.sizePercent, 1, 400);
  fit.minPixels = std::clamp(fit.minPixels, 0, 4096);
  fit.stretchPercent = std::clamp(fit.stretchPercent, 1, 4000);
  Fits()[alias] = fit;
}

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
  const std::string name = family.empty() ? "System" : family;
  auto alias = Aliases().find(name);
  font.setFamily(alias != Aliases().end() ? alias->second : QString::fromStdString(name));
  const auto fit = Fits().find(name);
  // Sizes that are not a sensible positive number keep the default size.
  if (pixelSize > 0 && pixelSize < 4096)
    font.setPixelSize(fit != Fits().end() ? FittedPixelSize(pixelSize, fit->second)
                                          : static_cast<int>(pixelSize + 0.5));
  // A stretch other than the face's own is drawn by scaling its glyphs; a
  // fit at 100 % leaves the face as it is (a narrow face stays narrow).
  if (fit != Fits().end() && fit->second.stretchPercent != 100)
    font.setStretch(fit->second.stretchPercent);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // Text is drawn without antialiasing, except in a fitted face that asks
  // for it: a segment face drawn smaller than its design keeps its thin
  // diagonal segments only when their edges are smoothed.
  const bool smooth = fit != Fits().end() && fit->second.antialiased;
  font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
  return font;
}

QFont FontForBox(const QFont& font, const std::string& family, const QString& text, int width) {
  const auto fit = Fits().find(family.empty() ? "System" : family);
  if (fit == Fits().end() || text.isEmpty() || width <= 0 || LinesFit(font, text, width)) return font;
  QFont narrowed = font;
  for (int stretch = fit->second.stretchPercent - 1; stretch >= kNarrowestStretch; --stretch) {
    narrowed.setStretch(stretch);
    if (LinesFit(narrowed, text, width)) break;
  }
  return narrowed;
}

}  // namespace platform
