// The play modes at the list's ends, and the transport keys' wrap-around.

#include <gtest/gtest.h>

#include "PlaybackFixture.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Listbox.h"
#include "platform/media/MoviePlayer.h"
#include "platform/numbers/Random.h"
#include "platform/windows/Timer.h"

using platform::RGB;


// Ending row 2 opens row 3 and selects it. Ending row 4, the last, opens nothing: LastOpened stays
// song4, CurrentSong returns to 0, the timer stops and every panel hides. PLAY then starts from
// row 0.
TEST_F(PlaybackTest, NormalModeStopsAfterTheLastRow) {
  AddSongs(5);
  PlayRow(2);
  EndAndTick(2);
  EXPECT_EQ(LastOpened(), "song3.mp3");
  EXPECT_EQ(w->CurrentSong, 3);
  EXPECT_EQ(w->ListBox2()->ListIndex(), 3);
  EXPECT_TRUE(w->AudioPlayer()->Visible());

  PlayRow(4);
  EndAndTick(4);
  EXPECT_EQ(LastOpened(), "song4.mp3");
  EXPECT_EQ(w->CurrentSong, 0);
  EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeOff);
  EXPECT_TRUE(w->HasStopped);
  EXPECT_FALSE(w->AudioPlayer()->Visible() || w->VideoPlayer()->Visible() || w->Viz()->Visible());

  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_EQ(LastOpened(), "song0.mp3");
}

// Rows 1 and 5 are checked. PLAY from row 0 opens the first checked row, 1, and its end jumps
// straight to 5.
TEST_F(PlaybackTest, SelectedModePlaysCheckedRowsThenStops) {
  AddSongs(10);
  w->ListBox2()->SetCellCheck(1, 0, true);
  w->ListBox2()->SetCellCheck(5, 0, true);
  Press(&Window1::PlaySelectedBtn_MouseDown, &Window1::PlaySelectedBtn_MouseUp, w->PlaySelectedBtn());
  EXPECT_TRUE(w->SelectPlay && !w->NormPlay && !w->RNDPlay);
  EXPECT_EQ(w->CurrentSong, 0);
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_EQ(LastOpened(), "song1.mp3");

  EndAndTick(1);
  EXPECT_EQ(LastOpened(), "song5.mp3");
  EXPECT_EQ(w->CurrentSong, 5);

  SessionOfRow(5)->End();
  // Rows 6 to 9 are unchecked, so each tick moves CurrentSong on by one while the timer keeps
  // running and opens nothing.
  for (int tick = 1; tick <= 4; ++tick) {
    Tick();
    EXPECT_EQ(w->CurrentSong, 5 + tick);
    EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeMultiple);
  }
  // The fifth tick passes row 9 of 10. CurrentSong goes back to 0, the timer stops and song5 stays
  // the last one opened.
  Tick();
  EXPECT_EQ(w->CurrentSong, 0);
  EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeOff);
  EXPECT_EQ(LastOpened(), "song5.mp3");
}

TEST_F(PlaybackTest, RandomModeDrawsAnyRowAndStopsPastTheLast) {
  AddSongs(4);
  // The random key draws a row between 0 and 3 at once.
  Press(&Window1::RandomBtn_MouseDown, &Window1::RandomBtn_MouseUp, w->RandomBtn());
  EXPECT_TRUE(w->RNDPlay && !w->SelectPlay);
  EXPECT_GE(w->CurrentSong, 0);
  EXPECT_LE(w->CurrentSong, 3);
  // Ten times, ending row 1 draws some row, selects it and opens its file, named after
  // CurrentSong.
  for (int i = 0; i < 10; ++i) {
    PlayRow(1);
    EndAndTick(1);
    EXPECT_EQ(w->ListBox2()->ListIndex(), w->CurrentSong);
    EXPECT_EQ(LastOpened(), "song" + std::to_string(w->CurrentSong) + ".mp3");
  }
  // The random row that ended was the last one: playback stops.
  PlayRow(3);
  // Row 3 is the last of four, so its end stops playback even in random mode.
  EndAndTick(3);
  EXPECT_EQ(w->CurrentSong, 0);
  EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeOff);
}

TEST_F(PlaybackTest, RandomKeyOnAnEmptyListLeavesNoRow) {
  // On an empty list no row can be drawn, so CurrentSong is -1. PLAY on the row added later opens
  // row 0.
  Press(&Window1::RandomBtn_MouseDown, &Window1::RandomBtn_MouseUp, w->RandomBtn());
  EXPECT_EQ(w->CurrentSong, -1);
  AddSong("song.mp3");
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_EQ(LastOpened(), "song.mp3");
  EXPECT_EQ(w->CurrentSong, 0);
}

// A row that cannot be played after a track end is removed, and the row
// that moves into its place is tried on the next tick.
TEST_F(PlaybackTest, TrackEndPassesBadRowsWithoutSkippingGoodOnes) {
  // Rows a, gone and b. The end of a tries gone, which fails: it is removed and HasStopped is set.
  // On the next tick row 1, now b, is opened.
  AddSong("a.mp3");
  AddSong("gone.mp3", Kind::Missing);
  AddSong("b.mp3");
  PlayRow(0);
  EndAndTick(0);
  EXPECT_EQ(w->ListBox2()->ListCount(), 2);
  EXPECT_TRUE(w->HasStopped);
  Tick();
  EXPECT_EQ(LastOpened(), "b.mp3");
  EXPECT_EQ(w->CurrentSong, 1);
}

TEST_F(PlaybackTest, CheckPlayOnAnEmptyListStops) {
  // A running timer, a stopped track and no rows: the tick sets CurrentSong to 0 and switches the
  // timer off.
  w->HasStopped = true;
  w->Timer1()->SetMode(platform::Timer::kModeMultiple);
  w->CurrentSong = -1;
  Tick();
  EXPECT_EQ(w->CurrentSong, 0);
  EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeOff);
}

// While row 2 plays, the normal key recolours the mode keys only. It keeps CurrentSong and the
// session, and opens nothing more than the single file already opened.
TEST_F(PlaybackTest, ModeKeysOnlyChangeTheMode) {
  AddSongs(3);
  PlayRow(2);
  Press(&Window1::NormalPlayBtn_MouseDown, &Window1::NormalPlayBtn_MouseUp, w->NormalPlayBtn());
  EXPECT_TRUE(w->NormPlay);
  EXPECT_EQ(w->CurrentSong, 2);
  EXPECT_EQ(w->Voiceboxmode(1)->FillColor(), RGB(128, 255, 0));
  EXPECT_EQ(w->PlaySelectedBtn()->FillColor(), RGB(216, 190, 0));
  EXPECT_TRUE(SessionOfRow(2)->playing);
  EXPECT_EQ(media.Opened().size(), 1u);
}

// rows is the list length, current the CurrentSong before the press, and played the row expected
// to open.
struct StepCase {
  const char* name;
  int32_t rows;
  int32_t current;
  bool next;  // NEXT, else PREV
  int32_t played;
};

class TransportStep : public PlaybackTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(TransportStep, WrapsAround) {
  const StepCase& c = GetParam();
  AddSongs(c.rows);
  w->CurrentSong = c.current;
  if (c.next) {
    Press(&Window1::NextButn_MouseDown, &Window1::NextButn_MouseUp, w->NextButn());
    EXPECT_EQ(w->NextButn()->FillColor(), RGB(64, 128, 0));
  } else {
    Press(&Window1::PrevBtn_MouseDown, &Window1::PrevBtn_MouseUp, w->PrevBtn());
    EXPECT_EQ(w->PrevBtn()->FillColor(), RGB(216, 190, 0));
  }
  EXPECT_EQ(w->CurrentSong, c.played);
  EXPECT_EQ(w->ListBox2()->ListIndex(), c.played);
  EXPECT_EQ(LastOpened(), "song" + std::to_string(c.played) + ".mp3");
}

// On 5 rows, NEXT on row 4 wraps to 0 and PREV on row 0 wraps to 4. From -1, NEXT gives 0 and PREV
// gives 4. A row 9 beyond a 3-row list gives row 0 with either key.
INSTANTIATE_TEST_SUITE_P(Keys, TransportStep,
                         ::testing::Values(StepCase{"NextOnLast", 5, 4, true, 0},
                                           StepCase{"PrevOnFirst", 5, 0, false, 4},
                                           StepCase{"NextAtStart", 5, -1, true, 0},
                                           StepCase{"PrevAtStart", 5, -1, false, 4},
                                           StepCase{"NextInside", 5, 1, true, 2},
                                           StepCase{"PrevInside", 5, 3, false, 2},
                                           StepCase{"NextPastTheList", 3, 9, true, 0},
                                           StepCase{"PrevPastTheList", 3, 9, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaybackTest, PlayKeyInEachMode) {
  AddSongs(10);
  w->ListBox2()->SetCellCheck(3, 0, true);
  w->ListBox2()->SetCellCheck(7, 0, true);

  // Past the end of a shortened list, the normal mode plays the first row.
  w->CurrentSong = 12;
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_EQ(LastOpened(), "song0.mp3");
  EXPECT_EQ(w->CurrentSong, 0);
  EXPECT_EQ(w->StopBtn()->FillColor(), RGB(128, 0, 0));

  w->SelectPlay = true;
  // Rows 3 and 7 are checked. From 4 the next checked row is 7. From 3 the row itself counts. From
  // -1 the search begins at 3.
  const std::pair<int32_t, int32_t> selected[] = {{4, 7}, {3, 3}, {-1, 3}};
  for (auto [from, played] : selected) {
    w->CurrentSong = from;
    Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
    EXPECT_EQ(w->CurrentSong, played);
    EXPECT_EQ(LastOpened(), "song" + std::to_string(played) + ".mp3");
  }
  const size_t opens = media.Opened().size();
  // From 8 no checked row follows and the search does not wrap, so nothing opens and the play key
  // goes dark.
  w->CurrentSong = 8;
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_EQ(media.Opened().size(), opens) << "no checked row from 8 on";
  EXPECT_EQ(w->PlayBtn()->FillColor(), RGB(0, 0, 128));
  w->SelectPlay = false;
}

TEST_F(PlaybackTest, KeysOnAnEmptyListOnlyRest) {
  // On an empty list each key shows its colour but opens nothing, and CurrentSong stays -1.
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  Press(&Window1::PrevBtn_MouseDown, &Window1::PrevBtn_MouseUp, w->PrevBtn());
  Press(&Window1::NextButn_MouseDown, &Window1::NextButn_MouseUp, w->NextButn());
  EXPECT_EQ(w->PlayBtn()->FillColor(), RGB(0, 0, 128));
  EXPECT_EQ(w->PrevBtn()->FillColor(), RGB(216, 190, 0));
  EXPECT_EQ(w->NextButn()->FillColor(), RGB(64, 128, 0));
  EXPECT_TRUE(media.Opened().empty());
  EXPECT_EQ(w->CurrentSong, -1);
}
