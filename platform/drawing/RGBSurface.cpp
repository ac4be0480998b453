/*
 * Reads and writes single pixels of a QImage held by pointer, converting each position with
 * TryInt32 and checking it against the image's current size. Reads take the value straight from
 * the scan line for the 32-bit formats, unpremultiplying where needed, and otherwise fall back to
 * QImage::pixel. Writes first bring the image into a directly writable format, then store the
 * colour as fully opaque.
 */
#include "platform/drawing/RGBSurface.h"

#include "platform/numbers/Conversion.h"

namespace platform {

bool PrepareForDirectAccess(QImage& image) {
  if (image.isNull()) return false;
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      // convertTo works in place; a failed conversion shows up as a null image.
      image.convertTo(QImage::Format_RGB32);
      return !image.isNull();
  }
}

RGBSurface::RGBSurface(QImage* image) : image_(image) {}

int32_t RGBSurface::Width() const { return image_->width(); }

int32_t RGBSurface::Height() const { return image_->height(); }

Color RGBSurface::Pixel(double x, double y) const {
  const auto ix = TryInt32(x);
  const auto iy = TryInt32(y);
  if (!ix || !iy || *ix < 0 || *iy < 0 || *ix >= image_->width() || *iy >= image_->height())
    return Color();
  QRgb value;
  switch (image_->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
      value = reinterpret_cast<const QRgb*>(image_->constScanLine(*iy))[*ix];
      break;
    case QImage::Format_ARGB32_Premultiplied:
      // Premultiplied channels are scaled by alpha; pixels stored opaque come back unchanged.
      value = qUnpremultiply(reinterpret_cast<const QRgb*>(image_->constScanLine(*iy))[*ix]);
      break;
    default:
      value = image_->pixel(*ix, *iy);
      break;
  }
  return Color(static_cast<uint8_t>(qRed(value)), static_cast<uint8_t>(qGreen(value)),
               static_cast<uint8_t>(qBlue(value)));
}

void RGBSurface::SetPixel(double x, double y, Color c) {
  const auto ix = TryInt32(x);
  const auto iy = TryInt32(y);
  if (!ix || !iy || *ix < 0 || *iy < 0 || *ix >= image_->width() || *iy >= image_->height())
    return;
  // Converting only after the bounds check leaves the format alone when a write falls outside.
  if (!PrepareForDirectAccess(*image_)) return;
  // Full alpha makes the value read the same in all three accepted formats, premultiplied
  // included.
  reinterpret_cast<QRgb*>(image_->scanLine(*iy))[*ix] = 0xFF000000u | c.Hex();
}

}  // namespace platform
