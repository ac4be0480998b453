// Opening a row of the media list: failures, sound and picture, metering.

#include <gtest/gtest.h>

#include "PlaybackFixture.h"
#include "app/Globe.h"
#include "platform/controls/Canvas.h"
#include "platform/controls/Label.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/Slider.h"
#include "platform/core/MemoryBlock.h"
#include "platform/files/FolderItem.h"
#include "platform/media/Movie.h"
#include "platform/media/MoviePlayer.h"
#include "platform/media/SoundTrack.h"
#include "platform/windows/Timer.h"

using platform::RGB;

namespace {

// The window's texts are compared word for word. Any change to its wording breaks these
// expectations.
constexpr const char* kNotAvailable = "I'm unable to open media file. File not available.";
constexpr const char* kInvalid = "I'm unable to open media file. Invalid media.";
constexpr const char* kNoSound = "There is no sound track for this file.";

}  // namespace

// One kind of bad media. asFileUrl chooses whether OpenMedia gets the row's stored reference or
// that reference turned into a file URL path. speech and alert are the single texts expected on
// each channel.
struct FailureCase {
  const char* name;
  PlaybackTest::Kind kind;
  bool asFileUrl;
  std::string speech, alert;
};

class OpenFailure : public PlaybackTest, public ::testing::WithParamInterface<FailureCase> {};

// Every kind of bad media is spoken, shown and removed from the list; a
// playing track plays on unless the new movie took its place.
TEST_P(OpenFailure, IsReportedAndItsRowRemoved) {
  const FailureCase& c = GetParam();
  AddSong("before.mp3");
  AddSong(c.name, c.kind);
  AddSong("after.mp3");
  // A good track is started first, so the test can show that the failure leaves it playing.
  PlayRow(0);
  auto previousTrack = w->SoundTrack;
  auto previousBlock = w->freqResults;
  // Cleared after the good open, so only the messages from the failing open are counted.
  services.Clear();
  // The play key is lit beforehand, so the expected RGB(0, 0, 128) proves the failure reset it.
  w->PlayBtn()->SetFillColor(RGB(0, 160, 255));

  platform::Listbox& list = *w->ListBox2();
  // The failing row is made the selected one, and the selected row is the one that gets removed.
  list.SetListIndex(1);
  std::string location = list.Cell(1, 3);
  if (c.asFileUrl) location = platform::FolderItem::FromLocation(location).URLPath();
  w->OpenMedia(location);

  EXPECT_EQ(Speech(), std::vector<std::string>{c.speech});
  EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert});
  // Three rows become two, and after.mp3 moves up into row 1.
  ASSERT_EQ(list.ListCount(), 2);
  EXPECT_EQ(list.Cell(0, 1), "before.mp3");
  EXPECT_EQ(list.Cell(1, 1), "after.mp3");
  EXPECT_EQ(w->PlayBtn()->FillColor(), RGB(0, 0, 128));
  // A silent video still opens as the new movie, which replaces the track. The other kinds leave
  // the earlier track, its block and the audio panel as they were.
  if (c.kind != Kind::SilentVideo) {
    EXPECT_EQ(w->SoundTrack, previousTrack);
    EXPECT_EQ(w->freqResults, previousBlock);
    EXPECT_FALSE(w->hasvideo);
    EXPECT_TRUE(SessionOf("before.mp3")->playing) << "the track plays on";
  } else {
    EXPECT_EQ(w->SoundTrack, nullptr) << "the instruments idle";
    EXPECT_TRUE(w->hasvideo);
    EXPECT_TRUE(SessionOf(c.name)->playing) << "the silent movie plays on";
    EXPECT_FALSE(w->HasStopped);
  }
}

// For a silent video the alert adds a space and the file name to kNoSound, while the speech is
// kNoSound alone.
const std::string kSilentAlert = std::string(kNoSound) + " silent.webm";

// Test names are built from "Url" or "Ref" plus the case index, e.g. "Url1" for gone2.mp3, because
// gtest accepts only letters, digits and underscores in names and the file names contain dots.
INSTANTIATE_TEST_SUITE_P(
    Media, OpenFailure,
    ::testing::Values(FailureCase{"gone.mp3", PlaybackTest::Kind::Missing, false, kNotAvailable, kNotAvailable},
                      FailureCase{"gone2.mp3", PlaybackTest::Kind::Missing, true, kNotAvailable, kNotAvailable},
                      FailureCase{"words.mp3", PlaybackTest::Kind::Text, false, kInvalid, kInvalid},
                      FailureCase{"broken.flac", PlaybackTest::Kind::Unplayable, true, kInvalid, kInvalid},
                      FailureCase{"silent.webm", PlaybackTest::Kind::SilentVideo, false, kNoSound, kSilentAlert}),
    [](const auto& info) { return std::string(info.param.asFileUrl ? "Url" : "Ref") + std::to_string(info.index); });

TEST_F(PlaybackTest, ShortOrOddLocationsAreFileReferences) {
  // Each location is reported as not available, from an empty one to a path that names no file.
  // Each pass adds a row and selects it, so each failure removes exactly that row, and the list
  // ends empty.
  for (const std::string location : {"", "ab", "fil", "/nowhere/at/all.mp3"}) {
    AddSong("x.mp3");
    w->ListBox2()->SetListIndex(w->ListBox2()->ListCount() - 1);
    services.Clear();
    w->OpenMedia(location);
    EXPECT_EQ(Alerts(), std::vector<std::string>{kNotAvailable}) << location;
  }
  EXPECT_EQ(w->ListBox2()->ListCount(), 0);
}

TEST_F(PlaybackTest, SilenceKeepsTheFailureQuiet) {
  // VoiceOn is global. It is switched back on right after the open, so other tests run with speech
  // enabled. The expectations show that silence mutes only the speech, not the alert.
  GLOBE::VoiceOn = false;
  AddSong("gone.mp3", Kind::Missing);
  PlayRow(0);
  GLOBE::VoiceOn = true;
  EXPECT_TRUE(Speech().empty());
  EXPECT_EQ(Alerts(), std::vector<std::string>{kNotAvailable});
}

TEST_F(PlaybackTest, NoSelectedRowMeansNothingIsRemoved) {
  AddSong("gone.mp3", Kind::Missing);
  // With no selected row the failure is still alerted once, but no row is removed.
  w->ListBox2()->SetListIndex(-1);
  w->OpenMedia(w->ListBox2()->Cell(0, 3));
  EXPECT_EQ(w->ListBox2()->ListCount(), 1);
  EXPECT_EQ(Alerts().size(), 1u);
}

// Sound shows the visualizer and its keys and runs the colour timer; a
// picture hides them, and going back to sound shows them again.
TEST_F(PlaybackTest, SoundAndPictureSetUpThePanel) {
  AddSong("song.mp3");
  AddSong("clip.webm", Kind::Video);
  // With switching on, the first sound track draws a new effect, checked at 220 and 221 to lie
  // between 1 and 110.
  w->SwitchVizFX = true;
  w->CurrentViz = 0;
  PlayRow(0);
  EXPECT_FALSE(w->hasvideo);
  EXPECT_TRUE(w->AudioPlayer()->Visible());
  EXPECT_FALSE(w->VideoPlayer()->Visible());
  EXPECT_TRUE(w->Viz()->Visible());
  EXPECT_TRUE(w->ShowViz);
  EXPECT_TRUE(w->NextViz()->Enabled() && w->PreViz()->Enabled());
  EXPECT_EQ(w->ChangeTimer()->Mode(), platform::Timer::kModeMultiple);
  EXPECT_GE(w->CurrentViz, 1);
  EXPECT_LE(w->CurrentViz, 110);
  EXPECT_EQ(w->NowPlaying, "--- song.mp3 ---");

  // Set to 42 just before the video opens, so the test can show that the picture keeps the effect.
  w->CurrentViz = 42;
  PlayRow(1);
  EXPECT_TRUE(w->hasvideo);
  EXPECT_TRUE(w->VideoPlayer()->Visible());
  EXPECT_FALSE(w->AudioPlayer()->Visible());
  EXPECT_FALSE(w->Viz()->Visible());
  EXPECT_FALSE(w->ShowViz);
  EXPECT_FALSE(w->NextViz()->Enabled() || w->PreViz()->Enabled());
  EXPECT_EQ(w->ChangeTimer()->Mode(), platform::Timer::kModeOff);
  EXPECT_EQ(w->CurrentViz, 42) << "a picture keeps the effect";
  EXPECT_FALSE(SessionOf("song.mp3")->playing);
  EXPECT_TRUE(SessionOf("clip.webm")->playing);

  w->SwitchVizFX = false;
  PlayRow(0);
  EXPECT_EQ(w->CurrentViz, 42) << "no new effect when switching is off";
  EXPECT_TRUE(w->Viz()->Visible());
  EXPECT_TRUE(w->NextViz()->Enabled());
  EXPECT_EQ(w->ChangeTimer()->Mode(), platform::Timer::kModeMultiple);
  EXPECT_FALSE(w->VideoPlayer()->Visible());
  EXPECT_FALSE(SessionOf("clip.webm")->playing);
  // The flag is restored because the shared window keeps it for later tests.
  w->SwitchVizFX = true;
}

TEST_F(PlaybackTest, OpeningMetersPlaysAndTunes) {
  AddSong("stereo.mp3", Kind::Stereo);
  AddSong("mono.mp3", Kind::Mono, 60);
  // Tone and volume come from the sliders at open time and land in the session's tone: bass 100,
  // treble -50, volume 300.
  w->BassSlider()->SetValue(100);
  w->TrebSlider()->SetValue(-50);
  w->Volume()->SetValue(300);
  // Stale values that opening must reset: LastPeek goes to 0, HasStopped to false and Timer1 to
  // multiple.
  w->LastPeek = 5;
  w->HasStopped = true;
  w->Timer1()->SetMode(platform::Timer::kModeOff);
  PlayRow(0);

  ASSERT_NE(w->freqResults, nullptr);
  // The block is an 8-byte header plus 4 bytes per channel per band. For 2 channels and 30 bands
  // that is 8 + 240 = 248 bytes, with the channel count at offset 0 and the band count at offset
  // 4.
  EXPECT_EQ(w->freqResults->Size(), 8u + 4 * 2 * 30);
  EXPECT_EQ(w->freqResults->Int32Value(0), 2);
  EXPECT_EQ(w->freqResults->Int32Value(4), 30);
  EXPECT_EQ(w->Timer1()->Mode(), platform::Timer::kModeMultiple);
  EXPECT_FALSE(w->HasStopped);
  auto* session = SessionOf("stereo.mp3");
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->playing && session->metering);
  ASSERT_NE(w->SoundTrack, nullptr);
  EXPECT_EQ(session->tone.bass, 100);
  EXPECT_EQ(session->tone.treble, -50);
  EXPECT_EQ(session->tone.volume, 300);
  EXPECT_EQ(w->LastPeek, 0);
  // This is the colour for two channels. The mono row opened later turns it to RGB(0, 0, 100).
  EXPECT_EQ(w->StereoLight()->TextColor(), RGB(102, 204, 255));
  EXPECT_EQ(w->PlayBtn()->FillColor(), RGB(0, 160, 255)) << "lit by the play event";

  // The outgoing track's position joins the total; each open makes a new block.
  session->position = 42.5;
  // The 42.5 seconds of row 0 are added to a total of 0 when row 1 opens, and row 1 gets a fresh
  // block.
  auto firstBlock = w->freqResults;
  PlayRow(1);
  EXPECT_EQ(w->TotalPastSeconds, 42.5);
  EXPECT_NE(w->freqResults, firstBlock);
  EXPECT_EQ(w->StereoLight()->TextColor(), RGB(0, 0, 100));
  EXPECT_FALSE(w->AudioPlayer()->GetMovie() == nullptr);
  // The sliders go back to 0, 0 and 255, since the shared window keeps them.
  w->BassSlider()->SetValue(0);
  w->TrebSlider()->SetValue(0);
  w->Volume()->SetValue(255);
}
