#pragma once
// Small helpers shared by the routines that open and play media.

#include <cstdint>

#include "app/Window1.h"
#include "platform/Listbox.h"
#include "platform/MoviePlayer.h"

// The player of the media opened last: the video player while it holds a
// picture, else the audio player.
inline platform::MoviePlayer* ActivePlayer(const Window1& w) {
  return w.hasvideo ? w.VideoPlayer() : w.AudioPlayer();
}

// The first row from `from` on whose check box (column 0) is set, or -1.
inline int32_t FirstCheckedRow(const platform::Listbox& list, int32_t from) {
  for (int32_t row = from < 0 ? 0 : from; row < list.ListCount(); ++row) {
    if (list.CellCheck(row, 0)) return row;
  }
  return -1;
}
