/*
 * Creates the picture's image and gives a pointer to it to a Graphics and an RGBSurface, so both
 * keep following the same QImage after Resize replaces its contents. Resize builds a fresh RGB32
 * image filled with the context's ClearColor and copies the overlapping top-left block of rows
 * into it.
 */
#include "platform/drawing/Picture.h"

#include <algorithm>

namespace platform {

namespace {

QImage NewImage(int32_t width, int32_t height, Color fill) {
  // A side of 0 or less gives a null image, whose Width and Height read 0.
  if (width <= 0 || height <= 0) return QImage();
  QImage image(width, height, QImage::Format_RGB32);
  if (!image.isNull()) image.fill(QColor(fill.red, fill.green, fill.blue));
  return image;
}

}  // namespace

// image_ is declared before graphics_ and surface_, so it already exists when they take its
// pointer.
Picture::Picture(int32_t width, int32_t height, int32_t depth)
    : depth_(depth),
      image_(std::make_unique<QImage>(NewImage(width, height, Color(255, 255, 255)))),
      graphics_(std::make_unique<::platform::Graphics>(image_.get())),
      surface_(std::make_unique<::platform::RGBSurface>(image_.get())) {}

Picture::Picture(Picture&&) noexcept = default;
Picture& Picture::operator=(Picture&&) noexcept = default;
Picture::~Picture() = default;

void Picture::Resize(int32_t width, int32_t height) {
  if (width == Width() && height == Height()) return;
  QImage resized = NewImage(width, height, graphics_->ClearColor());
  if (!resized.isNull() && !image_->isNull()) {
    const int rows = std::min(resized.height(), image_->height());
    // RGB32 uses 4 bytes a pixel: shrinking from 10 to 6 pixels wide copies 24 bytes a row.
    const int bytes = std::min(resized.width(), image_->width()) * 4;
    // Converting first keeps the copied bytes in the same layout as the new image.
    const QImage old = image_->convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) std::copy_n(old.constScanLine(y), bytes, resized.scanLine(y));
  }
  *image_ = std::move(resized);
}

}  // namespace platform
