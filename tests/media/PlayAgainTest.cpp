// After the last row has played to its end the timer rests. Playing the
// ended track again (STOP then PLAY, or STOP twice) starts it over, and it
// plays on as the current track: the tick keeps running, stays on it and the
// odometer counts on. PLAY alone opens the row the list starts from.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlaybackFixture.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/media/MoviePlayer.h"
#include "platform/windows/Timer.h"

namespace {

class PlayAgainTest : public PlaybackTest {
 public:
  void PressStop() { Press(&Window1::StopBtn_MouseDown, &Window1::StopBtn_MouseUp, w->StopBtn()); }
  void PressPlay() { Press(&Window1::PlayBtn_MouseDown, &Window1::PlayBtn_MouseUp, w->PlayBtn()); }
};

TEST_F(PlayAgainTest, TheEndedLastTrackPlaysOnWhenPlayedAgain) {
  enum class After { kSameTrack, kFirstRow };
  const auto stopThenPlay = [](PlayAgainTest& t) { t.PressStop(), t.PressPlay(); };
  const auto stopTwice = [](PlayAgainTest& t) { t.PressStop(), t.PressStop(); };
  const auto play = [](PlayAgainTest& t) { t.PressPlay(); };
  const struct {
    const char* name;
    int rows;
    Kind kind;
    std::function<void(PlayAgainTest&)> act;
    After plays;
  } cases[] = {
      {"one row, STOP then PLAY", 1, Kind::Stereo, stopThenPlay, After::kSameTrack},
      {"one row, STOP twice", 1, Kind::Stereo, stopTwice, After::kSameTrack},
      {"three rows, STOP then PLAY", 3, Kind::Stereo, stopThenPlay, After::kSameTrack},
      {"three videos, STOP then PLAY", 3, Kind::Video, stopThenPlay, After::kSameTrack},
      {"one row, PLAY", 1, Kind::Stereo, play, After::kFirstRow},
      {"three rows, PLAY", 3, Kind::Stereo, play, After::kFirstRow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w->ListBox2()->DeleteAllRows();
    w->PressedStop = false;
    w->Convertable = false;
    std::string names[3];
    for (int i = 0; i < c.rows; ++i) {
      names[i] = std::string(c.name) + " " + std::to_string(i) + (c.kind == Kind::Video ? ".mov" : ".mp3");
      AddSong(names[i], c.kind, 70);
    }
    const int32_t last = c.rows - 1;
    PlayRow(last);
    w->TotalPastSeconds = 1000;
    SessionOfRow(last)->position = 30;
    Tick();
    ASSERT_EQ(w->Miles, 1030);
    EndAndTick(last);  // past the last row: the timer rests at row 0
    ASSERT_EQ(w->CurrentSong, 0);
    ASSERT_EQ(w->Timer1()->Mode(), platform::Timer::kModeOff);
    ASSERT_EQ(w->Miles, 1070);
    const size_t opens = media.Opened().size();

    c.act(*this);
    EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeMultiple);
    EXPECT_FALSE(w->HasStopped);
    EXPECT_FALSE(w->PressedStop);
    const std::string playing = c.plays == After::kSameTrack ? names[last] : names[0];
    auto* session = SessionOf(playing);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->playing);
    ASSERT_EQ(session->position, 0) << "the track starts from its beginning";
    EXPECT_EQ(media.Opened().size(), opens + (c.plays == After::kSameTrack ? 0 : 1));

    for (const double at : {5.0, 6.0, 12.0}) {
      session->position = at;
      Tick();
      EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeMultiple) << at;
      EXPECT_EQ(w->CurrentSong, 0) << at;
      EXPECT_EQ(LastOpened(), playing) << at;
      EXPECT_TRUE(session->playing) << at;
      EXPECT_EQ(w->totsec, at);
      EXPECT_EQ(w->Miles, 1070 + at);
    }
    EXPECT_EQ(w->mileage()->Text(), "0000000000000018.02");
    EXPECT_EQ(w->PlayTime()->Text(), "000.12");
    EXPECT_TRUE((c.kind == Kind::Video ? w->VideoPlayer() : w->AudioPlayer())->Visible());
    session->playing = false;
  }
}

}  // namespace
