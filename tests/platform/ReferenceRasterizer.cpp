// The reference implementation for GraphicsEquivalenceTest: the rasterizer as
// it was before it was tuned for speed, kept verbatim (only wrapped in a
// class of its own). The optimised platform::Graphics must draw exactly the
// same pixels as this code for every input. Do not "improve" this file: its
// whole worth is that it stays the old, simple algorithm.

#include "ReferenceRasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/drawing/RGBSurface.h"
#include "platform/numbers/Conversion.h"

namespace reference {

using platform::Color;
using platform::PrepareForDirectAccess;
using platform::TryInt32;

namespace {

// Products of two 33-bit numbers and more need 128 bits; GCC and Clang have them.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

uint32_t Opaque(Color c) { return 0xFF000000u | c.Hex(); }

// Integer floor division for a positive divisor.
Int128 FloorDiv(Int128 n, Int128 d) {
  Int128 q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// The pixels of the image being drawn on, with clipped writes. Made afresh
// for every primitive: the image may have been resized, replaced or shared
// (and so copied on write) since the last one.
class Raster {
 public:
  explicit Raster(QImage& image)
      : bits_(image.bits()),
        stride_(image.bytesPerLine()),
        width_(image.width()),
        height_(image.height()) {}

  int64_t Width() const { return width_; }
  int64_t Height() const { return height_; }

  // Fills columns x0 to x1 (both included) of row y.
  void Span(int64_t y, int64_t x0, int64_t x1, uint32_t c) {
    if (y < 0 || y >= height_) return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, width_ - 1);
    if (x0 > x1) return;
    std::fill(Row(y) + x0, Row(y) + x1 + 1, c);
  }

  void Dot(int64_t x, int64_t y, uint32_t c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) Row(y)[x] = c;
  }

  // Fills the box of columns x0..x1 and rows y0..y1, all four included.
  void Box(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t c) {
    y0 = std::max<int64_t>(y0, 0);
    y1 = std::min<int64_t>(y1, height_ - 1);
    for (int64_t y = y0; y <= y1; ++y) Span(y, x0, x1, c);
  }

  uint32_t* Row(int64_t y) { return reinterpret_cast<uint32_t*>(bits_ + y * stride_); }

 private:
  uchar* bits_;
  int64_t stride_;
  int64_t width_;
  int64_t height_;
};

// A whole-number rectangle made from real arguments; nullopt when a number
// has no 32-bit value or the rectangle is empty.
struct Rect {
  int64_t x, y, w, h;
};

std::optional<Rect> ToRect(double x, double y, double w, double h) {
  const auto ix = TryInt32(x), iy = TryInt32(y), iw = TryInt32(w), ih = TryInt32(h);
  if (!ix || !iy || !iw || !ih || *iw <= 0 || *ih <= 0) return std::nullopt;
  return Rect{*ix, *iy, *iw, *ih};
}

// ---------------------------------------------------------------- lines --

// Places a pw x ph pen (top-left corner on the point) on every point of the
// digital line from (x0, y0) to (x1, y1), both ends included. Along the
// longer axis the line takes one point per step; across it, the point
// nearest the ideal line, a tie going to the far end. The ends are put in a
// fixed order first, so both directions cover the same pixels. Only the
// steps whose pen can touch the image are visited, so far-away ends cost
// nothing.
void DrawLinePixels(Raster& r, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t pw,
                    int64_t ph, uint32_t c) {
  if (pw <= 0 || ph <= 0) return;
  const bool xMajor = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
  // Work in (major, minor) coordinates.
  int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  int64_t a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  if (a0 > a1 || (a0 == a1 && b0 > b1)) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const int64_t penMajor = xMajor ? pw : ph;
  const int64_t extentMajor = xMajor ? r.Width() : r.Height();
  const int64_t da = a1 - a0;
  const int64_t db = std::llabs(b1 - b0);
  const int64_t dir = b1 >= b0 ? 1 : -1;

  auto stamp = [&](int64_t a, int64_t b) {
    const int64_t x = xMajor ? a : b, y = xMajor ? b : a;
    if (pw == 1 && ph == 1) {
      r.Dot(x, y, c);
    } else {
      r.Box(x, y, x + pw - 1, y + ph - 1, c);
    }
  };
  if (da == 0) {
    stamp(a0, b0);
    return;
  }

  // Steps i whose pen reaches the image along the major axis ...
  int64_t first = std::max<int64_t>(0, 1 - penMajor - a0);
  int64_t last = std::min<int64_t>(da, extentMajor - 1 - a0);
  // ... and across it, where the offset from b0 must stay within [t, u].
  const int64_t penMinor = xMajor ? ph : pw;
  const int64_t extentMinor = xMajor ? r.Height() : r.Width();
  const int64_t lo = 1 - penMinor, hi = extentMinor - 1;
  const int64_t t = dir > 0 ? lo - b0 : b0 - hi;
  const int64_t u = dir > 0 ? hi - b0 : b0 - lo;
  if (db == 0) {
    if (t > 0 || u < 0) return;
  } else {
    // offset(i) >= t  <=>  2 i db >= 2 da t - da
    // offset(i) <= u  <=>  2 i db <= 2 da (u + 1) - da - 1
    const Int128 twoDb = Int128(2) * db;
    const Int128 from = -FloorDiv(-(Int128(2) * da * t - da), twoDb);
    const Int128 to = FloorDiv(Int128(2) * da * (Int128(u) + 1) - da - 1, twoDb);
    first = std::max<int64_t>(first, static_cast<int64_t>(std::clamp<Int128>(from, 0, da + 1)));
    last = std::min<int64_t>(last, static_cast<int64_t>(std::clamp<Int128>(to, -1, da)));
  }
  if (first > last) return;

  // Minor offset at step i: floor((2 i db + da) / (2 da)), kept as quotient
  // and remainder and stepped by 2 db (never more than one carry per step).
  const int64_t den = 2 * da;
  const Int128 num = Int128(2) * first * db + da;
  int64_t q = static_cast<int64_t>(num / den);
  int64_t rem = static_cast<int64_t>(num % den);
  for (int64_t i = first; i <= last; ++i) {
    stamp(a0 + i, b0 + dir * q);
    rem += 2 * db;
    if (rem >= den) {
      rem -= den;
      ++q;
    }
  }
}

// ------------------------------------------------------ convex shapes --

// One row of a shape: columns left to right, both included.
struct Span {
  int64_t left, right;
};

// Row `row` (0 at the top) of the oval inscribed in a w x h box: the pixels
// whose centres lie inside the ellipse, as columns counted from the box's
// left edge. With dx and dy twice a centre's offsets from the middle, the
// test is dx^2 h^2 + dy^2 w^2 <= w^2 h^2, done in exact integers.
std::optional<Span> OvalRow(int64_t w, int64_t h, int64_t row) {
  if (row < 0 || row >= h) return std::nullopt;
  const int64_t dy = 2 * row + 1 - h;  // |dy| < h
  const UInt128 limit = UInt128(w) * UInt128(w) * (UInt128(h) * UInt128(h) - UInt128(dy * dy));
  auto fits = [&](int64_t k) {
    const UInt128 kh = UInt128(k) * UInt128(h);
    return kh * kh <= limit;
  };
  // dx runs over 1 - w, 3 - w, ... w - 1: the largest fitting k of the same
  // parity as w - 1 gives the row. Start from the floating estimate and
  // settle it exactly.
  int64_t k = static_cast<int64_t>(std::sqrt(static_cast<double>(limit)) / static_cast<double>(h));
  k = std::clamp<int64_t>(k, 0, w - 1);
  while (k > 0 && !fits(k)) --k;
  while (k < w - 1 && fits(k + 1)) ++k;
  if ((w - 1 - k) % 2 != 0) --k;
  if (k < 0) return std::nullopt;
  return Span{(w - 1 - k) / 2, (w - 1 + k) / 2};
}

// Row `row` of a w x h rectangle whose corners are the quarters of an
// ow x oh oval (1 <= ow <= w, 1 <= oh <= h), counted from the box's left.
std::optional<Span> RoundRectRow(int64_t w, int64_t h, int64_t ow, int64_t oh, int64_t row) {
  if (row < 0 || row >= h) return std::nullopt;
  int64_t ovalRow;
  if (2 * row < oh - 1) {
    ovalRow = row;
  } else if (2 * (h - 1 - row) < oh - 1) {
    ovalRow = oh - 1 - (h - 1 - row);
  } else {
    return Span{0, w - 1};
  }
  const auto s = OvalRow(ow, oh, ovalRow);
  if (!s) return std::nullopt;
  return Span{s->left, w - ow + s->right};
}

// A convex shape in a box, given row by row; every row's left end falls and
// then rises from top to bottom and its right end rises and then falls, and
// the rows that have a span are consecutive.
class ConvexShape {
 public:
  virtual ~ConvexShape() = default;
  explicit ConvexShape(const Rect& box) : box_(box) {}

  // The span of image row y, in image columns.
  std::optional<Span> At(int64_t y) const {
    const auto s = RowInBox(y - box_.y);
    if (!s) return std::nullopt;
    return Span{box_.x + s->left, box_.x + s->right};
  }
  int64_t Top() const { return box_.y; }
  int64_t Bottom() const { return box_.y + box_.h - 1; }

 protected:
  virtual std::optional<Span> RowInBox(int64_t row) const = 0;

 private:
  Rect box_;
};

class RectShape : public ConvexShape {
 public:
  explicit RectShape(const Rect& box) : ConvexShape(box), w_(box.w), h_(box.h) {}

 protected:
  std::optional<Span> RowInBox(int64_t row) const override {
    if (row < 0 || row >= h_) return std::nullopt;
    return Span{0, w_ - 1};
  }

 private:
  int64_t w_, h_;
};

class OvalShape : public ConvexShape {
 public:
  explicit OvalShape(const Rect& box) : ConvexShape(box), w_(box.w), h_(box.h) {}

 protected:
  std::optional<Span> RowInBox(int64_t row) const override { return OvalRow(w_, h_, row); }

 private:
  int64_t w_, h_;
};

class RoundRectShape : public ConvexShape {
 public:
  RoundRectShape(const Rect& box, int64_t ow, int64_t oh)
      : ConvexShape(box), w_(box.w), h_(box.h), ow_(ow), oh_(oh) {}

 protected:
  std::optional<Span> RowInBox(int64_t row) const override {
    return RoundRectRow(w_, h_, ow_, oh_, row);
  }

 private:
  int64_t w_, h_, ow_, oh_;
};

void FillShape(Raster& r, const ConvexShape& shape, uint32_t c) {
  const int64_t y0 = std::max<int64_t>(shape.Top(), 0);
  const int64_t y1 = std::min<int64_t>(shape.Bottom(), r.Height() - 1);
  for (int64_t y = y0; y <= y1; ++y) {
    if (const auto s = shape.At(y)) r.Span(y, s->left, s->right, c);
  }
}

// The shape's edge as the pen draws it inside the shape: a pixel of the shape
// belongs to the edge unless the whole cross of pw pixels to either side and
// ph pixels above and below it lies in the shape. Because the ends of the
// rows are monotone on each side of the middle, the cross test needs only the
// rows ph above and ph below.
void FrameShape(Raster& r, const ConvexShape& shape, int64_t pw, int64_t ph, uint32_t c) {
  if (pw <= 0 || ph <= 0) return;
  const int64_t y0 = std::max<int64_t>(shape.Top(), 0);
  const int64_t y1 = std::min<int64_t>(shape.Bottom(), r.Height() - 1);
  for (int64_t y = y0; y <= y1; ++y) {
    const auto s = shape.At(y);
    if (!s) continue;
    std::optional<Span> inner;
    const auto above = shape.At(y - ph);
    const auto below = shape.At(y + ph);
    if (above && below) {
      const Span in{std::max({s->left + pw, above->left, below->left}),
                    std::min({s->right - pw, above->right, below->right})};
      if (in.left <= in.right) inner = in;
    }
    if (!inner) {
      r.Span(y, s->left, s->right, c);
    } else {
      r.Span(y, s->left, inner->left - 1, c);
      r.Span(y, inner->right + 1, s->right, c);
    }
  }
}

// ------------------------------------------------------------- polygons --

struct Vertex {
  int64_t x, y;
};

std::vector<Vertex> Vertices(std::span<const int32_t> points) {
  std::vector<Vertex> v;
  if (points.size() < 3) return v;
  v.reserve((points.size() - 1) / 2);
  for (size_t i = 1; i + 1 < points.size(); i += 2) v.push_back({points[i], points[i + 1]});
  return v;
}

// A polygon edge met by the centre lines of rows `top` to `bottom`. At row y
// it crosses the centre line at xc, and the pixels whose centres lie at xc or
// right of it, from column ceil(xc - 1/2) on, are past the crossing. Written
// as N / den with den = 2 dy, that column is -floor(M / den) for M = -N; M
// falls by 2 dx from row to row, so it is kept as quotient and remainder.
struct Edge {
  int64_t top, bottom;   // first and last row crossed
  int64_t q, rem, den;   // floor(M / den) and M mod den for the current row
  int64_t stepQ, stepR;  // what M's decrease by 2 dx does to them
  int64_t dx;            // its sign tells which way the column moves

  int64_t Column() const { return -q; }
  void Advance() {
    q -= stepQ;
    rem -= stepR;
    if (rem < 0) {
      rem += den;
      --q;
    }
  }
};

std::optional<Edge> MakeEdge(Vertex a, Vertex b, int64_t firstRow) {
  if (a.y == b.y) return std::nullopt;  // a horizontal edge crosses no row centre
  if (a.y > b.y) std::swap(a, b);
  Edge e{};
  e.top = std::max(a.y, firstRow);
  e.bottom = b.y - 1;
  if (e.top > e.bottom) return std::nullopt;
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  e.den = 2 * dy;
  // xc - 1/2 = (2 a.x dy + (2 (y - a.y) + 1) dx - dy) / (2 dy)
  const Int128 n = Int128(2) * a.x * dy + (Int128(2) * (e.top - a.y) + 1) * dx - dy;
  const Int128 m = -n;
  const Int128 q = FloorDiv(m, e.den);
  e.q = static_cast<int64_t>(q);
  e.rem = static_cast<int64_t>(m - q * e.den);
  const Int128 sq = FloorDiv(Int128(2) * dx, e.den);
  e.stepQ = static_cast<int64_t>(sq);
  e.stepR = static_cast<int64_t>(Int128(2) * dx - sq * e.den);
  e.dx = dx;
  return e;
}

void FillPolygonPixels(Raster& r, const std::vector<Vertex>& v, uint32_t c) {
  const int64_t width = r.Width(), height = r.Height();
  if (v.size() < 3 || width <= 0 || height <= 0) return;
  // An edge wholly left of column 0 crosses its rows before the first pixel:
  // it only flips the inside/outside state of those rows, kept as running
  // counts. An edge wholly right of the last column crosses after every pixel
  // and is dropped. Far-reaching polygons cost little that way.
  std::vector<int64_t> leftFlips(static_cast<size_t>(height) + 1, 0);
  std::vector<Edge> pending;
  for (size_t i = 0; i < v.size(); ++i) {
    const Vertex a = v[i], b = v[(i + 1) % v.size()];
    if (std::min(a.x, b.x) >= width) continue;
    const auto e = MakeEdge(a, b, 0);
    if (!e || e->top >= height) continue;
    if (std::max(a.x, b.x) < 0) {
      ++leftFlips[e->top];
      --leftFlips[std::min(e->bottom, height - 1) + 1];
    } else {
      pending.push_back(*e);
    }
  }
  std::sort(pending.begin(), pending.end(),
            [](const Edge& a, const Edge& b) { return a.top > b.top; });  // next one last
  std::vector<Edge> active;
  std::vector<int64_t> cuts;
  int64_t flips = 0;
  for (int64_t y = 0; y < height; ++y) {
    flips += leftFlips[y];
    while (!pending.empty() && pending.back().top == y) {
      active.push_back(pending.back());
      pending.pop_back();
    }
    // A crossing at column 0 or left of it flips the state the row starts
    // in; one at the width or right of it changes no pixel; the rest are
    // sorted and pair up into spans.
    bool startInside = flips % 2 != 0;
    cuts.clear();
    size_t kept = 0;
    for (Edge& e : active) {
      const int64_t k = e.Column();
      if (k <= 0) {
        startInside = !startInside;
        // Moving no further right, it stays a flip for the rest of its rows.
        if (e.dx <= 0 && e.bottom > y) {
          ++leftFlips[y + 1];
          --leftFlips[std::min(e.bottom, height - 1) + 1];
          continue;
        }
      } else if (k < width) {
        cuts.push_back(k);
      } else if (e.dx >= 0) {
        continue;  // moving no further left, it never matters again
      }
      if (e.bottom == y) continue;
      e.Advance();
      active[kept++] = e;
    }
    active.resize(kept);
    std::sort(cuts.begin(), cuts.end());
    bool inside = startInside;
    int64_t from = 0;
    for (int64_t k : cuts) {
      if (inside) r.Span(y, from, k - 1, c);
      from = k;
      inside = !inside;
    }
    if (inside) r.Span(y, from, width - 1, c);
  }
}

}  // namespace

ReferenceGraphics::ReferenceGraphics(QImage* image) : image_(image) {}

void ReferenceGraphics::SetPenWidth(int32_t w) {
  penWidth_ = std::clamp(w, 0, platform::Graphics::kMaxPen);
}

void ReferenceGraphics::SetPenHeight(int32_t h) {
  penHeight_ = std::clamp(h, 0, platform::Graphics::kMaxPen);
}

void ReferenceGraphics::DrawLine(double x1, double y1, double x2, double y2) {
  const auto ix1 = TryInt32(x1), iy1 = TryInt32(y1), ix2 = TryInt32(x2), iy2 = TryInt32(y2);
  if (!ix1 || !iy1 || !ix2 || !iy2 || !PrepareForDirectAccess(*image_)) return;
  Raster r(*image_);
  DrawLinePixels(r, *ix1, *iy1, *ix2, *iy2, penWidth_, penHeight_, Opaque(foreColor_));
}

void ReferenceGraphics::DrawRect(double x, double y, double width, double height) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !PrepareForDirectAccess(*image_)) return;
  Raster r(*image_);
  FrameShape(r, RectShape(*box), penWidth_, penHeight_, Opaque(foreColor_));
}

void ReferenceGraphics::FillRect(double x, double y, double width, double height) {
  FillBox(x, y, width, height, foreColor_);
}

void ReferenceGraphics::FillBox(double x, double y, double width, double height, Color c) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !PrepareForDirectAccess(*image_)) return;
  Raster r(*image_);
  r.Box(box->x, box->y, box->x + box->w - 1, box->y + box->h - 1, Opaque(c));
}

void ReferenceGraphics::DrawOval(double x, double y, double width, double height) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !PrepareForDirectAccess(*image_)) return;
  Raster r(*image_);
  FrameShape(r, OvalShape(*box), penWidth_, penHeight_, Opaque(foreColor_));
}

void ReferenceGraphics::FillOval(double x, double y, double width, double height) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !PrepareForDirectAccess(*image_)) return;
  Raster r(*image_);
  FillShape(r, OvalShape(*box), Opaque(foreColor_));
}

namespace {

// The corner oval's size for a round rectangle: at most the box's size; a
// side of 0 or less (or without a value) gives square corners.
std::pair<int64_t, int64_t> CornerSize(const Rect& box, double ovalWidth, double ovalHeight) {
  const int64_t ow = std::clamp<int64_t>(TryInt32(ovalWidth).value_or(0), 0, box.w);
  const int64_t oh = std::clamp<int64_t>(TryInt32(ovalHeight).value_or(0), 0, box.h);
  if (ow == 0 || oh == 0) return {1, 1};
  return {ow, oh};
}

}  // namespace

void ReferenceGraphics::DrawRoundRect(double x, double y, double width, double height,
                                      double ovalWidth, double ovalHeight) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !PrepareForDirectAccess(*image_)) return;
  const auto [ow, oh] = CornerSize(*box, ovalWidth, ovalHeight);
  Raster r(*image_);
  FrameShape(r, RoundRectShape(*box, ow, oh), penWidth_, penHeight_, Opaque(foreColor_));
}

void ReferenceGraphics::FillRoundRect(double x, double y, double width, double height,
                                      double ovalWidth, double ovalHeight) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !PrepareForDirectAccess(*image_)) return;
  const auto [ow, oh] = CornerSize(*box, ovalWidth, ovalHeight);
  Raster r(*image_);
  FillShape(r, RoundRectShape(*box, ow, oh), Opaque(foreColor_));
}

void ReferenceGraphics::DrawPolygon(std::span<const int32_t> points) {
  const auto v = Vertices(points);
  if (v.empty() || !PrepareForDirectAccess(*image_)) return;
  Raster r(*image_);
  const uint32_t c = Opaque(foreColor_);
  for (size_t i = 0; i < v.size(); ++i) {
    const Vertex& a = v[i];
    const Vertex& b = v[(i + 1) % v.size()];
    DrawLinePixels(r, a.x, a.y, b.x, b.y, penWidth_, penHeight_, c);
  }
}

void ReferenceGraphics::FillPolygon(std::span<const int32_t> points) {
  const auto v = Vertices(points);
  if (v.size() < 3 || !PrepareForDirectAccess(*image_)) return;
  Raster r(*image_);
  FillPolygonPixels(r, v, Opaque(foreColor_));
}
void ReferenceGraphics::ClearRect(double x, double y, double width, double height) {
  FillBox(x, y, width, height, clearColor_);
}

}  // namespace reference
