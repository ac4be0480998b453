/*
 * Renders each visualizer effect to a PNG and assembles them all into one contact sheet. Each
 * effect is painted on a fresh EffectStage seeded with 5.0, so repeated runs yield the same
 * pictures. Table entries come first, then unlisted effects, and every picture also becomes a
 * captioned tile on the sheet.
 */
#include "tools/EffectPictures.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"
#include "platform/core/MemoryBlock.h"
#include "tools/EffectStage.h"
#include "tools/MusicScript.h"

namespace {

constexpr int kWidth = effect_stage::EffectStage::kWidth;
constexpr int kHeight = effect_stage::EffectStage::kHeight;
// Frames painted before the one that is kept.
constexpr int kWarmUpFrames = 5;

QImage PaintTableEffect(const effects::EffectEntry& entry) {
  effect_stage::EffectStage stage(5.0);
  platform::MemoryBlock block(8 + 4 * 60);
  // k runs from 0 to kWarmUpFrames, six paints with the block refilled for frame k each time; only
  // the last paint is kept.
  for (int k = 0; k <= kWarmUpFrames; ++k) {
    music_script::Fill(block, k);
    stage.PaintTableEffect(entry.number, block);
  }
  // copy() detaches the image from the stage's picture, which dies on return.
  return stage.Picture().Image().copy();
}

QImage PaintUnlistedEffect(const effects::UnlistedEffect& effect) {
  effect_stage::EffectStage stage(5.0);
  platform::MemoryBlock block(8 + 4 * 60);
  for (int k = 0; k <= kWarmUpFrames; ++k) {
    music_script::Fill(block, k);
    stage.PaintUnlistedEffect(effect, block);
  }
  return stage.Picture().Image().copy();
}

bool Save(const QImage& image, const QString& path) {
  const bool ok = image.save(path);
  if (!ok) std::printf("could not write %s\n", qPrintable(path));
  return ok;
}

struct Tile {
  QImage image;
  QString caption;
};

// The contact sheet: half-size tiles, ten to a row, each with its caption.
QImage ContactSheet(const std::vector<Tile>& tiles) {
  constexpr int kColumns = 10, kTileW = kWidth / 2, kTileH = kHeight / 2, kCaption = 16,
                kGap = 4;
  // Rows round up: 23 tiles give (23 + 9) / 10 = 3 rows, and the sheet is 10 * (167 + 4) + 4 =
  // 1714 by 3 * (115 + 16 + 4) + 4 = 409 pixels.
  const int rows = (static_cast<int>(tiles.size()) + kColumns - 1) / kColumns;
  QImage sheet(kColumns * (kTileW + kGap) + kGap, rows * (kTileH + kCaption + kGap) + kGap,
               QImage::Format_RGB32);
  sheet.fill(QColor(40, 40, 40));
  QPainter p(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  p.setFont(font);
  p.setPen(Qt::white);
  for (size_t i = 0; i < tiles.size(); ++i) {
    // Tile 12 lands in column 2, row 1: x = 4 + 2 * 171 = 346, y = 4 + 135 = 139.
    const int x = kGap + static_cast<int>(i % kColumns) * (kTileW + kGap);
    const int y = kGap + static_cast<int>(i / kColumns) * (kTileH + kCaption + kGap);
    p.drawImage(x, y,
                tiles[i].image.scaled(kTileW, kTileH, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation));
    // The caption sits in the strip below its tile, cut with an ellipsis to the tile's width.
    p.drawText(QRect(x, y + kTileH, kTileW, kCaption), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(tiles[i].caption, Qt::ElideRight, kTileW));
  }
  return sheet;
}

}  // namespace

bool WriteEffectPictures(const QString& folder) {
  const QDir out(folder);
  bool ok = true;
  std::vector<Tile> tiles;
  for (const effects::EffectEntry& entry : effects::EffectTable()) {
    QImage image = PaintTableEffect(entry);
    // Save comes first in the && so every picture is still written after a failure.
    ok = Save(image, out.filePath(QString::asprintf("effect-%03d.png", entry.number))) && ok;
    tiles.push_back({std::move(image),
                     QString::asprintf("%d ", entry.number) +
                         QString::fromUtf8(entry.name.data(), static_cast<int>(entry.name.size()))});
  }
  for (const effects::UnlistedEffect& effect : effects::AllUnlistedEffects()) {
    const QString name =
        QString::fromUtf8(effect.function.data(), static_cast<int>(effect.function.size()));
    QImage image = PaintUnlistedEffect(effect);
    ok = Save(image, out.filePath("unlisted-" + name + ".png")) && ok;
    tiles.push_back({std::move(image), name});
  }
  ok = Save(ContactSheet(tiles), out.filePath("effects.png")) && ok;
  // The count is of tiles, including any whose file failed to save.
  std::printf("wrote %zu effect pictures and the contact sheet to %s\n", tiles.size(),
              qPrintable(out.absolutePath()));
  return ok;
}
