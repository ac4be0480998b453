// The transport and play-mode keys: PLAY, STOP, PREV, NEXT, NORM, SELECT, RND.

#include "app/Window1.h"
#include "library/PlayModes.h"
#include "library/Playback.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/numbers/Random.h"
#include "platform/windows/KeyPress.h"

using platform::Color;
using platform::RGB;
using platform::RoundRectangle;

bool Window1::PlayBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(0, 160, 255));
}
void Window1::PlayBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  // PressedStop is flipped by StopBtn_MouseDown, so true here means the track was stopped with
  // STOP. Playback then resumes in the active player without choosing a row.
  if (PressedStop) {
    // Go on where the user stopped; the play event lights the keys.
    PressedStop = false;
    ActivePlayer(*this)->Play();
    return;
  }
  platform::Listbox& list = *ListBox2();
  // The choice uses the row count, the checked rows, the current row and the play mode, and
  // returns the next row and whether to play it.
  const library::NextRow next =
      library::ChooseForPlay(list.ListCount(), CheckedRows(list), CurrentSong, library::PlayModeOf(*this));
  // The returned row is stored even when nothing is to be played.
  CurrentSong = next.currentSong;
  if (next.kind != library::NextRow::kPlay) {
    // Nothing to play: the key goes straight back to dark blue instead of through ReleaseKey.
    key.SetFillColor(RGB(0, 0, 128));
    return;
  }
  StopBtn()->SetFillColor(RGB(128, 0, 0));
  list.SetListIndex(CurrentSong);
  // Column 3 of the chosen row is what gets opened.
  OpenMedia(list.Cell(CurrentSong, 3));
}

bool Window1::PrevBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(255, 255, 0));
}
void Window1::PrevBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  platform::Listbox& list = *ListBox2();
  // Unlike PLAY, PREV and NEXT change CurrentSong only when there is a row to play.
  const library::NextRow previous = library::ChooseForPrev(list.ListCount(), CurrentSong);
  if (previous.kind != library::NextRow::kPlay) {
    // No earlier row: the key goes back to its idle yellow directly.
    key.SetFillColor(RGB(216, 190, 0));
    return;
  }
  CurrentSong = previous.currentSong;
  list.SetListIndex(CurrentSong);
  OpenMedia(list.Cell(CurrentSong, 3));
  ReleaseKey(*this, key, RGB(216, 190, 0));
}

bool Window1::NextButn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  return PressKey(*this, key, RGB(128, 255, 0));
}
void Window1::NextButn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  platform::Listbox& list = *ListBox2();
  const library::NextRow next = library::ChooseForNext(list.ListCount(), CurrentSong);
  if (next.kind != library::NextRow::kPlay) {
    // No later row: the key goes back to its idle green directly.
    key.SetFillColor(RGB(64, 128, 0));
    return;
  }
  CurrentSong = next.currentSong;
  list.SetListIndex(CurrentSong);
  OpenMedia(list.Cell(CurrentSong, 3));
  ReleaseKey(*this, key, RGB(64, 128, 0));
}

bool Window1::StopBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  PressKey(*this, key, RGB(255, 0, 0));
  // The flag is flipped on press, so MouseUp sees the new state: the first press makes it true
  // (stop), the next makes it false (play).
  PressedStop = !PressedStop;
  return true;
}
// A toggle: one press stops, the next lets the track go on.
void Window1::StopBtn_MouseUp(RoundRectangle& key, int32_t, int32_t) {
  platform::MoviePlayer* player = ActivePlayer(*this);
  // With no movie in either player there is nothing to stop or resume; only the key is reset.
  if (!VideoPlayer()->GetMovie() && !AudioPlayer()->GetMovie()) {
    key.SetFillColor(RGB(128, 0, 0));
  } else if (PressedStop) {
    // The stop event tells this stop from a track end and resets the panel.
    player->Stop();
    // The player is kept visible after stopping.
    player->SetVisible(true);
    PlayBtn()->SetFillColor(RGB(0, 0, 128));
  } else {
    key.SetFillColor(RGB(128, 0, 0));
    player->Play();
  }
  UpdateNow();
}

// The play-mode keys choose their mode already on MouseDown and light their
// own lamp.
bool Window1::NormalPlayBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(128, 255, 0));
  // Each mode lights its own lamp: NORM lamp 1 green, SELECT lamp 2 yellow, RND lamp 3 red; the
  // other lamps are dimmed.
  Voiceboxmode(1)->SetFillColor(RGB(128, 255, 0));
  Voiceboxmode(2)->SetFillColor(RGB(216, 190, 0));
  Voiceboxmode(3)->SetFillColor(RGB(128, 0, 0));
  // The three mode flags are set so that exactly one is on.
  NormPlay = true;
  SelectPlay = false;
  RNDPlay = false;
  UpdateNow();
  return true;
}
void Window1::NormalPlayBtn_MouseUp(RoundRectangle&, int32_t, int32_t) {
  // MouseUp dims the other two mode keys.
  PlaySelectedBtn()->SetFillColor(RGB(216, 190, 0));
  RandomBtn()->SetFillColor(RGB(128, 0, 0));
  UpdateNow();
}

bool Window1::PlaySelectedBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 255, 0));
  Voiceboxmode(1)->SetFillColor(RGB(64, 128, 0));
  Voiceboxmode(2)->SetFillColor(RGB(255, 255, 0));
  Voiceboxmode(3)->SetFillColor(RGB(128, 0, 0));
  SelectPlay = true;
  NormPlay = false;
  RNDPlay = false;
  UpdateNow();
  return true;
}
void Window1::PlaySelectedBtn_MouseUp(RoundRectangle&, int32_t, int32_t) {
  // SELECT starts again from the first row.
  CurrentSong = 0;
  NormalPlayBtn()->SetFillColor(RGB(64, 128, 0));
  RandomBtn()->SetFillColor(RGB(128, 0, 0));
  UpdateNow();
}

bool Window1::RandomBtn_MouseDown(RoundRectangle& key, int32_t, int32_t) {
  key.SetFillColor(RGB(255, 0, 0));
  Voiceboxmode(3)->SetFillColor(RGB(255, 0, 0));
  Voiceboxmode(2)->SetFillColor(RGB(216, 190, 0));
  Voiceboxmode(1)->SetFillColor(RGB(64, 128, 0));
  RNDPlay = true;
  NormPlay = false;
  SelectPlay = false;
  UpdateNow();
  return true;
}
void Window1::RandomBtn_MouseUp(RoundRectangle&, int32_t, int32_t) {
  // An empty list has no row to draw: no current row.
  const int32_t rows = ListBox2()->ListCount();
  // The draw runs from row 0 to the last row index, e.g. InRange(0, 4) for five rows.
  CurrentSong = rows > 0 ? Randy->InRange(0, rows - 1) : -1;
  NormalPlayBtn()->SetFillColor(RGB(64, 128, 0));
  PlaySelectedBtn()->SetFillColor(RGB(216, 190, 0));
  UpdateNow();
}
