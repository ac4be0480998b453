#pragma once
// Small helpers shared by the routines that open and play media.

#include <cstdint>

#include "app/Window1.h"
#include "library/PlayModes.h"
#include "platform/Listbox.h"
#include "platform/MoviePlayer.h"

// The player of the media opened last: the video player while it holds a
// picture, else the audio player.
inline platform::MoviePlayer* ActivePlayer(const Window1& w) {
  return w.hasvideo ? w.VideoPlayer() : w.AudioPlayer();
}

// The check boxes (column 0) of the list's rows.
inline library::RowChecked CheckedRows(const platform::Listbox& list) {
  return [&list](int32_t row) { return list.CellCheck(row, 0); };
}
