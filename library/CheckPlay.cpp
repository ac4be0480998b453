// After a track has ended: the next row as the play mode wants it.

#include "app/Window1.h"
#include "library/PlayModes.h"
#include "library/Playback.h"
#include "platform/controls/Canvas.h"
#include "platform/core/Exceptions.h"
#include "platform/dialogs/Services.h"
#include "platform/numbers/Random.h"
#include "platform/windows/Timer.h"

void Window1::CheckPlay() {
  try {
    const int32_t ended = CurrentSong;
    CurrentSong += 1;
    ZeroOut(Viz()->GetGraphics());
    VideoPlayer()->SetVisible(false);
    AudioPlayer()->SetVisible(false);
    Viz()->SetVisible(false);

    platform::Listbox& list = *ListBox2();
    const library::NextRow next = library::ChooseAfterTrackEnd(
        list.ListCount(), CheckedRows(list), ended, library::PlayModeOf(*this),
        [this](int32_t first, int32_t last) { return Randy->InRange(first, last); });
    CurrentSong = next.currentSong;
    if (next.kind == library::NextRow::kStop) {
      // Past the last row: the next PLAY starts from the top.
      Timer1()->SetMode(platform::Timer::kModeOff);
      return;
    }
    // None checked from here on: the next tick looks one row further.
    if (next.kind == library::NextRow::kNoneFound) return;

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
