// Movies, sound tracks, the metering calls and the movie player, on the
// scripted media backend.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <fstream>

#include "FakeMediaBackend.h"
#include "platform/core/MemoryBlock.h"
#include "platform/files/FolderItem.h"
#include "platform/media/Movie.h"
#include "platform/media/MoviePlayer.h"
#include "platform/media/SoundTrack.h"

using platform::FolderItem;
using platform::MemoryBlock;
using platform::Movie;
using testing_support::FakeMediaBackend;

namespace {

// Each test gets a fresh temporary folder for its files and a FakeMediaBackend that says what each
// path plays as; a file only becomes playable media once media_ has been told about it.
class MovieTest : public ::testing::Test {
 protected:
  // Writes four bytes so the path exists as an ordinary file; its contents never matter, since
  // only what media_ was told decides how it opens, e.g. a .txt path never added opens as nothing.
  std::string File(const std::string& name) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path) << "data";
    return path;
  }
  // Returns nullptr for anything that is not playable media, so tests compare against nullptr
  // before using the movie.
  std::shared_ptr<Movie> Open(const std::string& path) { return Movie::OpenEditable(FolderItem(path)); }

  QTemporaryDir dir_;
  FakeMediaBackend media_;
};

// The request block is just the band count as an int32 at offset 0; the metering set-up reads it
// and may write a smaller granted count back into it (1000 comes back as 64).
MemoryBlock Request(int32_t bands) {
  MemoryBlock block(4);
  block.SetInt32Value(0, bands);
  return block;
}

// Levels layout: channel count at 0, band count at 4, then channels * bands floats from offset 8,
// channel after channel; 2 channels x 3 bands needs 8 + 24 = 32 bytes, and right band 0 sits at 8
// + 4 * 3 = 20.
MemoryBlock LevelsBlock(int32_t channels, int32_t bands) {
  MemoryBlock block(8 + 4 * static_cast<size_t>(channels * bands));
  block.SetInt32Value(0, channels);
  block.SetInt32Value(4, bands);
  return block;
}

}  // namespace

// Typed values sit at byte offsets; a write that would cross the end is dropped and an
// out-of-range read gives 0.
TEST(MemoryBlockTest, TypedValuesAtByteOffsetsStayInside) {
  MemoryBlock block(12);
  block.SetInt32Value(0, -7);
  block.SetSingleValue(4, 0.25f);
  block.SetInt32Value(10, 99);  // would cross the end: ignored
  EXPECT_EQ(block.Int32Value(0), -7);
  EXPECT_EQ(block.SingleValue(4), 0.25f);
  EXPECT_EQ(block.Int32Value(8), 0);
  EXPECT_EQ(block.Int32Value(10), 0);
  // Offset plus four overflows size_t here; reading 0 shows the bounds check does not wrap round
  // into range.
  EXPECT_EQ(block.Int32Value(SIZE_MAX - 1), 0);
  EXPECT_FALSE(block.Contains(SIZE_MAX, 4));
}

TEST_F(MovieTest, OnlyPlayableMediaBecomesAMovie) {
  const std::string song = File("song.mp3"), text = File("text.txt"), broken = File("broken.ogg");
  media_.AddAudio(song, 1, 200);
  media_.AddUnplayable(broken);
  // An empty item, a folder, a missing path, a non-media file and unplayable media all give no
  // movie.
  EXPECT_EQ(Movie::OpenEditable(FolderItem()), nullptr);
  EXPECT_EQ(Open(dir_.path().toStdString()), nullptr) << "a folder";
  EXPECT_EQ(Open(dir_.filePath("gone.mp3").toStdString()), nullptr);
  EXPECT_EQ(Open(text), nullptr);
  EXPECT_EQ(Open(broken), nullptr);

  auto movie = Open(song);
  ASSERT_NE(movie, nullptr);
  // Sound only, so no picture height; the track was added with one channel, hence not stereo.
  EXPECT_EQ(movie->BaseHeight(), 0);
  EXPECT_EQ(movie->Duration(), 200);
  // Sound tracks are numbered from 1: index 0 and indexes past the last track give nullptr.
  EXPECT_EQ(movie->SoundTrackAt(0), nullptr);
  ASSERT_NE(movie->SoundTrackAt(1), nullptr);
  EXPECT_EQ(movie->SoundTrackAt(1), movie->SoundTrackAt(1)) << "one object per track";
  EXPECT_FALSE(movie->SoundTrackAt(1)->Stereo());
  EXPECT_EQ(movie->SoundTrackAt(2), nullptr);
}

TEST_F(MovieTest, SoundTrackTonesAreClampedAndReachThePlayback) {
  const std::string song = File("song.flac");
  media_.AddAudio(song);
  auto movie = Open(song);
  auto track = movie->SoundTrackAt(1);
  // Bass is clamped to -255 and volume to 512; treble 128 is inside its range and kept as given.
  track->SetBass(-300);
  track->SetTreble(128);
  track->SetVolume(600);
  EXPECT_EQ(track->Bass(), -255);
  EXPECT_EQ(track->Volume(), 512);
  const auto& tone = media_.SessionOf(song)->tone;
  EXPECT_EQ(tone.bass, -255);
  EXPECT_EQ(tone.treble, 128);
  EXPECT_EQ(tone.volume, 512);
  movie.reset();
  track->SetVolume(10);  // the movie is gone: only the value changes
  EXPECT_EQ(track->Volume(), 10);
}

TEST_F(MovieTest, MeteringSetUpGrantsBands) {
  const std::string song = File("song.wav"), silent = File("silent.webm");
  media_.AddAudio(song);
  media_.AddVideo(silent, {});
  auto movie = Open(song);
  auto picture = Open(silent);

  MemoryBlock request = Request(30);
  // A null movie or a selector other than "stmx" is a parameter error; a movie without sound gives
  // kMovieNoSound.
  EXPECT_EQ(platform::SetMovieAudioFrequencyMeteringNumBands(nullptr, "stmx", &request), platform::kMovieParamError);
  EXPECT_EQ(platform::SetMovieAudioFrequencyMeteringNumBands(movie.get(), "mixx", &request), platform::kMovieParamError);
  EXPECT_EQ(platform::SetMovieAudioFrequencyMeteringNumBands(picture.get(), "stmx", &request), platform::kMovieNoSound);
  EXPECT_EQ(request.Int32Value(0), 30) << "a refused request is left as it was";

  EXPECT_EQ(platform::SetMovieAudioFrequencyMeteringNumBands(movie.get(), "stmx", &request), platform::kMovieNoError);
  EXPECT_EQ(request.Int32Value(0), 30);
  EXPECT_TRUE(media_.SessionOf(song)->metering);
  MemoryBlock many = Request(1000);
  EXPECT_EQ(platform::SetMovieAudioFrequencyMeteringNumBands(movie.get(), "stmx", &many), platform::kMovieNoError);
  // Counts above 64 are cut to 64 and the granted count is written back into the request.
  EXPECT_EQ(many.Int32Value(0), 64);
  // A null request turns metering off: the band count drops to 0 and the session stops metering.
  EXPECT_EQ(platform::SetMovieAudioFrequencyMeteringNumBands(movie.get(), "stmx", nullptr), platform::kMovieNoError);
  EXPECT_EQ(movie->MeteringBands(), 0);
  EXPECT_FALSE(media_.SessionOf(song)->metering);
}

TEST_F(MovieTest, LevelsAreWrittenChannelAfterChannel) {
  const std::string song = File("song.wav");
  media_.AddAudio(song);
  auto movie = Open(song);
  MemoryBlock levels = LevelsBlock(2, 3);
  // Before any band count is set, levels cannot be read at all.
  EXPECT_EQ(platform::GetMovieAudioFrequencyLevels(movie.get(), "stmx", &levels), platform::kMovieNotMetering);

  MemoryBlock request = Request(3);
  platform::SetMovieAudioFrequencyMeteringNumBands(movie.get(), "stmx", &request);
  levels.SetSingleValue(8, 0.5f);
  EXPECT_EQ(platform::GetMovieAudioFrequencyLevels(movie.get(), "stmx", &levels), platform::kMovieNoLevelsYet);
  EXPECT_EQ(levels.SingleValue(8), 0.5f) << "nothing heard yet: the block keeps its levels";

  auto* session = media_.SessionOf(song);
  session->left = {0.1f, 0.2f, 0.3f};
  session->right = {0.7f, 0.8f, 0.9f};
  ASSERT_EQ(platform::GetMovieAudioFrequencyLevels(movie.get(), "stmx", &levels), platform::kMovieNoError);
  // Left's bands come first, then right's, each at 4-byte steps from offset 8.
  const float expected[] = {0.1f, 0.2f, 0.3f, 0.7f, 0.8f, 0.9f};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(levels.SingleValue(8 + 4 * i), expected[i]) << i;

  MemoryBlock three = LevelsBlock(3, 3);
  // Index 7 is channel 2, band 1 (2 * 3 + 1); preset to 0.4 so reading 0 proves the third channel
  // is overwritten with silence.
  three.SetSingleValue(8 + 4 * 7, 0.4f);
  ASSERT_EQ(platform::GetMovieAudioFrequencyLevels(movie.get(), "stmx", &three), platform::kMovieNoError);
  EXPECT_EQ(three.SingleValue(8 + 4 * 7), 0.0f) << "a third channel reads silence";

  MemoryBlock wrongBands = LevelsBlock(2, 30);
  MemoryBlock tooSmall(12);
  tooSmall.SetInt32Value(0, 2);
  tooSmall.SetInt32Value(4, 3);
  // 30 bands does not match the 3 granted; tooSmall's header asks for 2 x 3, which needs 32 bytes,
  // but it has only 12.
  EXPECT_EQ(platform::GetMovieAudioFrequencyLevels(movie.get(), "stmx", &wrongBands), platform::kMovieParamError);
  EXPECT_EQ(platform::GetMovieAudioFrequencyLevels(movie.get(), "stmx", &tooSmall), platform::kMovieParamError);
  EXPECT_EQ(platform::GetMovieAudioFrequencyLevels(movie.get(), "stmx", nullptr), platform::kMovieParamError);
}

TEST_F(MovieTest, PlayerRaisesPlayAndStopWhenPlayingChanges) {
  const std::string song = File("song.wav"), next = File("next.wav");
  media_.AddAudio(song, 2, 120);
  media_.AddAudio(next, 2, 90);
  QWidget parent;
  platform::MoviePlayer player(&parent);
  std::vector<std::string> events;
  player.PlayEvent = [&](platform::MoviePlayer&) { events.push_back("play"); };
  player.StopEvent = [&](platform::MoviePlayer& p) { events.push_back(p.StreamEnded() ? "end" : "stop"); };

  player.Play();
  player.Stop();
  EXPECT_TRUE(events.empty()) << "no movie: nothing happens";

  auto first = Open(song);  // kept, to look at its session after the next movie
  player.SetMovie(first);
  auto* session = media_.SessionOf(song);
  // Events are raised only when playing changes, so a second Play or Stop adds nothing.
  player.Play();
  player.Play();
  session->position = 1500;  // far past the 1000th second: still a stop
  player.Stop();
  player.Stop();
  EXPECT_EQ(events, (std::vector<std::string>{"play", "stop"}));
  EXPECT_EQ(player.Position(), 1500);
  EXPECT_FALSE(session->playing);

  player.Play();
  // The end of the stream raises StopEvent with StreamEnded true and leaves the position at the
  // movie's length, 120.
  session->End();
  EXPECT_EQ(events.back(), "end");
  EXPECT_EQ(player.Position(), 120);
  EXPECT_FALSE(player.IsPlaying());

  player.Play();  // after the end: from the start
  EXPECT_EQ(session->position, 0);
  EXPECT_FALSE(player.StreamEnded());

  // A new movie: nothing raised, the old one paused.
  events.clear();
  // Replacing a playing movie pauses the old session without raising play or stop.
  player.SetMovie(Open(next));
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(session->playing);
  player.Play();
  // A failing session ends playback like the end of the stream, so StopEvent sees StreamEnded.
  media_.SessionOf(next)->Fail("decoder gave up");
  EXPECT_EQ(events, (std::vector<std::string>{"play", "end"}));
}

TEST_F(MovieTest, SelectionStaysWithinTheMovie) {
  const std::string clip = File("clip.webm");
  media_.AddVideo(clip, {2}, 30);
  QWidget parent;
  platform::MoviePlayer player(&parent);
  // The selection is kept inside the movie: start 1 on a 30-second clip allows at most 29, and a
  // negative start becomes 0.
  player.SetSelLength(1000);
  EXPECT_EQ(player.SelLength(), 0) << "no movie";
  player.SetMovie(Open(clip));
  player.SetSelStart(1);
  player.SetSelLength(1000);
  EXPECT_EQ(player.SelStart(), 1);
  EXPECT_EQ(player.SelLength(), 29);
  player.SetSelStart(-5);
  EXPECT_EQ(player.SelStart(), 0);
}

// What a player has played of its movie: the position, and whatever the
// position went back over; a new movie starts the count afresh.
TEST_F(MovieTest, PlayedSecondsNeverGoBackWithTheMovie) {
  const std::string song = File("song.wav");
  media_.AddAudio(song, 2, 120);
  QWidget parent;
  platform::MoviePlayer player(&parent);
  EXPECT_EQ(player.PlayedSeconds(), 0) << "no movie";
  player.SetMovie(Open(song));
  auto* session = media_.SessionOf(song);
  player.Play();
  session->position = 50;
  player.SetPosition(80);
  // Played seconds count the furthest point reached: the jump from 50 to 80 counts as 80.
  EXPECT_EQ(player.PlayedSeconds(), 80) << "a move forward is only a new position";
  player.SetPosition(20);
  EXPECT_EQ(player.PlayedSeconds(), 80);
  // Back at 20 the count stays 80; playing on to 30 adds those 10 seconds again, giving 90, and
  // the end at 120 gives 80 + 100 = 180.
  session->position = 30;
  EXPECT_EQ(player.PlayedSeconds(), 90);
  session->End();
  EXPECT_EQ(player.PlayedSeconds(), 180);
  player.Play();  // from the start again
  EXPECT_EQ(player.Position(), 0);
  EXPECT_EQ(player.PlayedSeconds(), 180);
  player.SetMovie(Open(song));
  EXPECT_EQ(player.PlayedSeconds(), 0);
}

TEST_F(MovieTest, PlayerShowsTheFramesOfItsMovie) {
  const std::string clip = File("clip.webm");
  media_.AddVideo(clip);
  QWidget parent;
  platform::MoviePlayer player(&parent);
  // The 320 x 240 frame is limited by height, 246 / 240, so it is drawn 328 wide, leaving 6 of the
  // 334 columns uncovered; the test expects (2, 2) among them.
  player.resize(334, 246);
  player.SetMovie(Open(clip));
  QImage red(320, 240, QImage::Format_RGB32);
  red.fill(Qt::red);
  media_.SessionOf(clip)->Frame(red);
  const QImage shown = player.grab().toImage();
  EXPECT_EQ(shown.pixelColor(167, 100), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::black)) << "scaled to fit, keeping its shape";
}
