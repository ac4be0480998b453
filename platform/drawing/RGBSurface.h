#pragma once
// Direct pixel access to an image: read and write single pixels as Colors.
//
// Positions are reals converted by the program's checked conversion
// (truncation toward zero). A position that is not finite, lies beyond the
// 32-bit range or falls outside the image is never written; reading it gives
// black.

#include <QImage>
#include <cstdint>

#include "platform/drawing/Color.h"

namespace platform {

// Makes sure `image` is in one of the 32-bit formats whose pixels are written
// directly as 0xFFRRGGBB (RGB32, ARGB32, premultiplied ARGB32), converting it
// in place when it is not. Returns false for a null image.
bool PrepareForDirectAccess(QImage& image);

class RGBSurface {
 public:
  // A surface over `image`, which must outlive it. The image may be resized
  // or replaced later; every access looks at its current size.
  explicit RGBSurface(QImage* image);

  RGBSurface(const RGBSurface&) = delete;
  RGBSurface& operator=(const RGBSurface&) = delete;

  int32_t Width() const;
  int32_t Height() const;

  // The colour at (x, y); black outside the image.
  Color Pixel(double x, double y) const;
  // Sets the pixel at (x, y); outside the image nothing happens.
  void SetPixel(double x, double y, Color c);

 private:
  QImage* image_;
};

}  // namespace platform
