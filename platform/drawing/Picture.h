#pragma once
// An off-screen image with its own drawing context and pixel surface.
//
// The picture owns its image, its Graphics and its RGBSurface; the two stay
// the same objects for the picture's whole life (moves included), so their
// settings (colour, pen, font) persist between uses. A picture also serves as
// the retained image of a canvas: what is drawn on it lasts until drawn over.

#include <QImage>
#include <cstdint>
#include <memory>

#include "platform/drawing/Graphics.h"
#include "platform/drawing/RGBSurface.h"

namespace platform {

class Picture {
 public:
  // A white picture of the given size; a side of 0 or less gives an empty
  // picture (nothing can be drawn on it). Every depth is stored as 32 bits.
  Picture(int32_t width, int32_t height, int32_t depth = 32);

  Picture(Picture&&) noexcept;
  Picture& operator=(Picture&&) noexcept;
  ~Picture();

  int32_t Width() const { return image_->width(); }
  int32_t Height() const { return image_->height(); }
  int32_t Depth() const { return depth_; }

  ::platform::Graphics& Graphics() { return *graphics_; }
  ::platform::RGBSurface& RGBSurface() { return *surface_; }

  const QImage& Image() const { return *image_; }
  QImage& Image() { return *image_; }

  // Changes the size, keeping the pixels that still fit at their places; the
  // new area takes the drawing context's ClearColor.
  void Resize(int32_t width, int32_t height);

 private:
  int32_t depth_;
  std::unique_ptr<QImage> image_;
  std::unique_ptr<::platform::Graphics> graphics_;
  std::unique_ptr<::platform::RGBSurface> surface_;
};

}  // namespace platform
