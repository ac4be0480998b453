#pragma once
// Which row of the media list plays next: after a track has ended, as the
// play mode wants it, and when PLAY, PREV or NEXT is pressed. Plain values in and out, so
// the choice can be checked without a window or a list.

#include <cstdint>
#include <functional>

#include "library/PlaybackState.h"

namespace library {

enum class PlayMode { kNormal, kSelected, kRandom };

// The mode the flags set: SELECT wins over RND; NORM needs no flag.
PlayMode PlayModeOf(const PlaybackState& state);

struct NextRow {
  enum Kind {
    kPlay,       // play row `currentSong`
    kStop,       // past the last row: stop, the next PLAY starts from the top
    kNoneFound,  // nothing to play now
  } kind;
  // The current row afterwards.
  int32_t currentSong;
};

// Whether the row's check box is set.
using RowChecked = std::function<bool(int32_t row)>;
// A random row from `first` to `last`; asked only in random mode.
using RandomRow = std::function<int32_t(int32_t first, int32_t last)>;

// The first row from `from` on whose check box is set, or -1.
int32_t FirstCheckedRow(int32_t rows, const RowChecked& checked, int32_t from);

// After a track end: one row on from the current one; past the last row it
// stops at row 0; in selected mode the first checked row from there (none:
// nothing now, the next track end looks one row further); in random mode a
// random row.
NextRow ChooseAfterTrackEnd(int32_t rows, const RowChecked& checked, int32_t currentSong,
                            PlayMode mode, const RandomRow& random);

// PLAY (not going on after a stop): nothing in an empty list; in selected
// mode the first checked row from the current one (none: nothing); a current
// row outside the list becomes row 0.
NextRow ChooseForPlay(int32_t rows, const RowChecked& checked, int32_t currentSong, PlayMode mode);

// PREV: the row before the current one; before the first the last, past the
// last the first; nothing in an empty list.
NextRow ChooseForPrev(int32_t rows, int32_t currentSong);
// NEXT: the row after the current one; outside the list the first; nothing
// in an empty list.
NextRow ChooseForNext(int32_t rows, int32_t currentSong);

}  // namespace library
