#pragma once
// Small helpers shared by the routines that open and play media.

#include <cstdint>

#include "library/PlayModes.h"
#include "platform/controls/Listbox.h"
#include "platform/media/MoviePlayer.h"

class Window1;

// The player of the media opened last: the video player while it holds a
// picture, else the audio player.
platform::MoviePlayer* ActivePlayer(const Window1& w);

// The check boxes (column 0) of the list's rows.
inline library::RowChecked CheckedRows(const platform::Listbox& list) {
  return [&list](int32_t row) { return list.CellCheck(row, 0); };
}
