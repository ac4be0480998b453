#include "tools/EffectPictures.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "effects/EffectContext.h"
#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"
#include "instruments/MeteringLevels.h"
#include "instruments/VisualizerDispatch.h"
#include "platform/Color.h"
#include "platform/Graphics.h"
#include "platform/MemoryBlock.h"
#include "platform/Picture.h"
#include "platform/Random.h"
#include "tools/MusicScript.h"

namespace {

constexpr int kWidth = 334;
constexpr int kHeight = 230;
// Frames painted before the one that is kept.
constexpr int kWarmUpFrames = 5;

// The picture and the effect state, fresh and seeded the same for every effect.
struct Scene {
  Scene() : picture(kWidth, kHeight), randy(5.0), starX(101), starY(101) {
    platform::SeedRnd(5);
    for (int k = 0; k <= 100; ++k) {
      starX[k] = randy.InRange(0, kWidth - 1);
      starY[k] = randy.InRange(0, kHeight - 1);
    }
  }
  effects::EffectContext Context() {
    return effects::EffectContext{picture.Graphics(), picture.RGBSurface(), randy, master,
                                  last,               lastPeek,             lastx, lasty,
                                  starX,              starY,                kWidth, kHeight};
  }
  void Clear() {
    picture.Graphics().SetForeColor(platform::RGB(0, 0, 0));
    picture.Graphics().FillRect(0, 0, kWidth, kHeight);
  }

  platform::Picture picture;
  platform::Random randy;
  platform::Color master = platform::RGB(170, 200, 255), last = platform::RGB(255, 255, 255);
  double lastPeek = 0, lastx = 1, lasty = 1;
  std::vector<int32_t> starX, starY;
};

QImage PaintTableEffect(const effects::EffectEntry& entry) {
  Scene scene;
  auto fx = scene.Context();
  platform::MemoryBlock block(8 + 4 * 60);
  int32_t channel = 0, band = 0, nCounter = 0;
  double freqValue = 0;
  std::string name;
  for (int k = 0; k <= kWarmUpFrames; ++k) {
    music_script::Fill(block, k);
    scene.Clear();
    instruments::RunVisualizerPasses(instruments::MeteringLevels(&block), true, entry.number,
                                     effects::EffectTable(), fx,
                                     {channel, band, nCounter, freqValue, scene.lastPeek, name});
  }
  return scene.picture.Image().copy();
}

QImage PaintUnlistedEffect(const effects::UnlistedEffect& effect) {
  Scene scene;
  auto fx = scene.Context();
  platform::MemoryBlock block(8 + 4 * 60);
  for (int k = 0; k <= kWarmUpFrames; ++k) {
    music_script::Fill(block, k);
    scene.Clear();
    for (int32_t channel = 0; channel < 2; ++channel) {
      for (int32_t band = 0; band < 30; ++band) {
        scene.lastPeek = 0;
        effects::RunUnlistedEffect(effect, fx, block.SingleValue(8 + 4 * (channel * 30 + band)),
                                   band, channel == 0 ? "left" : "right");
      }
    }
  }
  return scene.picture.Image().copy();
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
    const int x = kGap + static_cast<int>(i % kColumns) * (kTileW + kGap);
    const int y = kGap + static_cast<int>(i / kColumns) * (kTileH + kCaption + kGap);
    p.drawImage(x, y,
                tiles[i].image.scaled(kTileW, kTileH, Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation));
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
  std::printf("wrote %zu effect pictures and the contact sheet to %s\n", tiles.size(),
              qPrintable(out.absolutePath()));
  return ok;
}
