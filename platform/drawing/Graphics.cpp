#include "platform/drawing/Graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/drawing/Fonts.h"
#include "platform/drawing/Picture.h"
#include "platform/numbers/Conversion.h"

namespace platform {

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

// Four pixels in one vector register (GCC and Clang vector extension).
typedef uint32_t PixelQuad __attribute__((vector_size(16)));

// Sets n pixels from p on to c with 16-byte stores: a plain fill loop stays
// one pixel per store at the optimisation level the program is built with.
// Spans are mostly short (a polygon's spans, a pen's rows), and their lengths
// vary in no pattern a branch predictor could learn, so a span of fewer than
// 8 pixels is written by one fixed sequence of stores that all land on its
// pixels or, where a store does not fit the span, on a scratch block.
inline __attribute__((always_inline)) void FillPixels(uint32_t* p, int64_t n, uint32_t c) {
  const PixelQuad quad = {c, c, c, c};
  if (n >= 8) {
    for (; n > 8; n -= 8, p += 8) {
      std::memcpy(p, &quad, sizeof quad);
      std::memcpy(p + 4, &quad, sizeof quad);
    }
    std::memcpy(p + n - 8, &quad, sizeof quad);
    std::memcpy(p + n - 4, &quad, sizeof quad);
    return;
  }
  uint32_t scratch[4];
  // 4 to 7 pixels: two overlapping blocks of four.
  uint32_t* const first = n >= 4 ? p : scratch;
  uint32_t* const last = n >= 4 ? p + n - 4 : scratch;
  std::memcpy(first, &quad, sizeof quad);
  std::memcpy(last, &quad, sizeof quad);
  // 1 to 3 pixels (and harmlessly 4 to 7): the first, middle and last.
  uint32_t* const to = n > 0 ? p : scratch;
  const int64_t m = n > 0 ? n : 1;
  to[0] = c;
  to[m >> 1] = c;
  to[m - 1] = c;
}

// The pixels of the image being drawn on, with clipped writes. Made afresh
// for every primitive: the image may have been resized, replaced or shared
// (and so copied on write) since the last one. Only the first primitive after
// a share pays for the copy; bits() of an image that is not shared is cheap.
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
    FillPixels(Row(y) + x0, x1 - x0 + 1, c);
  }

  // The distance from a pixel to the one below it, in pixels.
  int64_t PixelStride() const { return stride_ / 4; }

  // Fills the box of columns x0..x1 and rows y0..y1, all four included.
  void Box(int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t c) {
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, width_ - 1);
    y0 = std::max<int64_t>(y0, 0);
    y1 = std::min<int64_t>(y1, height_ - 1);
    if (x0 > x1 || y0 > y1) return;
    if (x0 == 0 && x1 == width_ - 1 && stride_ == width_ * 4) {
      // Whole rows without gaps between them: one fill (the wipe of a
      // picture before an effect draws).
      FillPixels(Row(y0), width_ * (y1 - y0 + 1), c);
      return;
    }
    for (int64_t y = y0; y <= y1; ++y) FillPixels(Row(y) + x0, x1 - x0 + 1, c);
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

// The steps of a digital line, in (major, minor) coordinates: step i of
// 0..da lies at major a0 + i and minor b0 + dir * q(i), where
// q(i) = floor((2 i db + da) / (2 da)) grows by 0 or 1 per step.
struct LineSteps {
  int64_t a0, b0, da, db, dir;
  int64_t first, last;  // the steps visited
  // 2 da = runStep 2 db + runRem (with db > 0): how far apart the runs of an
  // x-major line start.
  int64_t runStep, runRem;

  // q(i) as quotient and remainder of the division by 2 da.
  void Offset(int64_t i, int64_t& q, int64_t& rem) const {
    const Int128 num = Int128(2) * i * db + da;
    q = static_cast<int64_t>(num / (2 * da));
    rem = static_cast<int64_t>(num % (2 * da));
  }
};

// Walks a line's steps run by run from step `first` on, a run being the
// consecutive steps whose pens share one top row: along an x-major line the
// steps with one minor offset, along a y-major line every step alone. Gives
// each run's row and the columns of its pens' left edges.
template <bool kXMajor>
class LineRuns {
 public:
  explicit LineRuns(const LineSteps& line) : line_(line), start_(line.first) {
    line.Offset(start_, q_, rem_);
    if (kXMajor && line.db > 0) {
      // The next run starts at the next carry, k steps on: the least k with
      // rem + k 2 db >= 2 da.
      const int64_t twoDb = 2 * line.db;
      const int64_t x = 2 * line.da - rem_ + twoDb - 1;
      next_ = start_ + x / twoDb;
      nextRem_ = x % twoDb;
    } else {
      next_ = line.last + 1;  // one run only
      nextRem_ = 0;
    }
  }

  int64_t Row() const { return kXMajor ? line_.b0 + line_.dir * q_ : line_.a0 + start_; }
  int64_t Left() const { return kXMajor ? line_.a0 + start_ : line_.b0 + line_.dir * q_; }
  int64_t Right() const {
    return kXMajor ? line_.a0 + std::min(line_.last, next_ - 1) : Left();
  }

  void Next() {
    if (kXMajor) {
      // The run of offset Q starts at step ceil((2 da Q - da) / (2 db)),
      // kept as quotient and remainder: from one run to the next the
      // numerator grows by 2 da.
      start_ = next_;
      ++q_;
      next_ += line_.runStep;
      nextRem_ += line_.runRem;
      if (nextRem_ >= 2 * line_.db) {
        nextRem_ -= 2 * line_.db;
        ++next_;
      }
    } else {
      ++start_;
      rem_ += 2 * line_.db;
      if (rem_ >= 2 * line_.da) {
        rem_ -= 2 * line_.da;
        ++q_;
      }
    }
  }

  void Skip(int64_t runs) {
    for (; runs > 0; --runs) Next();
  }

 private:
  const LineSteps& line_;
  int64_t start_;    // the run's first step
  int64_t q_, rem_;  // the minor offset at its first step (rem_: y-major only)
  int64_t next_;     // the next run's first step (x-major) ...
  int64_t nextRem_;  // ... and its remainder
};

// Writes the pixels covered by a pw x ph pen on the line's steps, row by
// row, each once: neighbouring stamps of the pen overlap almost wholly. The
// pens covering an image row are those of a window of consecutive runs, the
// runs whose row lies at most ph - 1 above it. Along the runs both the row
// and the columns move monotonically and by at most one at a time, so the
// window's pens cover one unbroken span, from the leftmost left edge to the
// rightmost left edge plus pw - 1; those extremes belong to the first or the
// last run of the window.
template <bool kXMajor>
void SweepPenRows(Raster& r, const LineSteps& line, int64_t pw, int64_t ph, uint32_t c) {
  int64_t runs = line.last - line.first + 1;
  if (kXMajor) {
    int64_t qFirst, qLast, rem;
    line.Offset(line.first, qFirst, rem);
    line.Offset(line.last, qLast, rem);
    runs = qLast - qFirst + 1;
  }
  // The runs' rows go one by one, down (rowDir 1) or up (-1) the image.
  const int64_t rowDir = kXMajor ? line.dir : 1;
  LineRuns<kXMajor> lead(line);   // the last run of the window
  LineRuns<kXMajor> trail = lead;  // the first run of the window
  const int64_t firstRow = lead.Row();

  // Window n holds runs n - ph + 1 to n (those that exist); with rows going
  // down it covers image row firstRow + n, with rows going up image row
  // firstRow + ph - 1 - n. Only the windows of image rows are visited.
  const int64_t lastWindow = runs - 1 + ph - 1;
  int64_t n0, n1;
  if (rowDir > 0) {
    n0 = std::max<int64_t>(0, -firstRow);
    n1 = std::min<int64_t>(lastWindow, r.Height() - 1 - firstRow);
  } else {
    n0 = std::max<int64_t>(0, firstRow + ph - 1 - (r.Height() - 1));
    n1 = std::min<int64_t>(lastWindow, firstRow + ph - 1);
  }
  if (n0 > n1) return;
  lead.Skip(std::min(runs - 1, n0));
  if (ph > 1) trail.Skip(std::max<int64_t>(0, n0 - ph + 1));
  // With a pen one row high the window is the lead run alone.
  const LineRuns<kXMajor>& from = ph > 1 ? trail : lead;
  for (int64_t n = n0;; ++n) {
    const int64_t row = rowDir > 0 ? firstRow + n : firstRow + ph - 1 - n;
    const int64_t left = std::min(lead.Left(), from.Left());
    const int64_t right = std::max(lead.Right(), from.Right()) + pw - 1;
    r.Span(row, left, right, c);
    if (n == n1) break;
    if (n < runs - 1) lead.Next();
    if (ph > 1 && n - ph + 2 >= 1) trail.Next();
  }
}

// The line with a 1 x 1 pen: one pixel per step. The visited steps all lie
// in the image; as the path moves monotonically along both axes, its first
// and last points being in the image shows it. The pixels are then walked by
// address.
void PlainLine(Raster& r, const LineSteps& line, bool xMajor, uint32_t c) {
  const int64_t den = 2 * line.da;
  int64_t q, rem, qLast, remLast;
  line.Offset(line.first, q, rem);
  line.Offset(line.last, qLast, remLast);
  auto point = [&](int64_t i, int64_t offset) {
    const int64_t a = line.a0 + i, b = line.b0 + line.dir * offset;
    return xMajor ? std::pair{a, b} : std::pair{b, a};
  };
  const auto [xFirst, yFirst] = point(line.first, q);
  const auto [xLast, yLast] = point(line.last, qLast);
  auto inImage = [&](int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < r.Width() && y < r.Height();
  };
  if (!inImage(xFirst, yFirst) || !inImage(xLast, yLast)) return;  // cannot happen
  const int64_t stride = r.PixelStride();
  const int64_t majorStep = xMajor ? 1 : stride;
  const int64_t minorStep = xMajor ? line.dir * stride : line.dir;
  uint32_t* p = r.Row(yFirst) + xFirst;
  for (int64_t i = line.first;; ++i) {
    *p = c;
    if (i == line.last) break;
    p += majorStep;
    rem += 2 * line.db;
    if (rem >= den) {
      rem -= den;
      p += minorStep;
    }
  }
}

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

  if (da == 0) {
    // Equal ends: one pen.
    r.Box(x0, y0, x0 + pw - 1, y0 + ph - 1, c);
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
  LineSteps line{a0, b0, da, db, dir, first, last, 0, 0};
  if (db > 0) {
    line.runStep = (2 * da) / (2 * db);
    line.runRem = (2 * da) % (2 * db);
  }

  if (pw == 1 && ph == 1) {
    PlainLine(r, line, xMajor, c);
  } else if (xMajor) {
    SweepPenRows<true>(r, line, pw, ph, c);
  } else {
    SweepPenRows<false>(r, line, pw, ph, c);
  }
}

// ------------------------------------------------------ convex shapes --

// One row of a shape: columns left to right, both included.
struct Span {
  int64_t left, right;
};

// The largest k in 0 .. w - 1 with (k h)^2 <= limit (0 when none fits):
// from the floating estimate, settled exactly in Int's width.
template <class Int>
int64_t WidestFit(int64_t w, int64_t h, Int limit) {
  auto fits = [&](int64_t k) {
    const Int kh = Int(k) * Int(h);
    return kh * kh <= limit;
  };
  int64_t k = static_cast<int64_t>(std::sqrt(static_cast<double>(limit)) / static_cast<double>(h));
  k = std::clamp<int64_t>(k, 0, w - 1);
  while (k > 0 && !fits(k)) --k;
  while (k < w - 1 && fits(k + 1)) ++k;
  return k;
}

// Row `row` (0 at the top) of the oval inscribed in a w x h box: the pixels
// whose centres lie inside the ellipse, as columns counted from the box's
// left edge. With dx and dy twice a centre's offsets from the middle, the
// test is dx^2 h^2 + dy^2 w^2 <= w^2 h^2, done in exact integers.
std::optional<Span> OvalRow(int64_t w, int64_t h, int64_t row) {
  if (row < 0 || row >= h) return std::nullopt;
  const int64_t dy = 2 * row + 1 - h;  // |dy| < h
  // dx runs over 1 - w, 3 - w, ... w - 1: the largest k with
  // k^2 h^2 <= w^2 (h^2 - dy^2) of the same parity as w - 1 gives the row.
  // Ovals of up to 2^15 pixels on a side keep the products within 64 bits;
  // larger ones take 128.
  constexpr int64_t kSmall = int64_t(1) << 15;
  int64_t k;
  if (w <= kSmall && h <= kSmall) {
    const uint64_t uw = static_cast<uint64_t>(w), uh = static_cast<uint64_t>(h);
    k = WidestFit<uint64_t>(w, h, uw * uw * (uh * uh - static_cast<uint64_t>(dy * dy)));
  } else {
    k = WidestFit<UInt128>(
        w, h, UInt128(w) * UInt128(w) * (UInt128(h) * UInt128(h) - UInt128(dy * dy)));
  }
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
  if (y0 > y1) return;
  // Each row is looked at up to three times (as itself, and ph below and ph
  // above another): when those overlap, the rows are worked out once, into
  // a buffer kept between calls.
  thread_local std::vector<std::optional<Span>> rows;
  const bool cached = ph <= y1 - y0 + 1;
  const int64_t from = std::max(y0 - ph, shape.Top());
  const int64_t to = std::min(y1 + ph, shape.Bottom());
  if (cached) {
    rows.resize(static_cast<size_t>(to - from + 1));
    for (int64_t y = from; y <= to; ++y) rows[static_cast<size_t>(y - from)] = shape.At(y);
  }
  auto at = [&](int64_t y) -> std::optional<Span> {
    if (!cached) return shape.At(y);
    if (y < from || y > to) return std::nullopt;  // outside the shape's rows
    return rows[static_cast<size_t>(y - from)];
  };
  for (int64_t y = y0; y <= y1; ++y) {
    const auto s = at(y);
    if (!s) continue;
    std::optional<Span> inner;
    const auto above = at(y - ph);
    const auto below = at(y + ph);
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

// The vertices of the class library's polygon array, read in place: element
// 0 is not used, then x1, y1, x2, y2 and so on (an odd element left over is
// ignored).
class Vertices {
 public:
  explicit Vertices(std::span<const int32_t> points) : points_(points) {}
  size_t size() const { return points_.size() < 3 ? 0 : (points_.size() - 1) / 2; }
  Vertex operator[](size_t i) const { return {points_[2 * i + 1], points_[2 * i + 2]}; }

 private:
  std::span<const int32_t> points_;
};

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
    // The borrow, without a branch: whether it happens changes from row to
    // row in no pattern a branch predictor could learn.
    const int64_t borrow = rem < 0 ? 1 : 0;
    rem += den & -borrow;
    q -= borrow;
  }
};

// floor(n / d) and n mod d for a positive d, in the width the numbers need.
template <class Int>
void FloorDivMod(Int n, Int d, int64_t& q, int64_t& rem) {
  Int quotient = n / d;
  if (n % d != 0 && n < 0) --quotient;
  q = static_cast<int64_t>(quotient);
  rem = static_cast<int64_t>(n - quotient * d);
}

std::optional<Edge> MakeEdge(Vertex a, Vertex b, int64_t firstRow) {
  if (a.y == b.y) return std::nullopt;  // a horizontal edge crosses no row centre
  if (a.y > b.y) std::swap(a, b);
  Edge e{};
  e.top = std::max(a.y, firstRow);
  e.bottom = b.y - 1;
  if (e.top > e.bottom) return std::nullopt;
  const int64_t dx = b.x - a.x, dy = b.y - a.y;
  e.den = 2 * dy;
  e.dx = dx;
  // M = -(xc - 1/2) 2 dy = -(2 a.x dy + (2 (y - a.y) + 1) dx - dy). With
  // every term below 2^29 it fits in 64 bits; polygons reaching further out
  // take 128.
  constexpr int64_t kSmall = int64_t(1) << 29;
  const int64_t rows = e.top - a.y;
  if (std::llabs(a.x) < kSmall && std::llabs(dx) < kSmall && dy < kSmall && rows < kSmall) {
    FloorDivMod<int64_t>(-(2 * a.x * dy + (2 * rows + 1) * dx - dy), e.den, e.q, e.rem);
  } else {
    FloorDivMod<Int128>(-(Int128(2) * a.x * dy + (Int128(2) * rows + 1) * dx - dy), e.den, e.q,
                        e.rem);
  }
  FloorDivMod<int64_t>(2 * dx, e.den, e.stepQ, e.stepR);
  return e;
}

// Buffers for the polygon fill, kept between calls so that filling a polygon
// allocates nothing once they have grown to the sizes in use.
struct PolygonScratch {
  std::vector<int64_t> leftFlips;
  std::vector<Edge> pending, active;
  std::vector<uint64_t> cuts;  // one bit per column of a row, all clear between rows
};

void FillPolygonPixels(Raster& r, Vertices v, uint32_t c) {
  const int64_t width = r.Width(), height = r.Height();
  if (v.size() < 3 || width <= 0 || height <= 0) return;
  thread_local PolygonScratch scratch;
  // An edge wholly left of column 0 crosses its rows before the first pixel:
  // it only flips the inside/outside state of those rows, kept as running
  // counts. An edge wholly right of the last column crosses after every pixel
  // and is dropped. Far-reaching polygons cost little that way.
  std::vector<int64_t>& leftFlips = scratch.leftFlips;
  leftFlips.assign(static_cast<size_t>(height) + 1, 0);
  std::vector<Edge>& pending = scratch.pending;
  std::vector<Edge>& active = scratch.active;
  pending.clear();
  active.clear();
  std::vector<uint64_t>& cuts = scratch.cuts;
  cuts.assign(static_cast<size_t>((width + 63) / 64), 0);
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
  int64_t flips = 0;
  for (int64_t y = 0; y < height; ++y) {
    flips += leftFlips[y];
    while (!pending.empty() && pending.back().top == y) {
      active.push_back(pending.back());
      pending.pop_back();
    }
    // A crossing at column 0 or left of it flips the state the row starts
    // in; one at the width or right of it changes no pixel; the rest are
    // marked in a bit set of the row's columns, which gives them in order
    // without sorting (two crossings at one column cancel, as they would
    // as an empty span).
    bool inside = flips % 2 != 0;
    int64_t firstWord = static_cast<int64_t>(cuts.size()), lastWord = -1;
    size_t kept = 0;
    for (size_t i = 0; i < active.size(); ++i) {
      Edge& e = active[i];
      const int64_t k = e.Column();
      if (k <= 0) {
        inside = !inside;
        // Moving no further right, it stays a flip for the rest of its rows.
        if (e.dx <= 0 && e.bottom > y) {
          ++leftFlips[y + 1];
          --leftFlips[std::min(e.bottom, height - 1) + 1];
          continue;
        }
      } else if (k < width) {
        cuts[static_cast<size_t>(k >> 6)] ^= uint64_t(1) << (k & 63);
        firstWord = std::min(firstWord, k >> 6);
        lastWord = std::max(lastWord, k >> 6);
      } else if (e.dx >= 0) {
        continue;  // moving no further left, it never matters again
      }
      if (e.bottom == y) continue;
      e.Advance();
      if (kept != i) active[kept] = e;
      ++kept;
    }
    active.resize(kept);
    // Left to right, every crossing ends or starts a span.
    uint32_t* row = r.Row(y);
    int64_t from = 0;
    for (int64_t w = firstWord; w <= lastWord; ++w) {
      uint64_t bits = cuts[static_cast<size_t>(w)];
      cuts[static_cast<size_t>(w)] = 0;
      for (; bits != 0; bits &= bits - 1) {
        const int64_t k = w * 64 + std::countr_zero(bits);
        if (inside) FillPixels(row + from, k - from, c);
        from = k;
        inside = !inside;
      }
    }
    if (inside) FillPixels(row + from, width - from, c);
  }
}

// ----------------------------------------------------------------- text --

QStringList Lines(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s.split(QLatin1Char('\n'));
}

}  // namespace

Graphics::Graphics(QImage* image) : image_(image), surface_(image) {}

int32_t Graphics::Width() const { return image_->width(); }

int32_t Graphics::Height() const { return image_->height(); }

void Graphics::SetPenWidth(int32_t w) { penWidth_ = std::clamp(w, 0, kMaxPen); }

void Graphics::SetPenHeight(int32_t h) { penHeight_ = std::clamp(h, 0, kMaxPen); }

void Graphics::SetTextFont(const std::string& name) {
  if (textFont_ == name) return;
  textFont_ = name;
  font_.reset();
  fontKey_.clear();
}

void Graphics::SetTextSize(double size) {
  if (textSize_ == size) return;
  textSize_ = size;
  font_.reset();
  fontKey_.clear();
}

void Graphics::SetBold(bool on) {
  if (bold_ == on) return;
  bold_ = on;
  font_.reset();
  fontKey_.clear();
}

void Graphics::SetItalic(bool on) {
  if (italic_ == on) return;
  italic_ = on;
  font_.reset();
  fontKey_.clear();
}

void Graphics::SetUnderline(bool on) {
  if (underline_ == on) return;
  underline_ = on;
  font_.reset();
  fontKey_.clear();
}

const QFont& Graphics::Font() const {
  if (!font_) {
    // Sizes that are not positive and finite mean the default size; the
    // largest is kept within what a font engine handles sensibly.
    const double size = std::isfinite(textSize_) && textSize_ > 0 ? std::min(textSize_, 4096.0) : 0;
    font_ = FontFor(textFont_, size, bold_, italic_, underline_);
  }
  return *font_;
}

bool Graphics::Writable() { return !hidden_ && PrepareForDirectAccess(*image_); }

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
  const auto ix1 = TryInt32(x1), iy1 = TryInt32(y1), ix2 = TryInt32(x2), iy2 = TryInt32(y2);
  if (!ix1 || !iy1 || !ix2 || !iy2 || !Writable()) return;
  Raster r(*image_);
  DrawLinePixels(r, *ix1, *iy1, *ix2, *iy2, penWidth_, penHeight_, Opaque(foreColor_));
}

void Graphics::DrawRect(double x, double y, double width, double height) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !Writable()) return;
  Raster r(*image_);
  FrameShape(r, RectShape(*box), penWidth_, penHeight_, Opaque(foreColor_));
}

void Graphics::FillRect(double x, double y, double width, double height) {
  FillBox(x, y, width, height, foreColor_);
}

void Graphics::FillBox(double x, double y, double width, double height, Color c) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !Writable()) return;
  Raster r(*image_);
  r.Box(box->x, box->y, box->x + box->w - 1, box->y + box->h - 1, Opaque(c));
}

void Graphics::DrawOval(double x, double y, double width, double height) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !Writable()) return;
  Raster r(*image_);
  FrameShape(r, OvalShape(*box), penWidth_, penHeight_, Opaque(foreColor_));
}

void Graphics::FillOval(double x, double y, double width, double height) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !Writable()) return;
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

void Graphics::DrawRoundRect(double x, double y, double width, double height, double ovalWidth,
                             double ovalHeight) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !Writable()) return;
  const auto [ow, oh] = CornerSize(*box, ovalWidth, ovalHeight);
  Raster r(*image_);
  FrameShape(r, RoundRectShape(*box, ow, oh), penWidth_, penHeight_, Opaque(foreColor_));
}

void Graphics::FillRoundRect(double x, double y, double width, double height, double ovalWidth,
                             double ovalHeight) {
  const auto box = ToRect(x, y, width, height);
  if (!box || !Writable()) return;
  const auto [ow, oh] = CornerSize(*box, ovalWidth, ovalHeight);
  Raster r(*image_);
  FillShape(r, RoundRectShape(*box, ow, oh), Opaque(foreColor_));
}

void Graphics::DrawPolygon(std::span<const int32_t> points) {
  const Vertices v(points);
  if (v.size() == 0 || !Writable()) return;
  Raster r(*image_);
  const uint32_t c = Opaque(foreColor_);
  for (size_t i = 0; i < v.size(); ++i) {
    const Vertex a = v[i];
    const Vertex b = v[(i + 1) % v.size()];
    DrawLinePixels(r, a.x, a.y, b.x, b.y, penWidth_, penHeight_, c);
  }
}

void Graphics::FillPolygon(std::span<const int32_t> points) {
  const Vertices v(points);
  if (v.size() < 3 || !Writable()) return;
  Raster r(*image_);
  FillPolygonPixels(r, v, Opaque(foreColor_));
}

void Graphics::DrawString(const std::string& text, double x, double y) {
  const auto ix = TryInt32(x), iy = TryInt32(y);
  if (!ix || !iy || text.empty() || !Writable()) return;
  const QStringList lines = Lines(text);
  std::optional<QFontMetricsF> metrics;
  QPainter painter;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    if (i > 0 && !metrics) metrics.emplace(Font(), image_);
    const double baseline = *iy + (i > 0 ? static_cast<double>(i) * metrics->lineSpacing() : 0.0);
    if (baseline == std::floor(baseline)) {
      // On whole pixels the line is a picture of itself, made once.
      const TextSprite& sprite = SpriteFor(lines[i]);
      const QRectF ink = sprite.ink.translated(*ix, baseline);
      if (ink.right() < -1 || ink.left() > image_->width() + 1 || ink.bottom() < -1 ||
          ink.top() > image_->height() + 1)
        continue;
      const QPoint at(*ix + sprite.offset.x(), static_cast<int>(baseline) + sprite.offset.y());
      if (sprite.solid) {
        CopyInk(sprite.image, at);
      } else {
        if (!painter.isActive() && !painter.begin(image_)) return;
        painter.drawImage(at, sprite.image);
      }
      continue;
    }
    if (!metrics) metrics.emplace(Font(), image_);
    // Only text that can reach the image goes to the painter, which keeps
    // the coordinates it sees small.
    const QRectF ink = metrics->boundingRect(lines[i]).translated(*ix, baseline);
    if (ink.right() < -1 || ink.left() > image_->width() + 1 || ink.bottom() < -1 ||
        ink.top() > image_->height() + 1)
      continue;
    if (!painter.isActive() && !painter.begin(image_)) return;
    PrepareTextPainter(painter);
    painter.drawText(QPointF(*ix, baseline), lines[i]);
  }
}

void Graphics::PrepareTextPainter(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The font decides whether its text is smoothed (FontFor).
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(Font());
  painter.setPen(QColor(foreColor_.red, foreColor_.green, foreColor_.blue));
}

const std::string& Graphics::FontKey() const {
  // Made once per text setting: the text paints of every tick look it up.
  if (fontKey_.empty())
    fontKey_ = textFont_ + '\0' + std::to_string(textSize_) + (bold_ ? "b" : "") +
               (italic_ ? "i" : "") + (underline_ ? "u" : "") + '\0';
  return fontKey_;
}

std::string Graphics::LineKey(const QString& line) const {
  std::string key = FontKey();
  key += std::to_string(foreColor_.Hex());
  key += '\0';
  key += line.toStdString();
  return key;
}

QRectF Graphics::TextInk(const std::string& text, double x, double y) const {
  const QStringList lines = Lines(text);
  if (lines.isEmpty() || lines[0].isEmpty()) return {};
  return SpriteFor(lines[0]).ink.translated(x, y);
}

void Graphics::CopyInk(const QImage& sprite, QPoint at) {
  // The three formats of the image hold an opaque pixel alike.
  const QRect target = QRect(at, sprite.size()) & image_->rect();
  for (int y = target.top(); y <= target.bottom(); ++y) {
    const auto* from = reinterpret_cast<const quint32*>(sprite.constScanLine(y - at.y())) - at.x();
    auto* to = reinterpret_cast<quint32*>(image_->scanLine(y));
    for (int x = target.left(); x <= target.right(); ++x) {
      if ((from[x] >> 24) == 0xFF) to[x] = from[x];
    }
  }
}

const Graphics::TextSprite& Graphics::SpriteFor(const QString& line) const {
  // Text drawn on whole pixels looks the same wherever the line stands: the
  // picture of the line, drawn over, sets the pixels that drawing the text
  // there would (copied where its ink is opaque, blended where the font
  // smooths its edges).
  std::string key = LineKey(line);
  if (auto found = sprites_.find(key); found != sprites_.end()) return found->second;
  if (sprites_.size() >= 256) sprites_.clear();
  TextSprite sprite;
  sprite.ink = QFontMetricsF(Font(), image_).boundingRect(line);
  // A margin around the ink, on whole pixels so the baseline stays on one.
  const int left = static_cast<int>(std::floor(sprite.ink.left())) - 2;
  const int top = static_cast<int>(std::floor(sprite.ink.top())) - 2;
  const int right = static_cast<int>(std::ceil(sprite.ink.right())) + 2;
  const int bottom = static_cast<int>(std::ceil(sprite.ink.bottom())) + 2;
  sprite.offset = QPoint(left, top);
  sprite.image = QImage(std::max(1, right - left), std::max(1, bottom - top), QImage::Format_ARGB32_Premultiplied);
  sprite.image.fill(Qt::transparent);
  QPainter painter(&sprite.image);
  PrepareTextPainter(painter);
  painter.drawText(QPointF(-left, -top), line);
  painter.end();
  sprite.solid = true;
  for (int y = 0; y < sprite.image.height() && sprite.solid; ++y) {
    const auto* p = reinterpret_cast<const quint32*>(sprite.image.constScanLine(y));
    for (int x = 0; x < sprite.image.width(); ++x) {
      const quint32 alpha = p[x] >> 24;
      if (alpha != 0 && alpha != 0xFF) {
        sprite.solid = false;
        break;
      }
    }
  }
  return sprites_.emplace(std::move(key), std::move(sprite)).first->second;
}

double Graphics::StringWidth(const std::string& text) const {
  // Kept by font (the colour plays no part) and text: a ticker measures its
  // title on every frame.
  std::string key = FontKey() + text;
  if (auto found = widths_.find(key); found != widths_.end()) return found->second;
  if (widths_.size() >= 256) widths_.clear();
  const QFontMetricsF metrics(Font(), image_);
  double widest = 0;
  for (const QString& line : Lines(text)) widest = std::max(widest, metrics.horizontalAdvance(line));
  widths_.emplace(std::move(key), widest);
  return widest;
}

double Graphics::StringHeight(const std::string& text) const {
  if (text.empty()) return 0;
  return static_cast<double>(Lines(text).size()) * TextHeight();
}

double Graphics::TextHeight() const { return QFontMetricsF(Font(), image_).lineSpacing(); }

void Graphics::DrawPicture(const Picture& picture, double x, double y) {
  const auto ix = TryInt32(x), iy = TryInt32(y);
  if (!ix || !iy || picture.Image().isNull() || !Writable()) return;
  // A shallow copy of the source: when it is this very image, writing below
  // detaches the target first, so the pixels read are the ones from before.
  QImage source = picture.Image();
  if (!PrepareForDirectAccess(source)) return;
  Raster r(*image_);
  const int64_t x0 = std::max<int64_t>(*ix, 0);
  const int64_t x1 = std::min<int64_t>(int64_t(*ix) + source.width(), r.Width());
  const int64_t y0 = std::max<int64_t>(*iy, 0);
  const int64_t y1 = std::min<int64_t>(int64_t(*iy) + source.height(), r.Height());
  if (x0 >= x1 || y0 >= y1) return;
  const bool premultiplied = source.format() == QImage::Format_ARGB32_Premultiplied;
  for (int64_t ty = y0; ty < y1; ++ty) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(int(ty - *iy))) + (x0 - *ix);
    uint32_t* to = r.Row(ty) + x0;
    for (int64_t n = x1 - x0; n > 0; --n, ++from, ++to) {
      const QRgb p = premultiplied ? qUnpremultiply(*from) : *from;
      *to = 0xFF000000u | (p & 0xFFFFFFu);
    }
  }
}

void Graphics::ClearRect(double x, double y, double width, double height) {
  FillBox(x, y, width, height, clearColor_);
}

void Graphics::Clear() {
  if (!Writable()) return;
  image_->fill(QColor(clearColor_.red, clearColor_.green, clearColor_.blue));
}

}  // namespace platform
