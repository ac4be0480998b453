/*
 * Checks the RGB, CMY and HSV colour constructors against expected 0xRRGGBB values read back
 * through Hex(). Each ColorCase holds a label, a Color built when the cases are listed, and the
 * expected value. The single parameterised test compares them and prints the label and the actual
 * hex on failure. The three instantiations group the cases by colour model and cover in-range
 * values, clamping, truncation of fractions, wrapping of hue, and NaN and infinite inputs.
 */
#include "platform/drawing/Color.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::CMY;
using platform::Color;
using platform::HSV;
using platform::RGB;

// NaN and the infinities are passed straight into the constructors; every channel that receives
// one must still come out as a value from 0 to 255.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A label, the Color built by the call under test, and the expected 0xRRGGBB value.
struct ColorCase {
  const char* what;
  Color got;
  uint32_t expected;
};

class ColorCases : public ::testing::TestWithParam<ColorCase> {};

// Hex is streamed in hexadecimal so that a failure can be set against the expected literal digit
// by digit.
TEST_P(ColorCases, GivesExpectedColour) {
  const ColorCase& c = GetParam();
  EXPECT_EQ(c.got.Hex(), c.expected) << c.what << ": got " << std::hex << c.got.Hex();
}

// Channels clamp to 0..255 and their fractions truncate. For example 256 becomes 255, -5 becomes
// 0, 12.9 becomes 12 (0x0C) and 254.999 becomes 254 (0xFE). NaN gives 0, +inf gives 255 and -inf
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rgb, ColorCases,
    ::testing::Values(ColorCase{"in range", RGB(128, 255, 0), 0x80FF00},
                      ColorCase{"clamped", RGB(256, -5, 300.7), 0xFF00FF},
                      ColorCase{"truncated", RGB(12.9, 0.99, 254.999), 0x0C00FE},
                      ColorCase{"negative red", RGB(-195, 105, 215), 0x0069D7},
                      ColorCase{"NaN and infinities", RGB(kNaN, kInf, -kInf), 0x00FF00}));

// Each channel is 255 times (1 - ink), truncated. For example CMY(0.51, 0.02, 0) gives 124.95 →
// 0x7C, 249.9 → 0xF9 and 255 → 0xFF. Ink outside 0..1 clamps, and NaN ink reads as none.
INSTANTIATE_TEST_SUITE_P(
    Cmy, ColorCases,
    ::testing::Values(ColorCase{"no ink", CMY(0, 0, 0), 0xFFFFFF},
                      ColorCase{"full ink", CMY(1, 1, 1), 0x000000},
                      ColorCase{"cyan", CMY(1, 0, 0), 0x00FFFF},
                      ColorCase{"fractions truncate", CMY(0.51, 0.02, 0), 0x7CF9FF},
                      ColorCase{"fractions truncate 2", CMY(0.47, 0, 0.82), 0x87FF2D},
                      ColorCase{"out of range and NaN", CMY(2, -1, kNaN), 0x00FFFF}));

// Hue is a fraction of the colour circle that wraps: 0.25 gives chartreuse with 127.5 truncated to
// 0x7F, and -0.5 wraps to 0.5, which is cyan. In double arithmetic 1 - 1e-17 equals 1.0, so the
// tiny negative hue checks that a hue that lands on exactly one after wrapping still reads as red.
INSTANTIATE_TEST_SUITE_P(
    Hsv, ColorCases,
    ::testing::Values(ColorCase{"red", HSV(0, 1, 1), 0xFF0000},
                      ColorCase{"chartreuse", HSV(0.25, 1, 1), 0x7FFF00},
                      ColorCase{"cyan", HSV(0.5, 1, 1), 0x00FFFF},
                      ColorCase{"grey", HSV(0.7, 0, 0.5), 0x7F7F7F},
                      ColorCase{"black", HSV(0.3, 1, 0), 0x000000},
                      ColorCase{"hue 1 wraps to red", HSV(1, 1, 1), 0xFF0000},
                      ColorCase{"hue 2 wraps to red", HSV(2, 1, 1), 0xFF0000},
                      ColorCase{"negative hue wraps", HSV(-0.5, 1, 1), 0x00FFFF},
                      ColorCase{"tiny negative hue is red", HSV(-1e-17, 1, 1), 0xFF0000},
                      ColorCase{"s and v clamp high", HSV(0.25, 5, 7), 0x7FFF00},
                      ColorCase{"s clamps low", HSV(0.25, -1, 0.5), 0x7F7F7F},
                      ColorCase{"v clamps low", HSV(0.25, 1, -3), 0x000000},
                      ColorCase{"NaN hue is red", HSV(kNaN, 1, 1), 0xFF0000},
                      ColorCase{"infinite hue is red", HSV(kInf, 1, 1), 0xFF0000},
                      ColorCase{"all NaN", HSV(kNaN, kNaN, kNaN), 0x000000}));

}  // namespace
