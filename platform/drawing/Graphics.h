#pragma once
// A drawing context over an image, with exact, deterministic pixel rules and
// no antialiasing (text is drawn unsmoothed too).
//
// Positions and sizes are reals converted by the program's checked conversion
// (truncation toward zero); when any of a shape's numbers is not finite or
// lies beyond the 32-bit range, the shape is not drawn at all. Everything is
// clipped to the image, so shapes may lie partly or wholly outside it.
//
// Pixel rules:
// - The pen is a rectangle PenWidth x PenHeight (1 x 1 to start with) that
//   hangs to the right of and below the point it is placed on. A pen with a
//   side of 0 draws nothing.
// - DrawLine(x1, y1, x2, y2) places the pen on every point of the digital
//   line from the first end to the second, both ends included; equal ends
//   give one dot of the pen's size. A line covers the same pixels whichever
//   end comes first.
// - FillRect(x, y, w, h) covers exactly the w x h pixels from (x, y). A
//   width or height of 0 or less draws nothing, for every shape.
// - FillOval covers the pixels of the box whose centres lie inside the
//   ellipse inscribed in the box; FillRoundRect does the same with the corner
//   ellipse of size ovalWidth x ovalHeight.
// - DrawRect, DrawOval and DrawRoundRect draw the shape's edge inside the
//   filled shape: the pixels of the filled shape that have a pixel outside it
//   within PenWidth to the left or right or within PenHeight above or below.
//   With the 1 x 1 pen, DrawRect(x, y, w, h) is the 1-pixel outline with its
//   right column at x + w - 1 and its bottom row at y + h - 1.
// - DrawPolygon(p) and FillPolygon(p) take the class library's array form:
//   element 0 is not used, then x1, y1, x2, y2 and so on (an odd element
//   left over is ignored). DrawPolygon draws the lines from vertex to vertex
//   and from the last back to the first, with the pen. FillPolygon covers the
//   pixels whose centres lie inside the polygon by the even-odd rule (a
//   centre exactly on an edge counts as lying right of it), so the middle of
//   a self-crossing star stays empty and a polygon with the corners of a
//   rectangle covers exactly what FillRect covers.
// - DrawString(text, x, y) draws the text with its baseline starting at
//   (x, y); CR, LF or CR LF start a new line one line spacing lower.
// - ClearRect and Clear fill with ClearColor (white unless changed).
//
// Settings (colour, pen, text, renderer choice) stay until changed.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

class QFontMetricsF;
class QPainter;

#include "platform/drawing/Color.h"
#include "platform/drawing/RGBSurface.h"

namespace platform {

class Picture;

class Graphics {
 public:
  // The largest pen side; larger settings are reduced to it.
  static constexpr int32_t kMaxPen = 65536;

  // A context over `image`, which must outlive it. The image may be resized
  // or replaced later; every operation looks at its current size. An image
  // that is not in a 32-bit format is converted to RGB32 when first drawn on.
  explicit Graphics(QImage* image);

  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  int32_t Width() const;
  int32_t Height() const;

  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c) { foreColor_ = c; }
  // Pen sides are kept between 0 and kMaxPen.
  int32_t PenWidth() const { return penWidth_; }
  void SetPenWidth(int32_t w);
  int32_t PenHeight() const { return penHeight_; }
  void SetPenHeight(int32_t h);
  // Kept for the program's sake; both renderers draw by the rules above.
  bool UseOldRenderer() const { return useOldRenderer_; }
  void SetUseOldRenderer(bool on) { useOldRenderer_ = on; }
  // While hidden, every drawing call sets its colours and pens as usual but
  // leaves the pixels alone: a caller that knows a later call wipes the whole
  // picture runs the calls before it this way (the visualizer does).
  bool Hidden() const { return hidden_; }
  void SetHidden(bool on) { hidden_ = on; }
  // The colour that ClearRect and Clear fill with.
  Color ClearColor() const { return clearColor_; }
  void SetClearColor(Color c) { clearColor_ = c; }

  // Text settings: a font name ("System", "Arial", "Digital" ...), a pixel
  // size (0 or anything not positive and finite: the default size) and style.
  const std::string& TextFont() const { return textFont_; }
  void SetTextFont(const std::string& name);
  double TextSize() const { return textSize_; }
  void SetTextSize(double size);
  bool Bold() const { return bold_; }
  void SetBold(bool on);
  bool Italic() const { return italic_; }
  void SetItalic(bool on);
  bool Underline() const { return underline_; }
  void SetUnderline(bool on);

  void DrawLine(double x1, double y1, double x2, double y2);
  void DrawRect(double x, double y, double width, double height);
  void FillRect(double x, double y, double width, double height);
  void DrawOval(double x, double y, double width, double height);
  void FillOval(double x, double y, double width, double height);
  void DrawRoundRect(double x, double y, double width, double height, double ovalWidth,
                     double ovalHeight);
  void FillRoundRect(double x, double y, double width, double height, double ovalWidth,
                     double ovalHeight);
  void DrawPolygon(std::span<const int32_t> points);
  void FillPolygon(std::span<const int32_t> points);

  void DrawString(const std::string& text, double x, double y);
  // The advance width of the widest line of `text` in the current font.
  double StringWidth(const std::string& text) const;
  // The height of `text`'s lines in the current font: lines x line spacing.
  double StringHeight(const std::string& text) const;
  // The current font's line spacing.
  double TextHeight() const;
  // The pixels that DrawString(text, x, y) may set, as a rectangle around
  // (x, y) on the first line's baseline; the first line only.
  QRectF TextInk(const std::string& text, double x, double y) const;

  // Copies the picture's pixels with its top-left corner at (x, y).
  void DrawPicture(const Picture& picture, double x, double y);

  void ClearRect(double x, double y, double width, double height);
  void Clear();

  Color Pixel(double x, double y) const { return surface_.Pixel(x, y); }
  void SetPixel(double x, double y, Color c) { surface_.SetPixel(x, y, c); }

  // The image drawn on.
  QImage* Image() const { return image_; }

 private:
  // A line of text as a picture: its pixels, where they stand from the
  // line's start on the baseline, the text's ink there, and whether every
  // pixel is either fully set or not at all.
  struct TextSprite {
    QImage image;
    QPoint offset;
    QRectF ink;
    bool solid = false;
  };

  const QFont& Font() const;
  void PrepareTextPainter(QPainter& painter) const;
  // Whether a drawing call may write pixels now (not hidden, and the image
  // in a format written directly).
  bool Writable();
  const TextSprite& SpriteFor(const QString& line) const;
  // Sets the image's pixels where the solid picture's are set.
  void CopyInk(const QImage& sprite, QPoint at);
  // The cache keys of the current font, and of a line in it and the
  // current colour.
  const std::string& FontKey() const;
  std::string LineKey(const QString& line) const;
  void FillBox(double x, double y, double width, double height, Color c);

  QImage* image_;
  RGBSurface surface_;
  Color foreColor_;
  Color clearColor_{255, 255, 255};
  int32_t penWidth_ = 1;
  int32_t penHeight_ = 1;
  bool useOldRenderer_ = false;
  bool hidden_ = false;
  std::string textFont_ = "System";
  double textSize_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  mutable std::optional<QFont> font_;
  mutable std::string fontKey_;  // empty until FontKey() makes it
  // Lines drawn lately, by font, colour and text.
  mutable std::unordered_map<std::string, TextSprite> sprites_;
  // Widths measured lately, by font and text.
  mutable std::unordered_map<std::string, double> widths_;
};

}  // namespace platform
