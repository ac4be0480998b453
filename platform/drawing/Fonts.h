#pragma once
// Font names of the design data mapped onto real fonts: "Digital" is the
// segment face loaded from the application's resources, "Arial" is
// Liberation Sans and "System" is Liberation Sans Narrow. Sizes are pixel
// sizes; 0 means the default size. A face that stands in for a design font
// with other proportions can be fitted: drawn at a share of the asked size
// and narrowed, so that its text fills the box the design gave that text.

#include <QFont>
#include <QString>
#include <string>

namespace platform {

// Registers the font file with Qt under its own family and makes it answer to
// `alias`. Returns false when the file is missing or unreadable.
bool RegisterFontFile(const QString& path, const std::string& alias);

// How the face of a font name is fitted to the design's text boxes: its
// pixel size is `sizePercent` of the asked size, rounded, but not below
// `minPixels` (nor above the asked size), its glyphs are drawn at
// `stretchPercent` of their natural width, and with smoothed edges when
// `antialiased` (all other text is drawn without antialiasing).
struct FaceFit {
  int sizePercent = 100;
  int minPixels = 0;
  int stretchPercent = 100;
  bool antialiased = false;
};
void SetFaceFit(const std::string& alias, FaceFit fit);

// The QFont for a design font name, pixel size and style.
QFont FontFor(const std::string& family, double pixelSize, bool bold = false, bool italic = false,
              bool underline = false);

// `font` (made by FontFor for `family`) for text drawn in a box `width`
// pixels wide, its lines broken at "\n" only. A fitted face's proportions
// only approach those of the face the box was made for, so text with a line
// that would reach past its box is drawn with its glyphs narrowed just enough
// to keep every line inside it; text that fits, and any face that is not
// fitted, keeps the font as it is.
QFont FontForBox(const QFont& font, const std::string& family, const QString& text, int width);

}  // namespace platform
