// The playback tick and the players' play and stop events.

#include <gtest/gtest.h>

#include "PlaybackFixture.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/core/MemoryBlock.h"
#include "platform/media/MoviePlayer.h"
#include "platform/windows/Timer.h"

using platform::RGB;

TEST_F(PlaybackTest, TickShowsPlayTimeAndOdometer) {
  AddSong("long.mp3", Kind::Stereo, 4000);
  PlayRow(0);
  w->Convertable = false;
  w->TotalPastSeconds = 3600;
  SessionOfRow(0)->position = 125.4;
  const int32_t x = w->XScroll;
  Tick();
  EXPECT_EQ(w->totsec, 125.4);
  EXPECT_EQ(w->minutes, 2);
  EXPECT_DOUBLE_EQ(w->seconds, 0.05);
  EXPECT_EQ(w->PlayTime()->Text(), "002.05");
  EXPECT_EQ(w->Miles, 3725.4);
  EXPECT_EQ(w->mileage()->Text(), "0000000000000062.05");
  EXPECT_EQ(w->XScroll, x - 20);

  // Compact: the ticker moves by 18 and the read-outs stay.
  w->Convertable = true;
  SessionOfRow(0)->position = 200;
  Tick();
  EXPECT_EQ(w->XScroll, x - 38);
  EXPECT_EQ(w->PlayTime()->Text(), "002.05");
  EXPECT_EQ(w->mileage()->Text(), "0000000000000062.05");
  EXPECT_EQ(w->Miles, 3800);
  w->Convertable = false;
}

TEST_F(PlaybackTest, OdometerPastItsRangeTurnsOverAndCountsOn) {
  AddSong("song.mp3");
  PlayRow(0);
  w->TotalPastSeconds = 1e16 - 10;
  SessionOfRow(0)->position = 26;  // whole even seconds: exact at this size
  Tick();
  EXPECT_EQ(w->Miles, 16);
  EXPECT_EQ(w->mileage()->Text(), "0000000000000000.16");
  // It does not stick at 0: the next tick counts on from there.
  SessionOfRow(0)->position = 36;
  Tick();
  EXPECT_EQ(w->Miles, 26);
}

TEST_F(PlaybackTest, TickCopiesTheLevelsHeard) {
  AddSong("song.mp3");
  PlayRow(0);
  auto* session = SessionOfRow(0);
  session->left.assign(30, 0.25f);
  session->right.assign(30, 0.75f);
  Tick();
  EXPECT_EQ(w->freqResults->SingleValue(8), 0.25f);
  EXPECT_EQ(w->freqResults->SingleValue(8 + 4 * 59), 0.75f);
  EXPECT_EQ(w->channel, 2);
  EXPECT_EQ(w->band, 30);
}

// Without a sound track the ticker still moves and the read-outs rest.
TEST_F(PlaybackTest, TickWithoutSoundOnlyMovesTheTicker) {
  AddSong("silent.webm", Kind::SilentVideo);
  PlayRow(0);
  ASSERT_EQ(w->SoundTrack, nullptr);
  w->PlayTime()->SetText("000.00");
  const int32_t x = w->XScroll;
  SessionOf("silent.webm")->position = 30;
  Tick();
  EXPECT_EQ(w->XScroll, x - 20);
  EXPECT_EQ(w->PlayTime()->Text(), "000.00");
}

// A sound track but no metering block yet: the tick reads no block.
TEST_F(PlaybackTest, TickWithoutMeteringBlockReadsNone) {
  AddSong("song.mp3");
  PlayRow(0);
  w->freqResults = nullptr;
  SessionOfRow(0)->position = 61;
  Tick();
  EXPECT_EQ(w->PlayTime()->Text(), "001.01");
  EXPECT_EQ(w->freqResults, nullptr);
}

// A stop before the end is the user's at any position, also after the
// 1000th second; only the stream's end is a track end.
TEST_F(PlaybackTest, UserStopAndTrackEnd) {
  AddSongs(2);
  PlayRow(0);
  auto* session = SessionOfRow(0);
  session->position = 1500;
  Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn());
  EXPECT_TRUE(w->PressedStop);
  EXPECT_FALSE(w->HasStopped);
  EXPECT_FALSE(session->playing);
  EXPECT_EQ(w->PlayBtn()->FillColor(), RGB(0, 0, 128));
  EXPECT_EQ(w->StopBtn()->FillColor(), RGB(255, 0, 0));

  // The next tick puts the instruments away and rests.
  Tick();
  EXPECT_FALSE(w->Viz()->Visible() || w->Scroller()->Visible() || w->Canvas3()->Visible());
  EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeOff);

  // STOP again goes on from the same place and brings them back.
  Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn());
  EXPECT_FALSE(w->PressedStop);
  EXPECT_TRUE(session->playing);
  EXPECT_EQ(session->position, 1500);
  EXPECT_TRUE(w->Viz()->Visible() && w->Scroller()->Visible() && w->Canvas5()->Visible());
  EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeMultiple);
  EXPECT_EQ(w->PlayBtn()->FillColor(), RGB(0, 160, 255));
  EXPECT_EQ(w->StopBtn()->FillColor(), RGB(128, 0, 0));

  // The stream's end: a track end, and the next tick moves on.
  session->End();
  EXPECT_TRUE(w->HasStopped);
  EXPECT_FALSE(w->PressedStop);
  EXPECT_EQ(w->NowPlaying, "");
  EXPECT_EQ(w->XScroll, w->Scroller()->Width());
  EXPECT_EQ(w->ChangeTimer()->Mode(), platform::Timer::kModeOff);
  Tick();
  EXPECT_EQ(LastOpened(), "song1.mp3");
  EXPECT_EQ(w->CurrentSong, 1);
  EXPECT_FALSE(w->HasStopped);
}

TEST_F(PlaybackTest, StopThenPlayGoesOn) {
  AddSong("song.mp3");
  PlayRow(0);
  auto* session = SessionOfRow(0);
  session->position = 33;
  Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn());
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_TRUE(session->playing);
  EXPECT_EQ(session->position, 33);
  EXPECT_FALSE(w->PressedStop);
  EXPECT_EQ(media.Opened().size(), 1u) << "nothing opened anew";
}

// A video's play event leaves the visualizer and the colour timer alone.
TEST_F(PlaybackTest, VideoPlayLeavesTheVisualizer) {
  AddSong("clip.webm", Kind::Video);
  PlayRow(0);
  w->Viz()->SetVisible(false);
  Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn());
  Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn());
  EXPECT_FALSE(w->Viz()->Visible());
  EXPECT_EQ(w->ChangeTimer()->Mode(), platform::Timer::kModeOff);
  EXPECT_TRUE(w->Canvas4()->Visible());
}

TEST_F(PlaybackTest, HiddenPlayersStopsChangeNothing) {
  AddSong("song.mp3");
  PlayRow(0);
  w->AudioPlayer()->SetVisible(false);
  w->AudioPlayer()->Stop();
  EXPECT_FALSE(w->PressedStop);
  SessionOfRow(0)->End();
  EXPECT_FALSE(w->HasStopped);
}

TEST_F(PlaybackTest, StopWithNothingLoadedOnlyToggles) {
  Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn());
  EXPECT_TRUE(w->PressedStop);
  EXPECT_EQ(w->StopBtn()->FillColor(), RGB(128, 0, 0));
  AddSong("song.mp3");
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_FALSE(w->PressedStop);
  EXPECT_TRUE(media.Opened().empty()) << "this press only went on";
  Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn());
  EXPECT_EQ(LastOpened(), "song.mp3");
  EXPECT_EQ(w->ListBox2()->ListIndex(), 0);
}
