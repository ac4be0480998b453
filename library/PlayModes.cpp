/*
 * Pure row choosers for the media list: each takes the row count, the current row and, where
 * needed, a check-box test, the play mode and a random source, and returns a NextRow holding what
 * to do and the current row afterwards. The window applies the result; nothing here touches a
 * list.
 */
#include "library/PlayModes.h"

namespace library {

PlayMode PlayModeOf(const PlaybackState& state) {
  // SelectPlay is tested first, so with both flags set the mode is kSelected.
  if (state.SelectPlay) return PlayMode::kSelected;
  if (state.RNDPlay) return PlayMode::kRandom;
  return PlayMode::kNormal;
}

int32_t FirstCheckedRow(int32_t rows, const RowChecked& checked, int32_t from) {
  for (int32_t row = from < 0 ? 0 : from; row < rows; ++row) {
    if (checked(row)) return row;
  }
  return -1;
}

NextRow ChooseAfterTrackEnd(int32_t rows, const RowChecked& checked, int32_t currentSong,
                            PlayMode mode, const RandomRow& random) {
  const int32_t next = currentSong + 1;
  // Also covers an empty list, since next > -1; e.g. rows 5, currentSong 4 gives next 5, so stop.
  if (next > rows - 1) return {NextRow::kStop, 0};
  switch (mode) {
    case PlayMode::kSelected: {
      const int32_t row = FirstCheckedRow(rows, checked, next);
      // Keeping `next` as the current row makes the next track end search one row further on.
      if (row < 0) return {NextRow::kNoneFound, next};
      return {NextRow::kPlay, row};
    }
    case PlayMode::kRandom:
      return {NextRow::kPlay, random(0, rows - 1)};
    case PlayMode::kNormal:
      break;
  }
  return {NextRow::kPlay, next};
}

NextRow ChooseForPlay(int32_t rows, const RowChecked& checked, int32_t currentSong, PlayMode mode) {
  if (rows == 0) return {NextRow::kNoneFound, currentSong};
  if (mode == PlayMode::kSelected) {
    const int32_t row = FirstCheckedRow(rows, checked, currentSong);
    if (row < 0) return {NextRow::kNoneFound, currentSong};
    currentSong = row;
  }
  // A row number from before rows were removed may lie past the end.
  if (currentSong < 0 || currentSong > rows - 1) currentSong = 0;
  return {NextRow::kPlay, currentSong};
}

NextRow ChooseForPrev(int32_t rows, int32_t currentSong) {
  if (rows == 0) return {NextRow::kNoneFound, currentSong};
  int32_t row = currentSong - 1;
  if (row < 0) {
    // Wraps around, e.g. rows 3, currentSong 0: row -1 becomes row 2.
    row = rows - 1;
  } else if (row > rows - 1) {
    row = 0;
  }
  return {NextRow::kPlay, row};
}

NextRow ChooseForNext(int32_t rows, int32_t currentSong) {
  if (rows == 0) return {NextRow::kNoneFound, currentSong};
  int32_t row = currentSong + 1;
  // A stale row past the end restarts at the top, e.g. rows 3, currentSong 9 gives row 10, then 0.
  if (row < 0 || row > rows - 1) row = 0;
  return {NextRow::kPlay, row};
}

}  // namespace library
