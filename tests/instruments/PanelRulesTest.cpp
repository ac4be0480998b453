// The arithmetic of the read-outs: lamps, rpm digits, slider percentages and
// voice segments.

#include <gtest/gtest.h>

#include <cmath>

#include "instruments/PanelRules.h"

namespace {

TEST(PanelRules, LitLamps) {
  struct Case {
    int32_t level;
    double trim;
    int32_t lit;
  };
  const Case cases[] = {
      {12, 0, 12},   {12, 5.1, 17},  {30, 5.1, 33},  {40, 0, 33}, {33, -0.5, 32},
      {0, 5.1, 0},   {-1, 0, 0},     {-1, 5.1, 4},   {5, -5.1, 0}, {1, -0.01, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(instruments::LitLamps(c.level, c.trim), c.lit) << c.level << " " << c.trim;
}

// Rpm shows three zero-padded digits, and NaN shows "000". Full bass and treble trim lift 12 to
// 17. Tone reads as a percentage of 255 and volume as a percentage of 512, so 128 tone and 255
// volume both read 50.
TEST(PanelRules, ReadOuts) {
  EXPECT_EQ(instruments::RpmText(12.4, 0), "012");
  EXPECT_EQ(instruments::RpmText(12.0, instruments::ToneTrim(255, 255)), "017");
  EXPECT_EQ(instruments::RpmText(0, 5.1), "000");
  EXPECT_EQ(instruments::RpmText(std::nan(""), 0), "000");
  EXPECT_EQ(instruments::ToneReadOut(-255), "-100");
  EXPECT_EQ(instruments::ToneReadOut(128), "50");
  EXPECT_EQ(instruments::ToneReadOut(0), "0");
  EXPECT_EQ(instruments::VolumeReadOut(255), "50");
  EXPECT_EQ(instruments::VolumeReadOut(512), "100");
}

// The segment is the level, capped at `cap`, divided by 4 with the fraction cut toward zero. So 30
// against cap 19 gives 4, 20 against cap 20 gives 5, and -5 gives -1 rather than -2.
TEST(PanelRules, VoiceSegments) {
  struct Case {
    double level;
    int32_t cap;
    int32_t segment;
  };
  const Case cases[] = {{0, 19, 0}, {3, 19, 0}, {4, 19, 1}, {19, 19, 4}, {30, 19, 4},
                        {20, 20, 5}, {30, 20, 5}, {-5, 19, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(instruments::VoiceSegment(c.level, c.cap), c.segment) << c.level;
  // NaN gives a result that tests false, unlike every number above.
  EXPECT_FALSE(instruments::VoiceSegment(std::nan(""), 19));
}

}  // namespace
