#include "platform/numbers/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using platform::Format;

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// Odometer: whole minutes, then the seconds within the minute as hundredths.
double Odometer(int seconds) { return std::floor(seconds / 60.0) + (seconds % 60) / 100.0; }

class FormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, GivesExpectedText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(c.value, c.pattern), c.expected) << "value " << c.value << " pattern \"" << c.pattern << "\"";
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    ReadOuts, FormatCases,
    ::testing::Values(
        // Odometer and play time.
        FormatCase{Odometer(3725), "000000000000000#.00", "0000000000000062.05"},
        FormatCase{Odometer(59), "000000000000000#.00", "0000000000000000.59"},
        FormatCase{Odometer(0), "000000000000000#.00", "0000000000000000.00"},
        FormatCase{2 + 5 / 100.0, "00#.00", "002.05"},
        FormatCase{123 + 59 / 100.0, "00#.00", "123.59"},
        FormatCase{1234 + 1 / 100.0, "00#.00", "1234.01"},
        // File count.
        FormatCase{0, "00000#", "000000"},
        FormatCase{1234, "00000#", "001234"},
        FormatCase{1234567, "00000#", "1234567"},
        // Percentages of the sliders.
        FormatCase{256 / 512.0 * 100, "##0", "50"},
        FormatCase{64 / 512.0 * 100, "##0", "13"},  // exactly 12.5
        FormatCase{0 / 512.0 * 100, "##0", "0"},
        FormatCase{512 / 512.0 * 100, "##0", "100"},
        FormatCase{128 / 255.0 * 100, "##0", "50"},
        FormatCase{-255 / 255.0 * 100, "-##0", "-100"},
        FormatCase{-128 / 255.0 * 100, "-##0", "-50"},
        FormatCase{-1 / 255.0 * 100, "-##0", "0"},  // rounds to zero: no sign
        FormatCase{50, "-##0", "50"},
        // Rpm read-out.
        FormatCase{0, "00#", "000"},
        FormatCase{0, "000", "000"},
        FormatCase{12, "00#", "012"},
        FormatCase{99.5, "00#", "100"},
        FormatCase{1234, "00#", "1234"}));

INSTANTIATE_TEST_SUITE_P(
    Rules, FormatCases,
    ::testing::Values(
        // Half away from zero on the exact value of the double.
        FormatCase{2.5, "##0", "3"},
        FormatCase{-2.5, "-##0", "-3"},
        FormatCase{0.125, "0.00", "0.13"},
        FormatCase{-0.125, "-0.00", "-0.13"},
        FormatCase{2.675, "0.00", "2.67"},  // stored as 2.67499999...
        FormatCase{2.4999999, "0", "2"},
        FormatCase{999.999, "0.00", "1000.00"},
        FormatCase{0.0049, "0.00", "0.00"},
        // Negative values without a sign place keep their sign in front.
        FormatCase{-3, "00#", "-003"},
        FormatCase{-3.7, "##0", "-4"},
        FormatCase{-0.0, "0.00", "0.00"},
        FormatCase{-1e-300, "-0.00", "0.00"},
        // The sign place may stand anywhere.
        FormatCase{-5, "##0-", "5-"},
        FormatCase{5, "##0-", "5"},
        // '#' places: the units digit always shows; trailing fraction zeros go.
        FormatCase{0.5, "#.##", "0.5"},
        FormatCase{3, "#.##", "3"},
        FormatCase{1.5, "0.0#", "1.5"},
        FormatCase{1.25, "0.0#", "1.25"},
        FormatCase{5, "#0#", "05"},
        // Literals, missing integer places, empty pattern.
        FormatCase{5, "(00#)", "(005)"},
        FormatCase{0.5, ".00", "0.50"},
        FormatCase{3.6, "", "4"},
        // Large and tiny magnitudes.
        FormatCase{1e20, "##0", "100000000000000000000"},
        FormatCase{4294967296.0, "00#", "4294967296"},
        FormatCase{5e-324, "0.00", "0.00"},
        // Non-finite values format as 0.
        FormatCase{kNaN, "00#", "000"},
        FormatCase{kInf, "##0", "0"},
        FormatCase{-kInf, "-00#.00", "000.00"}));

TEST(Format, HugeValueIsWrittenInFull) {
  const std::string text = Format(1e300, "0");
  ASSERT_EQ(text.size(), 301u);
  EXPECT_EQ(text.substr(0, 17), "10000000000000000");  // 1e300 is 1.0000000000000000525e300
  EXPECT_EQ(Format(-std::numeric_limits<double>::max(), "##0").size(), 310u);
}

TEST(Format, OdometerKeepsItsWidthOverItsWholeRange) {
  // Up to the odometer's wrap at 1e16 seconds the minutes fit the 16 places.
  for (double seconds : {0.0, 61.0, 3599.0, 86399.0, 1e9, 9.9e15}) {
    const std::string text =
        Format(std::floor(seconds / 60) + std::fmod(seconds, 60) / 100, "000000000000000#.00");
    EXPECT_EQ(text.size(), 19u) << text;
    EXPECT_EQ(text[16], '.') << text;
  }
}

}  // namespace
