// A text in a fitted face that would reach past its box is narrowed just
// enough to keep every line inside; text that fits, and faces that are not
// fitted, keep their font.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <string>

#include "platform/drawing/Fonts.h"

namespace platform {
namespace {

// Whether each line's advance and ink lie within `width` from the left edge.
bool Fits(const QFont& font, const QString& text, int width) {
  const QFontMetricsF metrics(font);
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QRectF ink = metrics.boundingRect(line);
    if (metrics.horizontalAdvance(line) > width || ink.left() < 0 || ink.right() > width) return false;
  }
  return true;
}

class FontForBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { SetFaceFit("System", {}); }
  void TearDown() override { SetFaceFit("System", {}); }
};

TEST_F(FontForBoxTest, OnlyAFittedFaceThatOverrunsItsBoxIsNarrowed) {
  struct Case {
    const char* what;
    std::string family;
    QString text;
    int widthPercent;  // the box's width, as a share of the widest line's advance
    bool narrowed;
  };
  for (const Case& c : {Case{"overruns", "System", "VOICE BOX COLOR", 95, true},
                        Case{"one line of two overruns", "System", "PREV\nVISUAL KEY", 90, true},
                        Case{"fits with room", "System", "VOICE BOX COLOR", 120, false},
                        Case{"face not fitted", "Arial", "VOICE BOX COLOR", 95, false}}) {
    SCOPED_TRACE(c.what);
    const QFont font = FontFor(c.family, 18);
    double widest = 0;
    for (const QString& line : c.text.split(QLatin1Char('\n')))
      widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
    const int width = static_cast<int>(widest * c.widthPercent / 100);
    ASSERT_EQ(Fits(font, c.text, width), !c.narrowed && c.family == "System");

    const QFont drawn = FontForBox(font, c.family, c.text, width);
    if (c.narrowed) {
      EXPECT_LT(drawn.stretch(), 100);
      EXPECT_TRUE(Fits(drawn, c.text, width));
      // Just enough: one step wider would overrun.
      QFont wider = drawn;
      wider.setStretch(drawn.stretch() + 1);
      EXPECT_FALSE(Fits(wider, c.text, width));
      EXPECT_EQ(drawn.pixelSize(), font.pixelSize());
    } else {
      EXPECT_EQ(drawn, font);
    }
  }
}

}  // namespace
}  // namespace platform
