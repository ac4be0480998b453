// The lightning bolts and effects 1 to 9, drawn on a black 334 x 230 picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <set>

#include "EffectScene.h"
#include "effects/ClassicEffects.h"
#include "effects/Lightning.h"

namespace {

using platform::Color;
using platform::RGB;
using testing_support::EffectScene;

// The three colours a plain bolt may be drawn in, kept as hex values so each pixel's colour can be
// looked up directly.
const std::set<uint32_t> kPale = {RGB(220, 255, 255).Hex(), 0xFFFFFF, RGB(255, 255, 200).Hex()};

// How many InRange(0, 2) draws were made from a generator that was `before`
// and is now `after`: the n for which `before` advanced by n such draws goes
// on exactly like `after`.
int ColourDraws(const platform::Random& before, const platform::Random& after) {
  // Tries each count from 0 up to 300 and returns the first whose probe agrees with `after` on
  // four later outputs; -1 means no count up to 300 matched.
  for (int n = 0; n <= 300; ++n) {
    platform::Random probe = before;
    for (int i = 0; i < n; ++i) probe.InRange(0, 2);
    platform::Random rest = after;
    bool same = true;
    for (int i = 0; i < 4 && same; ++i) same = probe.Number() == rest.Number();
    if (same) return n;
  }
  return -1;
}

// The ink of straight lines drawn with a 1 x 1 pen, for comparison.
std::vector<std::pair<int, int>> LinesInk(std::initializer_list<std::array<int, 4>> lines) {
  EffectScene s;
  s.picture.Graphics().SetForeColor(Color(255, 255, 255));
  for (const auto& l : lines) s.picture.Graphics().DrawLine(l[0], l[1], l[2], l[3]);
  return s.Ink();
}

// Each line of a plain bolt takes one colour draw, so the draw count equals the line count: size
// 200 lies in 144 to 287 and gives 16, while sizes of 17 or less, including 0 and -5, give a
// single line.
TEST(Lightning, SplitsBySizeWithOneColourDrawPerLine) {
  // Size 17 is one line, 18 to 35 two, 36 to 71 four ... 144 to 287 sixteen.
  const std::pair<int32_t, int> cases[] = {{-5, 1}, {0, 1},  {17, 1},  {18, 2},
                                           {35, 2}, {36, 4}, {200, 16}, {287, 16}};
  for (const auto& [size, lines] : cases) {
    EffectScene s;
    const platform::Random before = s.randy;
    auto fx = s.Context();
    effects::Lightning(fx, 10, 115, 320, 115, size);
    EXPECT_EQ(ColourDraws(before, s.randy), lines) << size;
    for (const auto& [x, y] : s.Ink()) ASSERT_TRUE(kPale.count(s.At(x, y).Hex())) << size;
    // Whatever the bolt did to the pen, it is left at 1 x 1 afterwards.
    EXPECT_EQ(fx.g.PenWidth(), 1);
    EXPECT_EQ(fx.g.PenHeight(), 1);
  }
}

TEST(Lightning, HalvesMeetAtTheDisplacedMidpoint) {
  // Reseeding with 5 before both the prediction and the bolt gives Lightning the same two Rnd
  // values, rx and ry.
  platform::SeedRnd(5);
  const double rx = platform::Rnd(), ry = platform::Rnd();
  // The midpoint of (10, 20) and (60, 40) is (35, 30); each coordinate moves by (r - 0.5) * 18 for
  // size 18 and is truncated toward zero.
  const int mx = static_cast<int>(std::trunc(35 + (rx - 0.5) * 18));
  const int my = static_cast<int>(std::trunc(30 + (ry - 0.5) * 18));

  platform::SeedRnd(5);
  EffectScene s;
  auto fx = s.Context();
  // A 4-pixel pen is set before the call, yet the result must match lines drawn with a 1 x 1 pen.
  fx.g.SetPenWidth(4);
  effects::Lightning(fx, 10, 20, 60, 40, 18);
  EXPECT_EQ(s.Ink(), LinesInk({{10, 20, mx, my}, {60, 40, mx, my}}));

  EffectScene straight;
  auto line = straight.Context();
  // Size 17 is below the first split, so the bolt is the straight segment.
  effects::Lightning(line, 10, 20, 60, 40, 17);
  EXPECT_EQ(straight.Ink(), LinesInk({{10, 20, 60, 40}}));
}

TEST(Lightning, ColouredBoltUsesOnlyItsColour) {
  EffectScene s;
  const platform::Random before = s.randy;
  auto fx = s.Context();
  const Color colour(12, 34, 56);
  effects::ColorLightning(fx, 0, 115, 334, 115, 200, colour);
  // A coloured bolt makes no colour draw at all, and it leaves its colour as the foreground
  // colour.
  EXPECT_EQ(ColourDraws(before, s.randy), 0);
  const auto ink = s.Ink();
  EXPECT_GT(ink.size(), 300u);
  for (const auto& [x, y] : ink) ASSERT_EQ(s.At(x, y), colour);
  EXPECT_EQ(fx.g.ForeColor(), colour);
}

TEST(Lightning, FarEndsAndHugeSizesStayBounded) {
  EffectScene s;
  auto fx = s.Context();
  const platform::Random before = s.randy;
  // The largest int32 value is used for every end and for the size, so the split depth must stay
  // bounded rather than grow with the size.
  const int32_t kBig = std::numeric_limits<int32_t>::max();
  effects::Lightning(fx, -kBig, -kBig, kBig, kBig, kBig);
  EXPECT_LE(ColourDraws(before, s.randy), 256);
}

TEST(ClassicEffects, ElectricIsAStraightLineWhileQuiet) {
  std::vector<std::pair<int, int>> middle;
  for (int x = 0; x < 334; ++x) middle.emplace_back(x, 115);
  // Levels 0 to 8 all give the full row 115, from column 0 to 333.
  for (int v = 0; v <= 8; ++v) {
    EffectScene s;
    auto fx = s.Context();
    effects::DrawLightning(fx, v, 0);
    EXPECT_EQ(s.Ink(), middle) << v;
  }
}

TEST(ClassicEffects, MachineGrowsRimAndBoltWithTheLevel) {
  struct Case {
    int32_t v;
    bool rim, bolt;
  };
  // The green rim first appears at level 2, and the pale bolt first appears at level 6.
  for (const Case& c : {Case{1, false, false}, Case{2, true, false}, Case{5, true, false},
                        Case{6, true, true}, Case{100, true, true}}) {
    EffectScene s;
    auto fx = s.Context();
    effects::DrawCloud(fx, c.v, 3);
    std::set<uint32_t> colours;
    for (const auto& [x, y] : s.Ink()) colours.insert(s.At(x, y).Hex());
    EXPECT_EQ(colours.count(0x00FF00) == 1, c.rim) << c.v;
    const bool pale = std::any_of(colours.begin(), colours.end(),
                                  [](uint32_t k) { return kPale.count(k) > 0; });
    EXPECT_EQ(pale, c.bolt) << c.v;
  }
  EffectScene dot;
  auto fx = dot.Context();
  effects::DrawCloud(fx, 1, 3);
  EXPECT_EQ(dot.Ink(), (std::vector<std::pair<int, int>>{{30, 99}}));  // (200 - 1) / 2 made whole
}

TEST(ClassicEffects, BoxesAreInsetByTheLevel) {
  EffectScene quiet;
  auto q = quiet.Context();
  // At level 0 nothing is drawn.
  effects::Drawboxes(q, 0, 0);
  EXPECT_TRUE(quiet.Ink().empty());

  EffectScene s;
  s.masterColor = RGB(200, 150, 50);
  auto fx = s.Context();
  effects::Drawboxes(fx, 100, 0);
  // At level 100 the box is inset by 100: its sides are at columns 100 and 234, and its top and
  // bottom are at rows 100 and 130.
  EXPECT_EQ(s.At(100, 115), RGB(100, 50, 0));  // sides darkened by 100, clamped
  EXPECT_EQ(s.At(234, 115), RGB(100, 50, 0));
  EXPECT_EQ(s.At(150, 100), s.masterColor);  // top and bottom, drawn last
  EXPECT_EQ(s.At(150, 130), s.masterColor);
  EXPECT_EQ(s.At(100, 100), s.masterColor);
  // Top and bottom each cover columns 100 to 234, which is 135 pixels; each side adds the 29 rows
  // between them.
  EXPECT_EQ(s.Ink().size(), 2u * 135 + 2u * 29);
}

TEST(ClassicEffects, PartyBoxStaysOnThePicture) {
  // Level 230 equals the picture height. Every seed must still give a v x v outline of 4v - 4
  // pixels, or a single pixel when v is 1.
  for (int32_t v : {1, 50, 229, 230}) {
    for (int seed = 0; seed < 5; ++seed) {
      EffectScene s;
      s.randy.Seed(seed);
      auto fx = s.Context();
      effects::DrawSquare(fx, v, 0);
      const auto ink = s.Ink();
      int x0 = 334, y0 = 230, x1 = -1, y1 = -1;
      for (const auto& [x, y] : ink) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
      EXPECT_EQ(x1 - x0 + 1, v) << v;
      EXPECT_EQ(y1 - y0 + 1, v) << v;
      EXPECT_EQ(static_cast<int>(ink.size()), v == 1 ? 1 : 4 * v - 4) << v;
    }
  }
}

// At level 0 the four calls draw only their blue and green guide lines.
TEST(ClassicEffects, QuietLazersAndCirclesDrawOnlyTheLines) {
  EffectScene s;
  auto fx = s.Context();
  effects::DrawLazers(fx, 0, "left");
  effects::DrawLazers(fx, 0, "right");
  effects::DrawStereoCircles(fx, 0, "left");
  effects::DrawStereoCircles(fx, 0, "right");
  EXPECT_EQ(s.At(0, 229), Color::FromHex(0x0000FF));  // up the left edge
  EXPECT_EQ(s.At(0, 100), Color::FromHex(0x0000FF));
  EXPECT_EQ(s.At(0, 0), Color::FromHex(0x00FF00));  // the diagonal ends on the corner
  EXPECT_EQ(s.At(333, 229), Color::FromHex(0x00FF00));
  for (const auto& [x, y] : s.Ink()) {
    const uint32_t c = s.At(x, y).Hex();
    ASSERT_TRUE(c == 0x0000FF || c == 0x00FF00) << x << "," << y;
  }
}

TEST(ClassicEffects, ThreeDEqualizerBarsAndTheirJoin) {
  EffectScene s;
  auto fx = s.Context();
  effects::Draw3DEQ(fx, 50, 0);  // b = 5
  EXPECT_EQ(s.At(40, 199), RGB(0, 150, 0));   // back bar (40, 150, 6, 50)
  EXPECT_EQ(s.At(45, 150), RGB(0, 150, 0));
  // Column 46 is black, so the back bar is exactly six columns wide.
  EXPECT_EQ(s.At(46, 150), Color());
  EXPECT_EQ(s.At(35, 229), RGB(0, 255, 0));   // front bar (35, 180, 5, 50)
  EXPECT_EQ(s.At(39, 180), RGB(0, 255, 0));
  EXPECT_EQ(s.At(42, 150), RGB(0, 0, 255));   // the join from (42, 150) to (37, 180)
  EXPECT_EQ(s.At(37, 180), RGB(0, 0, 255));
}

TEST(ClassicEffects, StarAndWaveDrawTowardTheirTargets) {
  EffectScene star;
  auto fx = star.Context();
  // Level 0 with -1 for both sides: every pixel drawn, the centre included, is one of the pale
  // bolt colours.
  effects::DrawStar(fx, 0, -1, "left");
  effects::DrawStar(fx, 0, -1, "right");
  EXPECT_TRUE(kPale.count(star.At(167, 115).Hex()));
  for (const auto& [x, y] : star.Ink()) ASSERT_TRUE(kPale.count(star.At(x, y).Hex()));

  EffectScene wave;
  wave.masterColor = RGB(1, 2, 3);
  auto w = wave.Context();
  effects::DrawWave(w, 50, 0);
  // Pixels of the wave that are not the master colour are counted.
  int others = 0;
  for (const auto& [x, y] : wave.Ink()) others += !(wave.At(x, y) == wave.masterColor);
  EXPECT_LE(others, 1);  // the random pixel
  EXPECT_EQ(wave.At(50, 180), wave.masterColor);  // the bolt starts at (v, H - v)
}

}  // namespace
