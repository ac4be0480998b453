// After a track has ended: the next row as the play mode wants it.

#include "app/Window1.h"
#include "library/Playback.h"
#include "platform/Canvas.h"
#include "platform/Exceptions.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Timer.h"

void Window1::CheckPlay() {
  try {
    CurrentSong += 1;
    ZeroOut(Viz()->GetGraphics());
    VideoPlayer()->SetVisible(false);
    AudioPlayer()->SetVisible(false);
    Viz()->SetVisible(false);

    platform::Listbox& list = *ListBox2();
    if (CurrentSong > list.ListCount() - 1) {
      // Past the last row: stop here; the next PLAY starts from the top.
      CurrentSong = 0;
      Timer1()->SetMode(platform::Timer::kModeOff);
      return;
    }
    if (SelectPlay) {
      const int32_t checked = FirstCheckedRow(list, CurrentSong);
      // None from here on: the next tick looks one row further.
      if (checked < 0) return;
      CurrentSong = checked;
    } else if (RNDPlay) {
      CurrentSong = Randy->InRange(0, list.ListCount() - 1);
    }

    list.SetListIndex(CurrentSong);
    const int32_t rowsBefore = list.ListCount();
    OpenMedia(list.Cell(CurrentSong, 3));
    // A row that could not be played is gone and the next row has moved into
    // its place; step back so that the next track end tries that row rather
    // than passing over it.
    if (list.ListCount() < rowsBefore) CurrentSong -= 1;
  } catch (const platform::OutOfBoundsException&) {
    platform::CurrentServices().MessageBox("Out of bounds in CheckPlay.");
  } catch (const std::exception&) {
    platform::CurrentServices().MessageBox("Unknown error in CheckPlay");
  }
}
