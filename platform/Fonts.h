#pragma once
// Font names of the design data mapped onto real fonts: "Digital" is the
// seven-segment face loaded from the application's resources, "Arial" is
// Liberation Sans and "System" is the application's default font. Sizes are
// pixel sizes; 0 means the default size.

#include <QFont>
#include <QString>
#include <string>

namespace platform {

// Registers the font file with Qt under its own family and makes it answer to
// `alias`. Returns false when the file is missing or unreadable.
bool RegisterFontFile(const QString& path, const std::string& alias);

// Draws every text of the font `alias` at `percent` of its natural width
// (100: as designed).
void SetFontStretch(const std::string& alias, int percent);

// The QFont for a design font name, pixel size and style.
QFont FontFor(const std::string& family, double pixelSize, bool bold = false, bool italic = false,
              bool underline = false);

}  // namespace platform
