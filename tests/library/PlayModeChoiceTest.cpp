// The play modes' choice of the next row, from plain values: the row count,
// the checked rows, the current row, the mode and the random draw.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "library/PlayModes.h"

namespace {

using library::NextRow;
using library::PlayMode;

// Records each range asked of the random draw and returns a fixed row, so a case can check whether
// a draw happened and over which range.
struct Draws {
  int32_t result = 0;
  std::vector<std::pair<int32_t, int32_t>> asked;
  library::RandomRow Row() {
    // The lambda captures this, so the Draws must outlive every call of the returned function.
    return [this](int32_t first, int32_t last) {
      asked.emplace_back(first, last);
      return result;
    };
  }
};

library::RowChecked Checked(std::set<int32_t> rows) {
  // Only rows in the set count as checked.
  return [rows](int32_t row) { return rows.count(row) > 0; };
}

TEST(PlayModeChoice, AfterTrackEnd) {
  struct Case {
    int32_t rows;
    std::set<int32_t> checked;
    int32_t current;
    PlayMode mode;
    int32_t draw;
    NextRow::Kind kind;
    int32_t next;
    bool drawn;
  };
  // Each case gives the row count, checked rows, current row, mode and draw result, then the
  // expected kind, next row and whether a draw was made; a kStop case expects row 0.
  const Case cases[] = {
      {3, {}, 0, PlayMode::kNormal, 0, NextRow::kPlay, 1, false},
      {3, {}, -1, PlayMode::kNormal, 0, NextRow::kPlay, 0, false},
      {3, {}, 2, PlayMode::kNormal, 0, NextRow::kStop, 0, false},
      {0, {}, -1, PlayMode::kNormal, 0, NextRow::kStop, 0, false},
      {5, {3}, 0, PlayMode::kSelected, 0, NextRow::kPlay, 3, false},
      {5, {1, 3}, 0, PlayMode::kSelected, 0, NextRow::kPlay, 1, false},
      // The row that ended is not looked at again.
      {5, {0}, 0, PlayMode::kSelected, 0, NextRow::kNoneFound, 1, false},
      {5, {}, 3, PlayMode::kSelected, 0, NextRow::kNoneFound, 4, false},
      {5, {4}, 4, PlayMode::kSelected, 0, NextRow::kStop, 0, false},
      {5, {}, 1, PlayMode::kRandom, 4, NextRow::kPlay, 4, true},
      {5, {}, 1, PlayMode::kRandom, 1, NextRow::kPlay, 1, true},
      // Past the last row even random play stops, without a draw.
      {5, {}, 4, PlayMode::kRandom, 2, NextRow::kStop, 0, false},
  };
  for (const Case& c : cases) {
    Draws draws;
    draws.result = c.draw;
    const NextRow next =
        library::ChooseAfterTrackEnd(c.rows, Checked(c.checked), c.current, c.mode, draws.Row());
    const auto where = testing::Message() << "rows " << c.rows << " current " << c.current
                                          << " mode " << static_cast<int>(c.mode);
    EXPECT_EQ(next.kind, c.kind) << where;
    EXPECT_EQ(next.currentSong, c.next) << where;
    if (c.drawn) {
      ASSERT_EQ(draws.asked.size(), 1u) << where;
      // In each drawing case the draw covers the whole list, 0 to rows-1; for 5 rows that is (0,
      // 4).
      EXPECT_EQ(draws.asked[0], std::make_pair(0, c.rows - 1)) << where;
    } else {
      // Normal and Selected cases, and the random stop at the last row, make no draw.
      EXPECT_TRUE(draws.asked.empty()) << where;
    }
  }
}

TEST(PlayModeChoice, PlayKey) {
  struct Case {
    int32_t rows;
    std::set<int32_t> checked;
    int32_t current;
    PlayMode mode;
    NextRow::Kind kind;
    int32_t next;
  };
  // Each case gives the row count, checked rows, current row and mode, then the expected kind and
  // row; an empty list keeps the current row and gives kNoneFound.
  const Case cases[] = {
      {0, {}, 3, PlayMode::kNormal, NextRow::kNoneFound, 3},
      {0, {0}, -1, PlayMode::kSelected, NextRow::kNoneFound, -1},
      {3, {}, 2, PlayMode::kNormal, NextRow::kPlay, 2},
      {3, {}, -1, PlayMode::kNormal, NextRow::kPlay, 0},
      {3, {}, 7, PlayMode::kRandom, NextRow::kPlay, 0},
      {3, {}, 1, PlayMode::kRandom, NextRow::kPlay, 1},
      // Selected play starts at the current row itself.
      {5, {2, 4}, 2, PlayMode::kSelected, NextRow::kPlay, 2},
      {5, {2, 4}, 3, PlayMode::kSelected, NextRow::kPlay, 4},
      {5, {0}, -1, PlayMode::kSelected, NextRow::kPlay, 0},
      {5, {0}, 1, PlayMode::kSelected, NextRow::kNoneFound, 1},
  };
  for (const Case& c : cases) {
    // A current row past the end, such as 7 of 3, starts again at 0; {5, {0}, 1} finds nothing
    // because Selected play looks only from the current row onward.
    const NextRow next = library::ChooseForPlay(c.rows, Checked(c.checked), c.current, c.mode);
    const auto where = testing::Message() << "rows " << c.rows << " current " << c.current
                                          << " mode " << static_cast<int>(c.mode);
    EXPECT_EQ(next.kind, c.kind) << where;
    EXPECT_EQ(next.currentSong, c.next) << where;
  }
}

TEST(PlayModeChoice, PrevAndNextKeys) {
  struct Case {
    int32_t rows, current;
    NextRow::Kind kind;
    int32_t prev, next;
  };
  const Case cases[] = {
      {0, 2, NextRow::kNoneFound, 2, 2},  {3, 1, NextRow::kPlay, 0, 2},
      {3, 0, NextRow::kPlay, 2, 1},       {3, 2, NextRow::kPlay, 1, 0},
      {3, -1, NextRow::kPlay, 2, 0},      {3, 7, NextRow::kPlay, 0, 0},
      {3, 3, NextRow::kPlay, 2, 0},       {1, 0, NextRow::kPlay, 0, 0},
  };
  // With 3 rows, Prev from 0 wraps to 2 and Next from 2 wraps to 0; for current -1 or 3 Prev gives
  // 2, for 7 it gives 0, and Next gives 0 for all three.
  for (const Case& c : cases) {
    const NextRow prev = library::ChooseForPrev(c.rows, c.current);
    const NextRow next = library::ChooseForNext(c.rows, c.current);
    EXPECT_EQ(prev.kind, c.kind) << c.rows << " " << c.current;
    EXPECT_EQ(next.kind, c.kind) << c.rows << " " << c.current;
    EXPECT_EQ(prev.currentSong, c.prev) << c.rows << " " << c.current;
    EXPECT_EQ(next.currentSong, c.next) << c.rows << " " << c.current;
  }
}

TEST(PlayModeChoice, ModeOfTheFlags) {
  struct Case {
    bool norm, select, rnd;
    PlayMode mode;
  };
  const Case cases[] = {
      {false, false, false, PlayMode::kNormal}, {true, false, false, PlayMode::kNormal},
      {false, true, false, PlayMode::kSelected}, {false, false, true, PlayMode::kRandom},
      {false, true, true, PlayMode::kSelected}, {true, false, true, PlayMode::kRandom},
  };
  // When flags overlap, Selected wins over Random and Random over Normal; no flag at all gives
  // Normal.
  for (const Case& c : cases) {
    PlaybackState state;
    state.NormPlay = c.norm;
    state.SelectPlay = c.select;
    state.RNDPlay = c.rnd;
    EXPECT_EQ(library::PlayModeOf(state), c.mode) << c.norm << c.select << c.rnd;
  }
}

}  // namespace
