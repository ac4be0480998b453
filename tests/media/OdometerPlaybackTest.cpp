// The odometer while tracks play: it counts every second played and never
// goes down, also when a track starts over from an earlier point.

#include <gtest/gtest.h>

#include <functional>

#include "PlaybackFixture.h"
#include "platform/controls/Label.h"
#include "platform/media/MoviePlayer.h"

class OdometerPlaybackTest : public PlaybackTest {
 protected:
  void PressStop() { Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn()); }
  void PressPlay() { Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn()); }
  // Plays the row and counts from `total` seconds on.
  void PlayRowFrom(int32_t row, double total) {
    PlayRow(row);
    w->TotalPastSeconds = total;
  }
};

// The 70-second row plays to its end, then the user starts it again by one of
// several paths; 5 seconds later the odometer holds both plays.
TEST_F(OdometerPlaybackTest, RestartAfterTheLastRowEndedAddsTheFirstPlay) {
  const struct {
    const char* name;
    std::function<void()> act;
  } paths[] = {
      {"STOP, then PLAY", [this] { PressStop(), PressPlay(); }},
      {"STOP twice", [this] { PressStop(), PressStop(); }},
      {"PLAY", [this] { PressPlay(); }},
      {"the player's own key", [this] { w->AudioPlayer()->Play(); }},
      {"the same row opened again", [this] { PlayRow(0); }},
  };
  AddSong("short.mp3", Kind::Stereo, 70);
  for (const auto& path : paths) {
    SCOPED_TRACE(path.name);
    w->PressedStop = false;
    w->Convertable = false;
    PlayRowFrom(0, 1000);
    SessionOfRow(0)->position = 30;
    Tick();
    ASSERT_EQ(w->Miles, 1030);
    EndAndTick(0);  // past the last row: the timer rests
    ASSERT_EQ(w->Miles, 1070);

    path.act();
    auto* session = SessionOfRow(0);
    ASSERT_TRUE(session->playing);
    ASSERT_EQ(session->position, 0) << "the track starts over";
    session->position = 5;
    Tick();
    EXPECT_EQ(w->Miles, 1075);
    EXPECT_EQ(w->mileage()->Text(), "0000000000000017.55");
  }
}

// A track started over before the tick saw it, then left for another: both
// plays join the total.
TEST_F(OdometerPlaybackTest, RestartedTrackLeftBeforeATickCountsWhole) {
  AddSong("short.mp3", Kind::Stereo, 70);
  AddSong("next.mp3", Kind::Stereo, 90);
  PlayRowFrom(0, 0);
  SessionOfRow(0)->End();
  w->AudioPlayer()->Play();
  SessionOfRow(0)->position = 12;
  PlayRow(1);
  EXPECT_EQ(w->TotalPastSeconds, 82);
}

// Moved back on the player's bar: the stretch played stays counted.
TEST_F(OdometerPlaybackTest, MovingBackKeepsWhatWasPlayed) {
  AddSong("song.mp3", Kind::Stereo, 180);
  PlayRowFrom(0, 0);
  auto* session = SessionOfRow(0);
  session->position = 100;
  Tick();
  ASSERT_EQ(w->Miles, 100);
  w->AudioPlayer()->SetPosition(40);
  Tick();
  EXPECT_EQ(w->Miles, 100);
  session->position = 50;
  Tick();
  EXPECT_EQ(w->Miles, 110);
  // Leaving the track hands all of it on.
  PlayRow(0);
  EXPECT_EQ(w->TotalPastSeconds, 110);
}
