// The table rows of effects 10 to 36 and the unlisted figure effects.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "effects/EffectTable.h"
#include "effects/UnlistedEffects.h"

namespace {

using effects::LevelForm;
using effects::SkipRule;

// Walks effects 10 to 36 and checks each table row against a default of a real level with no band,
// side or skip, replaced by the matching entry of special.
TEST(FigureEffectRows, EveryEffectIsDrawnWithItsArgumentsAndSkip) {
  // Rows that differ from a real level without band, side or skip.
  struct Row {
    int32_t number;
    LevelForm level;
    bool band, stereo;
    SkipRule rule;
    int32_t amount;
  };
  // Only differing rows are listed; 21 and 23 both skip 2, but 21 adds unless silent. A number
  // listed twice would take its last entry.
  const Row special[] = {{10, LevelForm::kTenth, false, false, SkipRule::kNone, 0},
                         {21, LevelForm::kReal, false, false, SkipRule::kAddUnlessSilent, 2},
                         {23, LevelForm::kReal, false, false, SkipRule::kAdd, 2},
                         {28, LevelForm::kReal, false, true, SkipRule::kNone, 0},
                         {31, LevelForm::kInteger, true, false, SkipRule::kNone, 0},
                         {32, LevelForm::kInteger, true, false, SkipRule::kNone, 0},
                         {33, LevelForm::kInteger, true, false, SkipRule::kNone, 0},
                         {34, LevelForm::kReal, true, false, SkipRule::kNone, 0},
                         {35, LevelForm::kInteger, true, false, SkipRule::kNone, 0},
                         {36, LevelForm::kReal, false, true, SkipRule::kNone, 0}};
  for (int32_t n = 10; n <= 36; ++n) {
    const effects::EffectEntry* e = effects::FindEffect(effects::EffectTable(), n);
    // ASSERT ends the test at the first missing number, since e is dereferenced below.
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->draw, nullptr) << n;
    Row want{n, LevelForm::kReal, false, false, SkipRule::kNone, 0};
    for (const Row& r : special)
      if (r.number == n) want = r;
    EXPECT_EQ(e->level, want.level) << n;
    EXPECT_EQ(e->takesBand, want.band) << n;
    EXPECT_EQ(e->stereo, want.stereo) << n;
    EXPECT_EQ(e->skip.rule, want.rule) << n;
    EXPECT_EQ(e->skip.amount, want.amount) << n;
  }
}

// Names go into a set, so order and duplicate entries don't matter; the set must equal exactly
// these five names.
TEST(FigureEffectRows, UnlistedMethodsAreRegistered) {
  std::set<std::string> names;
  for (const effects::UnlistedEffect& u : effects::UnlistedFigureEffects()) {
    // Streaming the name shows which registered entry has no draw function.
    EXPECT_NE(u.draw, nullptr) << u.function;
    names.insert(std::string(u.function));
  }
  EXPECT_EQ(names, (std::set<std::string>{"DrawPixelCommet", "DrawWeb", "DrawDNA",
                                          "DrawLightRainBG", "DrawPhoton"}));
}

}  // namespace
