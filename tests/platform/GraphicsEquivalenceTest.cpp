// The optimised rasterizer against the reference implementation (the old,
// plain algorithms in ReferenceRasterizer.cpp): thousands of random shapes,
// drawn by both on identical pictures, must leave identical pixels, padding
// bytes between rows included.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ReferenceRasterizer.h"
#include "platform/drawing/Graphics.h"

namespace {

using platform::Color;

// A fixed-seed generator with our own mapping to ranges, so the cases are the
// same with every standard library.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [lo, hi].
  int64_t In(int64_t lo, int64_t hi) {
    return lo + static_cast<int64_t>(Next() % static_cast<uint64_t>(hi - lo + 1));
  }
  bool Chance(int percent) { return In(1, 100) <= percent; }
  double Fraction() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

 private:
  uint64_t state_;
};

// A coordinate along a side of `extent` pixels: mostly in and around the
// picture, sometimes fractional, far away, at the 32-bit limits or without a
// whole value at all.
double Coordinate(Dice& d, int64_t extent) {
  const int kind = static_cast<int>(d.In(0, 99));
  if (kind < 50) return static_cast<double>(d.In(-12, extent + 12));
  if (kind < 62) return static_cast<double>(d.In(-12, extent + 12)) + (d.Fraction() - 0.5) * 2;
  if (kind < 70) {
    const double edges[] = {0, -1, 1, static_cast<double>(extent - 1), static_cast<double>(extent),
                            -0.5, 0.99, -0.99};
    return edges[d.In(0, 7)];
  }
  if (kind < 82) return static_cast<double>(d.In(-100000, 100000));
  if (kind < 92) {
    const double limits[] = {2147483647.0, -2147483648.0, 2147483647.9, -2147483648.9,
                             2e9,          -2e9,          1073741824.0, -1073741823.0};
    return limits[d.In(0, 7)];
  }
  if (kind < 97) return static_cast<double>(d.In(-3000000000LL, 3000000000LL));
  const double bad[] = {std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(), 2147483648.0, -2147483649.0};
  return bad[d.In(0, 4)];
}

// A width or height: mostly small, sometimes 0 or negative, large or huge.
double Size(Dice& d, int64_t extent) {
  const int kind = static_cast<int>(d.In(0, 99));
  if (kind < 55) return static_cast<double>(d.In(1, extent + 10));
  if (kind < 65) return static_cast<double>(d.In(1, 6)) + d.Fraction();
  if (kind < 72) return static_cast<double>(d.In(-3, 0));
  if (kind < 85) return static_cast<double>(d.In(extent, 200000));
  if (kind < 95) return static_cast<double>(d.In(1, 2147483647));
  return Coordinate(d, extent);
}

int32_t Pen(Dice& d) {
  const int kind = static_cast<int>(d.In(0, 99));
  if (kind < 85) return static_cast<int32_t>(d.In(1, 7));
  if (kind < 90) return static_cast<int32_t>(d.In(-2, 0));
  if (kind < 98) return static_cast<int32_t>(d.In(8, 60));
  const int32_t big[] = {1000, 65536, 2147483647};
  return big[d.In(0, 2)];
}

// The class library's polygon array: element 0 unused, then x, y pairs, an
// odd element sometimes left over.
std::vector<int32_t> Polygon(Dice& d, int64_t w, int64_t h) {
  const int kind = static_cast<int>(d.In(0, 99));
  int64_t vertices = d.In(0, 9);
  if (kind >= 60) vertices = d.In(3, 120);
  std::vector<int32_t> p(static_cast<size_t>(1 + 2 * vertices + d.In(0, 1)), 0);
  p[0] = static_cast<int32_t>(d.In(-5, 5));
  // Made whole within the 32-bit range; a value without one becomes 0.
  auto whole = [](double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
  };
  if (kind < 8) {
    // Vertices at the ends of the 32-bit range and on the picture: long
    // edges through the picture whose arithmetic needs every bit.
    for (size_t i = 1; i < p.size(); ++i) {
      const int64_t extent = i % 2 == 1 ? w : h;
      const int64_t choices[] = {d.In(-2147483648LL, -2147483000LL),
                                 d.In(2147483000LL, 2147483647LL), d.In(-5, extent + 5),
                                 d.In(-1200000000, 1200000000)};
      p[i] = static_cast<int32_t>(choices[d.In(0, 3)]);
    }
  } else if (kind < 85) {
    // Scattered vertices, scaled so that some polygons stay small and some
    // reach far out: self-crossing almost always.
    const int64_t reach = d.Chance(70) ? std::max(w, h) + 20 : d.In(1, 2000000000);
    const int64_t cx = d.In(-20, w + 20), cy = d.In(-20, h + 20);
    for (size_t i = 1; i < p.size(); ++i) {
      const int64_t centre = i % 2 == 1 ? cx : cy;
      p[i] = d.Chance(3) ? whole(Coordinate(d, i % 2 == 1 ? w : h))
                         : whole(static_cast<double>(centre + d.In(-reach, reach)));
    }
  } else {
    // A spiral star as the polygon effects make them.
    const double phase = 1 + d.Fraction() * 3, scale = 0.2 + d.Fraction() * 3;
    for (size_t i = 1; i < p.size(); ++i) {
      const double c = static_cast<double>(i);
      p[i] = i % 2 == 1 ? whole(h / 2.0 + scale * c * std::sin(c * phase))
                        : whole(w / 2.0 + scale * c * std::cos(c * phase));
    }
  }
  if (d.Chance(5)) std::fill(p.begin() + 1, p.end(), static_cast<int32_t>(d.In(-3, 10)));
  return p;
}

struct Shape {
  enum Kind {
    kLine, kDrawRect, kFillRect, kDrawOval, kFillOval, kDrawRoundRect, kFillRoundRect,
    kDrawPolygon, kFillPolygon, kClearRect, kKinds
  };
  Kind kind;
  double a[6];
  std::vector<int32_t> points;
  int32_t penWidth, penHeight;
  Color color;

  template <class G>
  void Draw(G& g) const {
    g.SetPenWidth(penWidth);
    g.SetPenHeight(penHeight);
    g.SetForeColor(color);
    g.SetClearColor(Color(color.blue, color.red, color.green));
    switch (kind) {
      case kLine: g.DrawLine(a[0], a[1], a[2], a[3]); break;
      case kDrawRect: g.DrawRect(a[0], a[1], a[2], a[3]); break;
      case kFillRect: g.FillRect(a[0], a[1], a[2], a[3]); break;
      case kDrawOval: g.DrawOval(a[0], a[1], a[2], a[3]); break;
      case kFillOval: g.FillOval(a[0], a[1], a[2], a[3]); break;
      case kDrawRoundRect: g.DrawRoundRect(a[0], a[1], a[2], a[3], a[4], a[5]); break;
      case kFillRoundRect: g.FillRoundRect(a[0], a[1], a[2], a[3], a[4], a[5]); break;
      case kDrawPolygon: g.DrawPolygon(points); break;
      case kFillPolygon: g.FillPolygon(points); break;
      case kClearRect: g.ClearRect(a[0], a[1], a[2], a[3]); break;
      case kKinds: break;
    }
  }

  std::string Describe() const {
    static const char* names[] = {"DrawLine",      "DrawRect",      "FillRect",    "DrawOval",
                                  "FillOval",      "DrawRoundRect", "FillRoundRect",
                                  "DrawPolygon",   "FillPolygon",   "ClearRect"};
    std::ostringstream s;
    s.precision(17);
    s << names[kind] << " pen " << penWidth << "x" << penHeight << " (";
    if (kind == kDrawPolygon || kind == kFillPolygon) {
      for (size_t i = 0; i < points.size(); ++i) s << (i ? ", " : "") << points[i];
    } else {
      const int n = kind == kDrawRoundRect || kind == kFillRoundRect ? 6 : 4;
      for (int i = 0; i < n; ++i) s << (i ? ", " : "") << a[i];
    }
    s << ")";
    return s.str();
  }
};

Shape RandomShape(Dice& d, int64_t w, int64_t h) {
  Shape s{};
  s.kind = static_cast<Shape::Kind>(d.In(0, Shape::kKinds - 1));
  s.penWidth = Pen(d);
  s.penHeight = d.Chance(40) ? s.penWidth : Pen(d);
  s.color = Color(static_cast<uint8_t>(d.In(0, 255)), static_cast<uint8_t>(d.In(0, 255)),
                  static_cast<uint8_t>(d.In(0, 255)));
  switch (s.kind) {
    case Shape::kLine:
      s.a[0] = Coordinate(d, w);
      s.a[1] = Coordinate(d, h);
      if (d.Chance(30)) {
        // Short lines and exact diagonals, horizontals and verticals.
        const int64_t len = d.In(0, 40);
        const int dir = static_cast<int>(d.In(0, 7));
        const int ddx[] = {1, 1, 0, -1, -1, -1, 0, 1}, ddy[] = {0, 1, 1, 1, 0, -1, -1, -1};
        s.a[2] = s.a[0] + static_cast<double>(len * ddx[dir] + (d.Chance(50) ? d.In(-2, 2) : 0));
        s.a[3] = s.a[1] + static_cast<double>(len * ddy[dir]);
      } else {
        s.a[2] = Coordinate(d, w);
        s.a[3] = Coordinate(d, h);
      }
      break;
    case Shape::kDrawPolygon:
    case Shape::kFillPolygon:
      s.points = Polygon(d, w, h);
      break;
    default:
      s.a[0] = Coordinate(d, w);
      s.a[1] = Coordinate(d, h);
      s.a[2] = Size(d, w);
      s.a[3] = Size(d, h);
      if (d.Chance(60)) {
        // Boxes that lie on the picture.
        s.a[0] = static_cast<double>(d.In(-10, w + 2));
        s.a[1] = static_cast<double>(d.In(-10, h + 2));
        s.a[2] = static_cast<double>(d.In(0, w + 20));
        s.a[3] = static_cast<double>(d.In(0, h + 20));
      }
      s.a[4] = d.Chance(85) ? static_cast<double>(d.In(-2, 60)) : Size(d, w);
      s.a[5] = d.Chance(85) ? static_cast<double>(d.In(-2, 60)) : Size(d, h);
      if (d.Chance(15)) {
        // A huge shape whose curved edge passes through the picture.
        auto place = [&d](int64_t extent, double side) {
          // The picture at the shape's near end, its middle or its far end.
          const int64_t span = static_cast<int64_t>(side);
          const int64_t at = span / 2 * d.In(0, 2);
          return static_cast<double>(d.In(-at - extent, -at + extent));
        };
        const int64_t big[] = {d.In(30000, 70000), d.In(70000, 3000000),
                               d.In(3000000, 2147483647)};
        s.a[2] = static_cast<double>(big[d.In(0, 2)]);
        s.a[3] = static_cast<double>(d.Chance(70) ? big[d.In(0, 2)] : d.In(1, 400));
        s.a[0] = place(w, s.a[2]);
        s.a[1] = place(h, s.a[3]);
        s.a[4] = d.Chance(50) ? s.a[2] : static_cast<double>(d.In(1, 2147483647));
        s.a[5] = d.Chance(50) ? s.a[3] : static_cast<double>(d.In(1, 2147483647));
      }
      break;
  }
  return s;
}

// Two pictures of one size, format and row padding, with the same noise in
// them; one drawn on by each rasterizer.
struct PicturePair {
  PicturePair(Dice& d, int w, int h, QImage::Format format, int padding)
      : stride(static_cast<qsizetype>(w) * 4 + padding * 4),
        mine(static_cast<size_t>(stride * h)),
        theirs(mine.size()) {
    for (size_t i = 0; i < mine.size(); i += 8) {
      const uint64_t noise = d.Next();
      std::memcpy(mine.data() + i, &noise, std::min<size_t>(8, mine.size() - i));
    }
    if (format == QImage::Format_ARGB32_Premultiplied) {
      // Valid premultiplied pixels: opaque ones.
      for (size_t i = 3; i < mine.size(); i += 4) mine[i] = 0xFF;
    }
    theirs = mine;
    if (padding == 0) {
      // A picture that owns its pixels, as Picture makes them.
      ownMine = QImage(w, h, format);
      std::memcpy(ownMine.bits(), mine.data(), mine.size());
      ownTheirs = ownMine.copy();
    } else {
      // Rows with gaps between them: the gaps must stay untouched.
      ownMine = QImage(mine.data(), w, h, stride, format);
      ownTheirs = QImage(theirs.data(), w, h, stride, format);
    }
  }

  bool Same(std::string* where) const {
    for (int y = 0; y < ownMine.height(); ++y) {
      const uchar* a = ownMine.constScanLine(y);
      const uchar* b = ownTheirs.constScanLine(y);
      if (std::memcmp(a, b, static_cast<size_t>(stride)) == 0) continue;
      for (qsizetype i = 0; i < stride; ++i) {
        if (a[i] != b[i]) {
          std::ostringstream s;
          s << "first difference at x " << i / 4 << " (byte " << i << "), y " << y;
          *where = s.str();
          return false;
        }
      }
    }
    return true;
  }

  qsizetype stride;
  std::vector<uchar> mine, theirs;
  QImage ownMine, ownTheirs;
};

struct Setting {
  int w, h;
  QImage::Format format;
  int padding;
};

void CompareRandomShapes(uint64_t seed, const Setting& setting, int rounds, int shapesPerRound) {
  Dice d(seed);
  for (int round = 0; round < rounds; ++round) {
    PicturePair pair(d, setting.w, setting.h, setting.format, setting.padding);
    platform::Graphics mine(&pair.ownMine);
    reference::ReferenceGraphics theirs(&pair.ownTheirs);
    for (int k = 0; k < shapesPerRound; ++k) {
      const Shape s = RandomShape(d, setting.w, setting.h);
      s.Draw(mine);
      s.Draw(theirs);
      std::string where;
      ASSERT_TRUE(pair.Same(&where))
          << s.Describe() << " on " << setting.w << " x " << setting.h << " (seed " << seed
          << ", round " << round << ", shape " << k << "): " << where;
    }
  }
}

TEST(GraphicsEquivalence, RandomShapesMatchTheReferencePixelForPixel) {
  const Setting settings[] = {
      {334, 230, QImage::Format_RGB32, 0},
      {334, 230, QImage::Format_ARGB32_Premultiplied, 0},
      {61, 47, QImage::Format_RGB32, 3},
      {40, 40, QImage::Format_ARGB32, 0},
      {1, 1, QImage::Format_RGB32, 0},
      {7, 3, QImage::Format_RGB32, 1},
      {3, 19, QImage::Format_RGB32, 0},
      {150, 1, QImage::Format_RGB32, 2},
  };
  uint64_t seed = 1;
  for (const Setting& setting : settings) {
    const bool large = setting.w * setting.h > 10000;
    CompareRandomShapes(seed++, setting, large ? 60 : 500, large ? 40 : 8);
    if (HasFatalFailure()) return;
  }
}

// The shapes the polygon effects draw over and over: a wiped picture, a
// spiral star outlined with a tall pen and then filled.
TEST(GraphicsEquivalence, PolygonEffectFramesMatchTheReference) {
  Dice d(99);
  PicturePair pair(d, 334, 230, QImage::Format_RGB32, 0);
  platform::Graphics mine(&pair.ownMine);
  reference::ReferenceGraphics theirs(&pair.ownTheirs);
  for (int frame = 0; frame < 200; ++frame) {
    const double phase = 1 + frame * 0.0137;
    std::vector<int32_t> p(151, 0);
    for (int i = 0; i <= 150; ++i) {
      p[static_cast<size_t>(i)] = static_cast<int32_t>(i % 2 == 1 ? 115 + i * std::sin(i * phase)
                                                                  : 167 + i * std::cos(i * phase));
    }
    auto draw = [&](auto& g) {
      g.SetForeColor(Color());
      g.FillRect(0, 0, 334, 230);
      g.SetPenWidth(1);
      g.SetPenHeight(5);
      g.SetForeColor(Color(200, 100, 50));
      g.DrawPolygon(p);
      g.SetForeColor(Color(50, 100, 200));
      g.FillPolygon(p);
    };
    draw(mine);
    draw(theirs);
    std::string where;
    ASSERT_TRUE(pair.Same(&where)) << "frame " << frame << ": " << where;
  }
}

}  // namespace
