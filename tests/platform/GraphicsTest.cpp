/*
 * Tests of the drawing layer: each case draws with Graphics on a Picture and reads the result back
 * as rows of '#' and '.', either against a table of expected rows or against properties such as
 * symmetry, clipping or pixel counts. Blank gives every case a black picture with white ink, Rows
 * turns pixels into strings, CountInk counts the '#' cells, and ExpectDrawings runs a table of
 * drawings on fresh pictures of one size. Further tests cover values without a whole number,
 * extreme integers, truncation of real arguments, text compared with QPainter's own text,
 * Picture's size, move and resize, DrawPicture, and Graphics over a plain QImage that is later
 * replaced.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/drawing/Fonts.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/RGBSurface.h"

using platform::Color;
using platform::Graphics;
using platform::Picture;

namespace {

// Any colour other than black would show as '#'; white is what the pixel checks below compare
// against.
constexpr Color kInk{255, 255, 255};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A black picture with white ink and a 1 x 1 pen.
Picture Blank(int w, int h) {
  Picture p(w, h);
  // A new Picture starts white (see SizeSurfacesAndRetainedPixels), so it is filled black with the
  // fore colour before the ink is set.
  p.Graphics().SetForeColor(Color());
  p.Graphics().FillRect(0, 0, w, h);
  p.Graphics().SetForeColor(kInk);
  return p;
}

// The picture as rows of '#' (not black) and '.' (black).
std::vector<std::string> Rows(Picture& p) {
  std::vector<std::string> rows;
  for (int y = 0; y < p.Height(); ++y) {
    std::string row;
    // Only exact black counts as '.', so ink of any colour, such as the red text further down,
    // shows as '#'.
    for (int x = 0; x < p.Width(); ++x) row += p.RGBSurface().Pixel(x, y) == Color() ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

int CountInk(Picture& p) {
  int n = 0;
  // Goes through Rows, so this counts every non-black pixel, not only pixels equal to kInk.
  for (const auto& row : Rows(p))
    for (char c : row) n += c == '#';
  return n;
}

struct Drawing {
  const char* name;
  std::function<void(Graphics&)> draw;
  std::vector<std::string> expected;
};

void ExpectDrawings(const std::vector<Drawing>& cases, int w, int h) {
  for (const auto& c : cases) {
    // A fresh picture per case keeps pen sizes and colours set inside one lambda from reaching the
    // next.
    Picture p = Blank(w, h);
    c.draw(p.Graphics());
    EXPECT_EQ(Rows(p), c.expected) << c.name;
  }
}

TEST(Graphics, LinesIncludeBothEndsAndCarryThePen) {
  ExpectDrawings(
      {
          {"horizontal", [](Graphics& g) { g.DrawLine(1, 1, 4, 1); },
           {"......", ".####.", "......", "......", "......"}},
          {"diagonal backwards", [](Graphics& g) { g.DrawLine(4, 4, 0, 0); },
           {"#.....", ".#....", "..#...", "...#..", "....#."}},
          {"shallow", [](Graphics& g) { g.DrawLine(0, 0, 5, 2); },
           {"##....", "..##..", "....##", "......", "......"}},
          {"steep", [](Graphics& g) { g.DrawLine(1, 0, 2, 4); },
           {".#....", ".#....", "..#...", "..#...", "..#..."}},
          {"equal ends give one pen dot", [](Graphics& g) {
             // The pen's top-left corner sits on the point: a 2 x 3 pen at (2, 1) covers columns 2
             // and 3 and rows 1 to 3.
             g.SetPenWidth(2);
             g.SetPenHeight(3);
             g.DrawLine(2, 1, 2, 1);
           },
           {"......", "..##..", "..##..", "..##..", "......"}},
          {"pen hangs right and down", [](Graphics& g) {
             // A pen 2 high inks row 1 as well as row 0; the pen grows right and down from each
             // point, never up or left.
             g.SetPenHeight(2);
             g.DrawLine(0, 0, 3, 0);
           },
           {"####..", "####..", "......", "......", "......"}},
          {"pen of width 0 draws nothing", [](Graphics& g) {
             g.SetPenWidth(0);
             g.DrawLine(0, 0, 3, 3);
           },
           {"......", "......", "......", "......", "......"}},
          {"clipped at the edges", [](Graphics& g) { g.DrawLine(-3, 2, 8, 2); },
           {"......", "......", "######", "......", "......"}},
      },
      6, 5);
}

TEST(Graphics, LineCoversTheSamePixelsEitherWay) {
  // Ends in several directions, shallow and steep; each pair is drawn forwards and backwards.
  const int ends[][4] = {{0, 0, 9, 3}, {1, 8, 7, 2}, {0, 0, 4, 9}, {9, 1, 0, 6}, {2, 3, 8, 6}};
  for (const auto& e : ends) {
    Picture a = Blank(10, 10), b = Blank(10, 10);
    a.Graphics().DrawLine(e[0], e[1], e[2], e[3]);
    b.Graphics().DrawLine(e[2], e[3], e[0], e[1]);
    EXPECT_EQ(Rows(a), Rows(b)) << e[0] << "," << e[1] << " - " << e[2] << "," << e[3];
    EXPECT_EQ(a.RGBSurface().Pixel(e[0], e[1]), kInk);
    EXPECT_EQ(a.RGBSurface().Pixel(e[2], e[3]), kInk);
    // One pixel per step along the longer axis: (0, 0) to (9, 3) spans 9 columns, so 10 pixels,
    // neither end doubled nor missed.
    EXPECT_EQ(CountInk(a), std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1])) + 1);
  }
}

TEST(Graphics, FarAwayEndsAreClippedExactly) {
  Picture p = Blank(6, 4);
  // From far left to far right along row 2, and a long diagonal through (0, 0).
  p.Graphics().DrawLine(-2000000000, 2, 2000000000, 2);
  p.Graphics().DrawLine(-2000000000, -2000000000, 2000000000, 2000000000);
  // The diagonal crosses the picture at (0, 0) to (3, 3) and the horizontal fills row 2, so
  // clipping ends 2e9 away must keep both lines exactly where they would be if short.
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"#.....", ".#....", "######", "...#.."}));
}

TEST(Graphics, RectanglesAndTheirOutlines) {
  ExpectDrawings(
      {
          {"fill covers w x h", [](Graphics& g) { g.FillRect(1, 1, 3, 2); },
           {"......", ".###..", ".###..", "......", "......"}},
          {"fill partly outside", [](Graphics& g) { g.FillRect(-2, 3, 4, 9); },
           {"......", "......", "......", "##....", "##...."}},
          {"outline inside the box", [](Graphics& g) { g.DrawRect(0, 0, 5, 4); },
           {"#####.", "#...#.", "#...#.", "#####.", "......"}},
          {"outline with a 2 x 1 pen", [](Graphics& g) {
             // With a 2 x 1 pen the sides are two columns thick yet end at column 5, the box's
             // last column: the outline stays inside the box.
             g.SetPenWidth(2);
             g.DrawRect(0, 0, 6, 5);
           },
           {"######", "##..##", "##..##", "##..##", "######"}},
          {"one column wide", [](Graphics& g) { g.DrawRect(2, 1, 1, 3); },
           {"......", "..#...", "..#...", "..#...", "......"}},
          {"clear rect uses the clear colour", [](Graphics& g) {
             // ClearRect paints with the clear colour, not the fore colour; black makes the
             // cleared inside read as '.'.
             g.FillRect(0, 0, 6, 5);
             g.SetClearColor(Color());
             g.ClearRect(1, 1, 4, 3);
           },
           {"######", "#....#", "#....#", "#....#", "######"}},
      },
      6, 5);
}

TEST(Graphics, OvalsStayInsideTheirBox) {
  ExpectDrawings(
      {
          {"filled circle", [](Graphics& g) { g.FillOval(0, 0, 5, 5); },
           {".###..", "#####.", "#####.", "#####.", ".###.."}},
          {"ring", [](Graphics& g) { g.DrawOval(0, 0, 5, 5); },
           {".###..", "#...#.", "#...#.", "#...#.", ".###.."}},
          {"one pixel high", [](Graphics& g) { g.FillOval(1, 2, 4, 1); },
           {"......", "......", ".####.", "......", "......"}},
          {"round rect", [](Graphics& g) { g.FillRoundRect(0, 0, 6, 5, 4, 4); },
           {".####.", "######", "######", "######", ".####."}},
      },
      6, 5);

  // Larger ovals: everything drawn lies in the box, the filled oval is
  // symmetric, the ring is part of the filled oval and touches all four sides.
  const int boxes[][4] = {{1, 2, 17, 9}, {0, 0, 20, 20}, {3, 1, 8, 16}, {2, 2, 1, 7}};
  for (const auto& b : boxes) {
    Picture fill = Blank(22, 22), ring = Blank(22, 22);
    fill.Graphics().FillOval(b[0], b[1], b[2], b[3]);
    ring.Graphics().DrawOval(b[0], b[1], b[2], b[3]);
    const auto f = Rows(fill), r = Rows(ring);
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < 22; ++y) {
      for (int x = 0; x < 22; ++x) {
        // The box holds columns b[0] to b[0] + b[2] - 1 and rows b[1] to b[1] + b[3] - 1.
        const bool inBox = x >= b[0] && x < b[0] + b[2] && y >= b[1] && y < b[1] + b[3];
        if (!inBox) {
          EXPECT_EQ(f[y][x], '.') << x << "," << y;
        }
        if (r[y][x] == '#') {
          EXPECT_EQ(f[y][x], '#') << x << "," << y;
        }
        if (inBox) {
          // Mirror of x within the box: for box {1, 2, 17, 9}, x 1 maps to 2 * 1 + 17 - 1 - 1 =
          // 17, the box's last column.
          const int mx = 2 * b[0] + b[2] - 1 - x, my = 2 * b[1] + b[3] - 1 - y;
          EXPECT_EQ(f[y][x], f[y][mx]);
          EXPECT_EQ(f[y][x], f[my][x]);
        }
        // The ring must reach the box's first and last row and column, so the oval is as large as
        // its box.
        if (r[y][x] == '#') {
          top |= y == b[1];
          bottom |= y == b[1] + b[3] - 1;
          left |= x == b[0];
          right |= x == b[0] + b[2] - 1;
        }
      }
    }
    EXPECT_TRUE(top && bottom && left && right) << b[0] << "," << b[1] << "," << b[2] << "," << b[3];
  }
}

TEST(Graphics, PolygonsUseTheArrayFormAndTheEvenOddRule) {
  ExpectDrawings(
      {
          // Element 0 is not a coordinate; the four corners cover what
          // FillRect(1, 1, 3, 2) covers.
          {"rectangle", [](Graphics& g) { g.FillPolygon(std::vector<int32_t>{99, 1, 1, 4, 1, 4, 3, 1, 3}); },
           {".......", ".###...", ".###...", ".......", ".......", ".......", "......."}},
          {"outline closes", [](Graphics& g) { g.DrawPolygon(std::vector<int32_t>{0, 0, 0, 4, 0, 0, 4}); },
           {"#####..", "#..#...", "#.#....", "##.....", "#......", ".......", "......."}},
          {"triangle fill", [](Graphics& g) { g.FillPolygon(std::vector<int32_t>{0, 0, 0, 6, 0, 0, 6}); },
           {"#####..", "####...", "###....", "##.....", "#......", ".......", "......."}},
          {"one vertex is one dot", [](Graphics& g) { g.DrawPolygon(std::vector<int32_t>{0, 2, 3}); },
           {".......", ".......", ".......", "..#....", ".......", ".......", "......."}},
          {"far corners, exact edge", [](Graphics& g) {
             // The hypotenuse runs along x + y = 5 between corners about 2e9 apart; the rows come
             // out as the small triangle's pattern with one column less per row (4 in row 0
             // against 5), so any rounding in the long edge would show.
             g.FillPolygon(std::vector<int32_t>{0, -1000000000, -1000000000, 1000000005, -1000000000,
                                                -1000000000, 1000000005});
           },
           {"####...", "###....", "##.....", "#......", ".......", ".......", "......."}},
          {"outline with a tall pen", [](Graphics& g) {
             // The first edge from (1, 1) to (5, 1), three rows tall, gives rows 1 to 3; the edge
             // down to (5, 2) and the closing edge back to (1, 1) add the rest.
             g.SetPenHeight(3);
             g.DrawPolygon(std::vector<int32_t>{0, 1, 1, 5, 1, 5, 2});
           },
           {".......", ".#####.", ".#####.", ".#####.", "...###.", ".......", "......."}},
          {"two vertices fill nothing", [](Graphics& g) { g.FillPolygon(std::vector<int32_t>{0, 1, 1, 5, 5}); },
           {".......", ".......", ".......", ".......", ".......", ".......", "......."}},
      },
      7, 7);

  // A pentagram drawn through its points in star order leaves its centre
  // empty while the points are filled.
  std::vector<int32_t> star{0};
  for (int k = 0; k < 5; ++k) {
    // Stepping 144 degrees per vertex visits the five points of a circle in star order, starting
    // at the top.
    const double a = -M_PI / 2 + k * 4 * M_PI / 5;
    star.push_back(static_cast<int32_t>(std::lround(50 + 45 * std::cos(a))));
    star.push_back(static_cast<int32_t>(std::lround(50 + 45 * std::sin(a))));
  }
  Picture p = Blank(100, 100);
  p.Graphics().FillPolygon(star);
  // The centre lies inside the inner pentagon, which two edges cross on the way out, so even-odd
  // leaves it unfilled.
  EXPECT_EQ(p.RGBSurface().Pixel(50, 52), Color());
  // The top vertex is (50, 5); (50, 15) lies within that point's spike.
  EXPECT_EQ(p.RGBSurface().Pixel(50, 15), kInk);  // the top point
}

TEST(Graphics, NothingIsDrawnWithoutAValue) {
  // 3e9 and -3e9 lie outside the 32-bit range and count like NaN and the infinities: the whole
  // call draws nothing rather than a clamped shape.
  const double bad[] = {kNaN, kInf, -kInf, 3e9, -3e9};
  const std::vector<std::function<void(Graphics&, double)>> calls = {
      [](Graphics& g, double v) { g.DrawLine(v, 1, 3, 3); },
      [](Graphics& g, double v) { g.DrawLine(1, 1, 3, v); },
      [](Graphics& g, double v) { g.DrawRect(1, v, 3, 3); },
      [](Graphics& g, double v) { g.FillRect(1, 1, v, 3); },
      [](Graphics& g, double v) { g.DrawOval(v, 1, 3, 3); },
      [](Graphics& g, double v) { g.FillOval(1, 1, 3, v); },
      [](Graphics& g, double v) { g.FillRoundRect(1, v, 3, 3, 1, 1); },
      [](Graphics& g, double v) { g.DrawString("8", v, 5); },
      [](Graphics& g, double v) { g.SetPixel(2, v, kInk); },
      [](Graphics& g, double v) { g.ClearRect(v, 0, 5, 5); },
  };
  for (double v : bad) {
    for (size_t i = 0; i < calls.size(); ++i) {
      Picture p = Blank(8, 8);
      calls[i](p.Graphics(), v);
      EXPECT_EQ(CountInk(p), 0) << "call " << i << " with " << v;
    }
  }
}

// Every primitive with every pairing of extreme whole numbers: nothing may
// crash, hang or (in the sanitizer build) overflow.
TEST(Graphics, ExtremeNumbersAreSafe) {
  const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  const int32_t values[] = {lo, lo + 1, -1000000000, -1, 0, 3, 9, 1000000000, hi - 1, hi};
  Picture p = Blank(10, 10);
  Graphics& g = p.Graphics();
  g.SetPenWidth(3);
  for (int32_t a : values) {
    for (int32_t b : values) {
      g.DrawLine(a, b, b, a);
      g.DrawLine(a, 5, b, 5);
      g.DrawRect(a, b, hi, hi);
      g.DrawOval(a, 2, b, hi);
      g.FillOval(b, a, hi, b);
      g.DrawRoundRect(a, a, b, b, hi, a);
      g.FillPolygon(std::vector<int32_t>{0, a, b, hi, lo, b, a, lo, hi});
      g.DrawPolygon(std::vector<int32_t>{0, a, b, hi, lo, b, a});
    }
  }
  g.SetPenWidth(hi);
  g.SetPenHeight(hi);
  // A pen size beyond the limit is held at Graphics::kMaxPen.
  EXPECT_EQ(g.PenWidth(), Graphics::kMaxPen);
  g.DrawLine(lo, lo, hi, hi);
  g.DrawOval(0, 0, 10, 10);
  // The line with the largest pen crosses the picture and inks all 100 pixels, whatever the
  // earlier calls drew.
  EXPECT_EQ(CountInk(p), 100);
}

TEST(Graphics, EmptySizesDrawNothing) {
  // 0.9 truncates to 0, so it is as empty as a width of 0.
  const double sizes[][2] = {{0, 3}, {3, 0}, {-3, 3}, {3, -1}, {0.9, 5}};
  for (const auto& s : sizes) {
    Picture p = Blank(8, 8);
    Graphics& g = p.Graphics();
    g.DrawRect(2, 2, s[0], s[1]);
    g.FillRect(2, 2, s[0], s[1]);
    g.DrawOval(2, 2, s[0], s[1]);
    g.FillOval(2, 2, s[0], s[1]);
    g.DrawRoundRect(2, 2, s[0], s[1], 2, 2);
    g.FillRoundRect(2, 2, s[0], s[1], 2, 2);
    EXPECT_EQ(CountInk(p), 0) << s[0] << " x " << s[1];
  }
}

TEST(Graphics, RealArgumentsTruncateTowardZero) {
  Picture p = Blank(6, 4);
  // Each argument is truncated on its own: -0.5 becomes 0, not -1, and 0.99 + 2.7 is not rounded
  // up to a wider box.
  p.Graphics().FillRect(0.99, -0.5, 2.7, 1.9);  // (0, 0, 2, 1)
  // -0.9 and 0.5 truncate to 0, 3.2 and 3.9 to 3, so both ends are the single pixel (0, 3).
  p.Graphics().DrawLine(-0.9, 3.2, 0.5, 3.9);   // (0, 3) to (0, 3)
  EXPECT_EQ(Rows(p), (std::vector<std::string>{"##....", "......", "......", "#....."}));
}

TEST(Graphics, PixelsOutsideThePictureAreSkipped) {
  Picture p = Blank(4, 3);
  auto& s = p.RGBSurface();
  for (const auto& xy : std::vector<std::pair<double, double>>{{-1, 0}, {4, 0}, {0, -1}, {0, 3}, {kNaN, 0}, {1e12, 1}})
    s.SetPixel(xy.first, xy.second, kInk);
  EXPECT_EQ(CountInk(p), 0);
  EXPECT_EQ(s.Pixel(-1, 0), Color());
  EXPECT_EQ(s.Pixel(kNaN, kInf), Color());
  // (3.7, 2.2) truncates to (3, 2), the last pixel of the 4 x 3 picture.
  s.SetPixel(3.7, 2.2, Color(1, 2, 3));
  EXPECT_EQ(s.Pixel(3, 2), Color(1, 2, 3));
  // Graphics reads the same pixels as the surface.
  EXPECT_EQ(p.Graphics().Pixel(3, 2), Color(1, 2, 3));
}

TEST(Graphics, TextLandsAroundItsBaseline) {
  Picture p = Blank(80, 40);
  Graphics& g = p.Graphics();
  g.SetTextFont("Arial");
  g.SetTextSize(20);
  g.DrawString("HI", 5, 30);
  int inkAbove = 0, inkBelow = 0, minX = 80;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x)
      if (p.RGBSurface().Pixel(x, y) == kInk) {
        (y <= 30 ? inkAbove : inkBelow)++;
        minX = std::min(minX, x);
      }
  EXPECT_GT(inkAbove, 20);
  EXPECT_EQ(inkBelow, 0);  // capitals sit on the baseline
  EXPECT_GE(minX, 5);
  const double w = g.StringWidth("HI");
  EXPECT_GT(w, 10);
  EXPECT_LT(w, g.StringWidth("HIHI"));
  // '\r' starts a new line, so two lines measure twice one line's height.
  EXPECT_NEAR(g.StringHeight("A\rB"), 2 * g.TextHeight(), 1e-9);
  // Text that cannot reach the picture is skipped.
  Picture q = Blank(20, 20);
  // Both positions lie far outside the picture; nothing may reach it.
  q.Graphics().DrawString("far away", 2000000000, 10);
  q.Graphics().DrawString("far away", 2, -2000000000);
  EXPECT_EQ(CountInk(q), 0);
}

// A line of text lands on exactly the pixels a painter's text would set, the
// first time and when it is drawn again elsewhere (from the pictures of lines
// kept for that), in every colour and size it is asked for.
TEST(Graphics, TextSetsThePixelsOfThePaintersText) {
  struct Case {
    const char* font;
    double size;
    Color colour;
    const char* text;
    int x, y;
  };
  // The second case starts left of the picture; the last repeats the first case's font, size and
  // colour at another place.
  const Case cases[] = {{"Arial", 20, Color(255, 0, 0), "HI there", 5, 30},
                        {"Arial", 13, Color(0, 255, 255), "HI there", -7, 12},
                        {"System", 12, Color(255, 255, 255), "LEFT CHANNEL", 3, 17},
                        {"Arial", 20, Color(255, 0, 0), "HI there", 61, 44}};
  Picture p = Blank(160, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The second pass draws the same text again over a cleared picture, where lines kept from the
    // first pass may be reused.
    for (int pass = 0; pass < 2; ++pass) {
      Graphics& g = p.Graphics();
      g.SetForeColor(Color(0, 0, 0));
      g.FillRect(0, 0, 160, 60);
      g.SetTextFont(c.font);
      g.SetTextSize(c.size);
      g.SetForeColor(c.colour);
      g.DrawString(c.text, c.x, c.y);
      // The same format as the picture, since QImage equality also compares formats.
      QImage expected(160, 60, p.Image().format());
      expected.fill(Qt::black);
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      // FontFor gives the same font Graphics uses for this family and size.
      painter.setFont(platform::FontFor(c.font, c.size));
      painter.setPen(QColor(c.colour.red, c.colour.green, c.colour.blue));
      painter.drawText(QPointF(c.x, c.y), QString(c.text));
      painter.end();
      EXPECT_EQ(p.Image(), expected) << "pass " << pass;
    }
  }
}

TEST(Picture, SizeSurfacesAndRetainedPixels) {
  Picture p(7, 5);
  EXPECT_EQ(p.Width(), 7);
  EXPECT_EQ(p.Height(), 5);
  EXPECT_EQ(p.Depth(), 32);
  EXPECT_EQ(p.Image().format(), QImage::Format_RGB32);
  // A new picture starts white.
  EXPECT_EQ(p.RGBSurface().Pixel(6, 4), Color(255, 255, 255));
  // The drawing context is one object whose settings last.
  p.Graphics().SetPenHeight(5);
  // The same object each time, so settings made through one call stay for the next.
  EXPECT_EQ(&p.Graphics(), &p.Graphics());
  Picture moved = std::move(p);
  EXPECT_EQ(moved.Graphics().PenHeight(), 5);

  moved.Graphics().SetForeColor(Color(0, 0, 255));
  moved.Graphics().FillRect(0, 0, 2, 2);
  moved.Graphics().SetClearColor(Color(9, 9, 9));
  // The kept area keeps its pixels (blue at (1, 0)); the new columns take the clear colour (9, 9,
  // 9 at (8, 0)).
  moved.Resize(9, 1);
  EXPECT_EQ(moved.Graphics().Width(), 9);
  EXPECT_EQ(moved.RGBSurface().Pixel(1, 0), Color(0, 0, 255));
  EXPECT_EQ(moved.RGBSurface().Pixel(8, 0), Color(9, 9, 9));

  // A negative height gives an empty picture: drawing does nothing and reading any pixel gives
  // black.
  Picture empty(0, -4);
  empty.Graphics().FillRect(0, 0, 10, 10);
  empty.Graphics().DrawString("x", 0, 5);
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.RGBSurface().Pixel(0, 0), Color());
}

TEST(Picture, DrawPictureCopiesClippedPixels) {
  Picture src = Blank(3, 2);
  src.Graphics().FillRect(0, 0, 1, 2);
  Picture dst = Blank(5, 3);
  // Only src (0, 0) lands inside, at (3, 2); src row 1 would fall on row 3, past the last row.
  dst.Graphics().DrawPicture(src, 3, 2);   // only column 0, row 0 of src reaches
  // Src column 2 is black, so this copy leaves dst black where it lands.
  dst.Graphics().DrawPicture(src, -2, 0);  // src column 2 lands on column 0
  EXPECT_EQ(Rows(dst), (std::vector<std::string>{".....", ".....", "...#."}));
  // Drawing a picture onto itself reads the pixels from before the copy.
  dst.Graphics().DrawPicture(dst, 0, -2);
  EXPECT_EQ(Rows(dst), (std::vector<std::string>{"...#.", ".....", "...#."}));
}

TEST(Graphics, WorksOnAnyImage) {
  // A 3-byte pixel format, not the 32-bit one Picture makes.
  QImage image(4, 2, QImage::Format_RGB888);
  image.fill(Qt::black);
  Graphics g(&image);
  g.SetForeColor(Color(10, 20, 30));
  g.DrawLine(0, 1, 3, 1);
  EXPECT_EQ(image.pixelColor(3, 1), QColor(10, 20, 30));
  EXPECT_EQ(image.pixelColor(3, 0), QColor(Qt::black));
  // The image may be replaced; the context follows its size.
  image = QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  // The fill is clipped to the new 2 x 2 image and uses the fore colour set before the swap.
  g.FillRect(-5, -5, 100, 100);
  EXPECT_EQ(g.Width(), 2);
  EXPECT_EQ(g.Pixel(1, 1), Color(10, 20, 30));
}

}  // namespace
