// The GStreamer backend on files the tests make: what opening finds, playing,
// stopping and ending, pictures, and metering of what is heard.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <sys/stat.h>
#include <malloc.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "MediaFiles.h"
#include "WindowFixture.h"
#include "app/Window1.h"
#include "platform/controls/Listbox.h"
#include "platform/windows/Timer.h"
#include "platform/files/FolderItem.h"
#include "platform/core/MemoryBlock.h"
#include "platform/media/Movie.h"
#include "platform/media/MoviePlayer.h"
#include "platform/media/SoundTrack.h"

using namespace media_files;
using platform::Movie;

namespace {

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    testing_support::ProcessEvents(10);
  }
  return true;
}

std::shared_ptr<Movie> Open(const std::string& path) { return Movie::OpenEditable(platform::FolderItem(path)); }

// Turns metering on and reads the levels of 30 bands for 2 channels.
struct Meter {
  explicit Meter(Movie& movie) : block(8 + 4 * 2 * 30) {
    platform::MemoryBlock request(4);
    request.SetInt32Value(0, 30);
    EXPECT_EQ(platform::SetMovieAudioFrequencyMeteringNumBands(&movie, platform::kMeterStereoMix, &request), 0);
    EXPECT_EQ(request.Int32Value(0), 30);
    block.SetInt32Value(0, 2);
    block.SetInt32Value(4, 30);
  }
  int32_t Read(Movie& movie) {
    return platform::GetMovieAudioFrequencyLevels(&movie, platform::kMeterStereoMix, &block);
  }
  float Level(int channel, int band) const { return block.SingleValue(8 + 4 * static_cast<size_t>(channel * 30 + band)); }
  platform::MemoryBlock block;
};

// Plays the file at `path` and meters it half a second in. `meter` is left
// empty when the file does not open, does not play or is not metered, each a
// failure of the test.
void MeterHalfASecondIn(const std::string& path, std::optional<Meter>& meter) {
  QWidget parent;
  platform::MoviePlayer player(&parent);
  auto movie = Open(path);
  ASSERT_NE(movie, nullptr);
  Meter metering(*movie);
  player.SetMovie(movie);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.Position() > 0.5; }, 5000));
  ASSERT_EQ(metering.Read(*movie), platform::kMovieNoError) << "nothing metered";
  meter = std::move(metering);
}

}  // namespace

class GStreamerMedia : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_STREQ(std::getenv("VORN_AUDIO_SINK"), "fakesink");
    dir_ = new QTemporaryDir;
    const int32_t rate = 44100;
    WriteWav(Path("left.wav"), rate, 2, 3.0, Sine(BandCentre(17), rate, 0));
    WriteWav(Path("short.wav"), rate, 2, 0.4, Sine(440, rate, -1));
    WriteWav(Path("mono.wav"), 22050, 1, 1.0, Sine(440, 22050, 0));
    ASSERT_TRUE(WavToFlac(Path("mono.wav"), Path("mono.flac")));
    ASSERT_TRUE(MakeWebm(Path("movie.webm"), 1.0, true));
    ASSERT_TRUE(MakeWebm(Path("silent.webm"), 1.0, false));
    // The formats a user expects to open, from the bad and ugly plug-in sets too.
    ASSERT_TRUE(MakeMpegProgramStream(Path("movie.mpg"), 2.0));
    ASSERT_TRUE(MakeJoinedMp3(Path("joined.mp3"), 1.0, 1.0));
    const std::string tone = "audiotestsrc num-buffers=20 ! audio/x-raw,rate=48000,channels=2 ! audioconvert ! ";
    ASSERT_TRUE(RunPipeline(tone + "lamemp3enc ! filesink location=\"" + Path("tone.mp3") + "\""));
    ASSERT_TRUE(RunPipeline(tone + "avenc_aac ! mp4mux ! filesink location=\"" + Path("tone.m4a") + "\""));
    ASSERT_TRUE(RunPipeline(tone + "opusenc ! oggmux ! filesink location=\"" + Path("tone.opus") + "\""));
    ASSERT_TRUE(RunPipeline("videotestsrc num-buffers=10 ! video/x-raw,width=160,height=120,framerate=25/1 ! "
                            "theoraenc ! oggmux ! filesink location=\"" + Path("picture.ogv") + "\""));
    ASSERT_TRUE(RunPipeline("videotestsrc num-buffers=1 ! video/x-raw,width=64,height=48 ! pngenc ! filesink location=\"" +
                            Path("still.png") + "\""));
    WriteText(Path("notes.txt"), "Not a song at all.\n");
    WriteText(Path("words.mp3"), std::string(4000, 'x') + " plain words renamed\n");
    WriteText(Path("empty.wav"), "");
    // The first 30 bytes of a WAV file: its header breaks off.
    std::string head(30, '\0');
    FILE* f = std::fopen(Path("left.wav").c_str(), "rb");
    ASSERT_EQ(std::fread(head.data(), 1, head.size(), f), head.size());
    std::fclose(f);
    WriteText(Path("truncated.wav"), head);
    ASSERT_EQ(mkfifo(Path("pipe.mp3").c_str(), 0600), 0);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static std::string Path(const std::string& name) { return dir_->filePath(QString::fromStdString(name)).toStdString(); }

  static QTemporaryDir* dir_;
};

QTemporaryDir* GStreamerMedia::dir_ = nullptr;

struct OpenCase {
  const char* file;
  bool movie;
  int32_t height;
  std::vector<int32_t> channels;
};

TEST_F(GStreamerMedia, OpeningTellsWhatAFileHolds) {
  const OpenCase cases[] = {
      {"left.wav", true, 0, {2}},      {"mono.flac", true, 0, {1}},   {"movie.webm", true, 120, {2}},
      {"silent.webm", true, 120, {}},  {"notes.txt", false, 0, {}},   {"words.mp3", false, 0, {}},
      {"empty.wav", false, 0, {}},     {"truncated.wav", false, 0, {}}, {"missing.wav", false, 0, {}},
      {"pipe.mp3", false, 0, {}},      {"still.png", false, 0, {}},
      {"movie.mpg", true, 120, {2}},   {"tone.mp3", true, 0, {2}},    {"tone.m4a", true, 0, {2}},
      {"tone.opus", true, 0, {2}},     {"picture.ogv", true, 120, {}},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.file);
    QElapsedTimer clock;
    clock.start();
    auto movie = Open(Path(c.file));
    EXPECT_LT(clock.elapsed(), 4000);
    ASSERT_EQ(movie != nullptr, c.movie);
    if (!movie) continue;
    EXPECT_EQ(movie->BaseHeight(), c.height);
    ASSERT_EQ(movie->SoundTrackCount(), static_cast<int32_t>(c.channels.size()));
    EXPECT_GE(movie->TrackCount(), movie->SoundTrackCount());
    EXPECT_EQ(movie->SoundTrackAt(0), nullptr);
    for (size_t i = 0; i < c.channels.size(); ++i) {
      auto track = movie->SoundTrackAt(static_cast<int32_t>(i + 1));
      ASSERT_NE(track, nullptr);
      EXPECT_EQ(track->Channels(), c.channels[i]);
      EXPECT_EQ(track->Stereo(), c.channels[i] >= 2);
    }
    EXPECT_EQ(movie->SoundTrackAt(static_cast<int32_t>(c.channels.size()) + 1), nullptr);
  }
}

// A sine on the left channel only, in band 17: heard there, on the left, and
// measured before the volume stage.
TEST_F(GStreamerMedia, MetersTheSineInItsBandOnItsChannel) {
  QWidget parent;
  platform::MoviePlayer player(&parent);
  auto movie = Open(Path("left.wav"));
  ASSERT_NE(movie, nullptr);
  Meter meter(*movie);
  EXPECT_EQ(meter.Read(*movie), platform::kMovieNoError) << "the preroll has been metered already";
  player.SetMovie(movie);
  movie->SoundTrackAt(1)->SetVolume(0);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.Position() > 0.6; }, 5000));
  ASSERT_EQ(meter.Read(*movie), platform::kMovieNoError);
  EXPECT_GT(meter.Level(0, 17), 0.85f);
  for (int b = 0; b < 30; ++b) {
    EXPECT_LT(meter.Level(1, b), 0.05f) << "right band " << b;
    if (std::abs(b - 17) > 2) {
      EXPECT_LT(meter.Level(0, b), 0.05f) << "left band " << b;
    }
  }
}

// Short bursts, 100 ms of 70 Hz on the left and of 3 kHz on the right at
// other moments: while the file plays, each band's level peaks within 50 ms
// of the middle of its burst as heard, for the long analysis window of the
// bass as for the short one of the treble.
TEST_F(GStreamerMedia, LevelsPeakWhenTheBurstsAreHeard) {
  const int32_t rate = 44100;
  struct Burst {
    int32_t channel, band;
    double hz, centre;
  };
  const Burst bursts[] = {{0, 2, 70, 1.0}, {1, 21, 3000, 1.5}, {0, 2, 70, 2.1}, {1, 21, 3000, 2.6}};
  const std::string path = Path("bursts.wav");
  WriteWav(path, rate, 2, 3.2, [&](int64_t frame, int32_t channel) {
    const double t = static_cast<double>(frame) / rate;
    for (const Burst& b : bursts) {
      if (b.channel == channel && std::abs(t - b.centre) < 0.05)
        return 0.5 * std::sin(2 * std::numbers::pi * b.hz * t);
    }
    return 0.0;
  });
  QWidget parent;
  platform::MoviePlayer player(&parent);
  auto movie = Open(path);
  ASSERT_NE(movie, nullptr);
  Meter meter(*movie);
  player.SetMovie(movie);
  player.Play();
  struct Reading {
    double time;
    float left, right;
  };
  std::vector<Reading> readings;
  ASSERT_TRUE(WaitFor(
      [&] {
        if (meter.Read(*movie) == platform::kMovieNoError)
          readings.push_back({player.Position(), meter.Level(0, 2), meter.Level(1, 21)});
        return player.Position() > 2.9;
      },
      8000));
  for (const Burst& b : bursts) {
    SCOPED_TRACE(testing::Message() << b.hz << " Hz burst at " << b.centre << " s");
    // The peak: the middle of the readings within a hair of the highest one
    // around the burst (the level is flat at its top for a moment).
    float highest = 0;
    for (const Reading& r : readings) {
      if (std::abs(r.time - b.centre) < 0.3) highest = std::max(highest, b.channel == 0 ? r.left : r.right);
    }
    EXPECT_GT(highest, 0.6f);
    double first = 1e9, last = -1e9;
    for (const Reading& r : readings) {
      const float level = b.channel == 0 ? r.left : r.right;
      if (std::abs(r.time - b.centre) < 0.3 && level >= highest - 0.01f) {
        first = std::min(first, r.time);
        last = std::max(last, r.time);
      }
    }
    EXPECT_NEAR((first + last) / 2, b.centre, 0.05);
  }
}

// Rates, sample formats and channel counts: the sine lands in its band on
// the side of the channel that carries it.
TEST_F(GStreamerMedia, MetersEveryLayout) {
  struct Case {
    const char* name;
    int32_t rate, channels, sineChannel;
    SampleFormat format;
    bool left, right;
  };
  const Case cases[] = {{"mono48k", 48000, 1, 0, SampleFormat::Int16, true, true},
                        {"stereoRightFloat96k", 96000, 2, 1, SampleFormat::Float32, false, true},
                        {"surroundRearLeft", 48000, 6, 4, SampleFormat::Int16, true, false},
                        {"surroundFrontRight22k", 22050, 6, 1, SampleFormat::Float32, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Path(std::string(c.name) + ".wav");
    WriteWav(path, c.rate, c.channels, 2.0, Sine(BandCentre(12), c.rate, c.sineChannel), c.format);
    std::optional<Meter> meter;
    ASSERT_NO_FATAL_FAILURE(MeterHalfASecondIn(path, meter));
    EXPECT_EQ(meter->Level(0, 12) > 0.8f, c.left);
    EXPECT_EQ(meter->Level(1, 12) > 0.8f, c.right);
    EXPECT_LT(meter->Level(c.left ? 1 : 0, 12), c.left && c.right ? 1.1f : 0.05f);
  }
}

// Every format the help page names, made by the encoders such files come
// from: a tone plays, and half a second in it is metered, its band the
// loudest of each channel. The decoders hand over their samples in their own
// layouts and formats: planar 16-bit (MP3) or float (AAC), interleaved
// 16-bit or float (the others).
TEST_F(GStreamerMedia, MetersEveryFormatAUserPlays) {
  constexpr int kBand = 17;
  const double hz = BandCentre(kBand);
  const double seconds = 1.5;
  const auto encoded = [&](const std::string& encoder) {
    return [=](const std::string& path) {
      return RunPipeline(TonePipeline(hz, seconds) + encoder + " ! filesink location=\"" + path + "\"");
    };
  };
  struct Case {
    const char* file;
    std::function<bool(const std::string&)> make;
  };
  const Case cases[] = {
      {"tone-layer3.mp3", encoded("lamemp3enc")},
      {"tone-aac.m4a", encoded("avenc_aac ! mp4mux")},
      {"tone-vorbis.ogg", encoded("vorbisenc ! oggmux")},
      {"tone-opus.opus", encoded("opusenc ! oggmux")},
      {"tone-lossless.flac", encoded("flacenc")},
      {"tone-pcm.wav", encoded("wavenc")},
      {"tone-layer3.mpg",
       [&](const std::string& path) { return MakeMpegProgramStream(path, seconds, "lamemp3enc", hz); }},
      {"tone-aac.mp4",
       [&](const std::string& path) {
         return RunPipeline("videotestsrc num-buffers=" + std::to_string(static_cast<int>(seconds * 25)) +
                            " ! video/x-raw,width=160,height=120,framerate=25/1 ! x264enc ! "
                            "mp4mux name=mux ! "
                            "filesink location=\"" + path + "\" " + TonePipeline(hz, seconds) + "avenc_aac ! mux.");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Path(c.file);
    ASSERT_TRUE(c.make(path)) << "the encoder is missing: tools/install-deps installs it";
    std::optional<Meter> meter;
    MeterHalfASecondIn(path, meter);
    if (!meter) continue;
    for (int channel = 0; channel < 2; ++channel) {
      int loudest = 0;
      for (int b = 1; b < 30; ++b)
        if (meter->Level(channel, b) > meter->Level(channel, loudest)) loudest = b;
      EXPECT_EQ(loudest, kBand) << "channel " << channel;
      EXPECT_GT(meter->Level(channel, kBand), 0.8f) << "channel " << channel;
    }
  }
}

TEST_F(GStreamerMedia, StopKeepsThePositionAndTheEndStopsAtTheEnd) {
  QWidget parent;
  platform::MoviePlayer player(&parent);
  std::vector<std::pair<std::string, bool>> events;
  player.PlayEvent = [&](platform::MoviePlayer& p) { events.emplace_back("play", p.StreamEnded()); };
  player.StopEvent = [&](platform::MoviePlayer& p) { events.emplace_back("stop", p.StreamEnded()); };

  player.SetMovie(Open(Path("short.wav")));
  ASSERT_NE(player.GetMovie(), nullptr);
  EXPECT_TRUE(events.empty());
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.Position() > 0.1; }, 5000));
  player.Stop();
  const double stoppedAt = player.Position();
  testing_support::ProcessEvents(150);
  EXPECT_NEAR(player.Position(), stoppedAt, 0.02);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], std::make_pair(std::string("stop"), false));

  player.Play();
  ASSERT_TRUE(WaitFor([&] { return events.size() == 4; }, 5000));
  EXPECT_EQ(events[3], std::make_pair(std::string("stop"), true));
  EXPECT_TRUE(player.StreamEnded());
  EXPECT_NEAR(player.Position(), 0.4, 0.05);
  EXPECT_FALSE(player.IsPlaying());
}

// On a busy machine the window's thread may learn of the end late: the
// position read meanwhile never passes the track's length, and once the end
// has been handled the position is the length.
TEST_F(GStreamerMedia, ThePositionNeverPassesTheEndOfTheTrack) {
  QWidget parent;
  platform::MoviePlayer player(&parent);
  player.SetMovie(Open(Path("short.wav")));
  ASSERT_NE(player.GetMovie(), nullptr);
  const double length = player.Duration();
  ASSERT_NEAR(length, 0.4, 0.001);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return player.Position() > 0.1; }, 5000));
  // Held up until well past the end, then read again and again for longer
  // than the position is carried forward between two answers of the sink.
  QThread::msleep(600);
  double highest = 0;
  QElapsedTimer reading;
  reading.start();
  while (reading.elapsed() < 500) highest = std::max(highest, player.Position());
  EXPECT_LE(highest, length);
  ASSERT_TRUE(WaitFor([&] { return player.StreamEnded(); }, 5000));
  EXPECT_NEAR(player.Position(), length, 0.001);
}

// An MPEG program stream plays to its end with its pictures, and its play
// position, read as often as anyone likes, never runs backwards.
TEST_F(GStreamerMedia, PlaysAnMpegProgramStreamWithAPositionThatOnlyMovesOn) {
  QWidget parent;
  platform::MoviePlayer player(&parent);
  player.SetMovie(Open(Path("movie.mpg")));
  ASSERT_NE(player.GetMovie(), nullptr);
  player.Play();
  double last = player.Position();
  int backwards = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        const double now = player.Position();
        backwards += now < last;
        last = now;
        return player.StreamEnded();
      },
      10000));
  EXPECT_EQ(backwards, 0);
  EXPECT_FALSE(player.Frame().isNull());
  EXPECT_NEAR(player.Position(), 2.0, 0.1);
}

// The length read at the start can fall short of what plays: an MPEG program
// stream's is estimated from its bit rate, and two MP3 files joined end to end
// carry the first one's header. Past that length the position runs on as
// smoothly as before it, and at the end it is where the sound stopped.
TEST_F(GStreamerMedia, ThePositionRunsOnPastALengthThatFellShort) {
  struct Case {
    const char* file;
    double length;
  };
  for (const Case& c : {Case{"movie.mpg", 2.0}, Case{"joined.mp3", 2.0}}) {
    SCOPED_TRACE(c.file);
    QWidget parent;
    platform::MoviePlayer player(&parent);
    player.SetMovie(Open(Path(c.file)));
    ASSERT_NE(player.GetMovie(), nullptr);
    const double estimate = player.Duration();
    ASSERT_LT(estimate, c.length - 0.5) << "the length read at the start is not short";
    struct Reading {
      qint64 ms;
      double position;
    };
    std::vector<Reading> readings;
    QElapsedTimer clock;
    clock.start();
    player.Play();
    ASSERT_TRUE(WaitFor(
        [&] {
          readings.push_back({clock.elapsed(), player.Position()});
          return player.StreamEnded();
        },
        10000));
    // Where the sound stopped; an MP3 encoder pads each file a little.
    const double end = player.Position();
    EXPECT_NEAR(end, c.length, 0.1);
    // A still stretch runs from the first to the last reading of a position
    // that was later left for a further one (the start is left out, and the
    // rest at the end). The wait for the next reading is not part of it: a
    // test thread held up by a busy machine reads a moved position when it
    // comes back and adds nothing, while a position held for 400 ms shows
    // as a stretch of almost that length however few readings fall in it.
    qint64 stillest = 0;
    double highest = 0;
    for (size_t first = 0, i = 0; i < readings.size(); ++i) {
      highest = std::max(highest, readings[i].position);
      if (readings[i].position != readings[first].position) first = i;
      const bool movesOn = i + 1 < readings.size() && readings[i + 1].position > readings[i].position;
      if (movesOn && readings[i].position > estimate / 2)
        stillest = std::max(stillest, readings[i].ms - readings[first].ms);
    }
    EXPECT_GT(highest, estimate + 0.3) << "read while playing past the length read at the start";
    EXPECT_LE(highest, end) << "passed the end";
    EXPECT_LE(stillest, 100) << "ms the position stood still while playing";
  }
}

TEST_F(GStreamerMedia, MoviesShowTheirPictures) {
  QWidget parent;
  platform::MoviePlayer player(&parent);
  player.resize(334, 246);
  player.SetMovie(Open(Path("movie.webm")));
  ASSERT_NE(player.GetMovie(), nullptr);
  player.Play();
  ASSERT_TRUE(WaitFor([&] { return !player.Frame().isNull(); }, 5000));
  EXPECT_EQ(player.Frame().size(), QSize(160, 120));
  const QImage shown = player.grab().toImage();
  EXPECT_NE(shown.pixelColor(167, 110), QColor(Qt::black)) << "the picture fills the middle";
}

// The whole road on the real engine: a double-clicked row opens, the tick
// meters what is heard, and the track's end ends playback of the list.
TEST_F(MainWindowTest, PlaysAndMetersARealFileToItsEnd) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("left.wav").toStdString();
  WriteWav(path, 48000, 2, 1.5, Sine(BandCentre(17), 48000, 0));
  Window1& w = Window1::Instance();
  platform::Listbox& list = *w.ListBox2();
  list.AddRow({"", "left", "left.wav", platform::FolderItem(path).GetSaveInfo()});
  list.SetListIndex(0);
  w.CurrentSong = 0;
  w.OpenMedia(list.Cell(0, 3));
  ASSERT_NE(w.SoundTrack, nullptr);
  ASSERT_TRUE(w.AudioPlayer()->IsPlaying());

  ASSERT_TRUE(WaitFor([&] { return w.totsec > 0.5; }, 5000));
  EXPECT_GT(w.freqResults->SingleValue(8 + 4 * 17), 0.85f);
  EXPECT_LT(w.freqResults->SingleValue(8 + 4 * (30 + 17)), 0.05f);

  ASSERT_TRUE(WaitFor([&] { return w.Timer1()->Mode() == platform::Timer::kModeOff; }, 5000));
  EXPECT_TRUE(w.HasStopped);
  EXPECT_EQ(w.CurrentSong, 0);
  EXPECT_FALSE(w.PressedStop);
  EXPECT_NEAR(w.AudioPlayer()->Position(), 1.5, 0.05);
}

namespace {

size_t OpenDescriptors() {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// The bytes of memory the program has allocated and not freed. (The resident
// size says less: the allocator's per-thread pools keep growing for a good
// while as streaming threads come and go, with no more memory in use.)
size_t AllocatedBytes() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace

// Forty short tracks in a row, songs and movies, each played to its end and
// followed by the next: every track's pipeline goes with it, so from the
// third track on the open descriptors and the memory stay where they were.
TEST_F(MainWindowTest, TrackAfterTrackLeavesNothingBehind) {
  QTemporaryDir dir;
  const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
  WriteWav(path("song.wav"), 44100, 2, 0.2, Sine(440, 44100, -1));
  ASSERT_TRUE(RunPipeline(TonePipeline(440, 0.2) + "lamemp3enc ! filesink location=\"" + path("song.mp3") + "\""));
  ASSERT_TRUE(MakeWebm(path("movie.webm"), 0.2, true));
  const char* files[] = {"song.wav", "song.mp3", "movie.webm"};
  constexpr int kTracks = 40;
  Window1& w = Window1::Instance();
  platform::Listbox& list = *w.ListBox2();
  for (int i = 0; i < kTracks; ++i) {
    const char* file = files[i % 3];
    list.AddRow({"", file, file, platform::FolderItem(path(file)).GetSaveInfo()});
  }
  list.SetListIndex(0);
  w.CurrentSong = 0;
  w.OpenMedia(list.Cell(0, 3));
  size_t descriptors = 0, allocated = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        if (w.CurrentSong == 3 && descriptors == 0) {
          descriptors = OpenDescriptors();
          allocated = AllocatedBytes();
        }
        return w.Timer1()->Mode() == platform::Timer::kModeOff;
      },
      60000));
  ASSERT_NE(descriptors, 0u) << "the third track was followed by the fourth";
  EXPECT_TRUE(w.HasStopped);
  // The libraries may keep a few more by now whatever happens; a leak adds
  // some with every track.
  EXPECT_LE(OpenDescriptors(), descriptors + 6);
#ifndef __SANITIZE_ADDRESS__  // the sanitizer's allocator keeps its own books
  EXPECT_LE(AllocatedBytes(), allocated + 3 * 1024 * 1024);
#endif
}

// Closing the main window ends its playback: the pipeline goes with the
// window, and a window opened afterwards starts from silence.
TEST_F(MainWindowTest, ClosingTheWindowEndsItsPlayback) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("long.wav").toStdString();
  WriteWav(path, 44100, 2, 5.0, Sine(440, 44100, 0));
  QPointer<Window1> w = &Window1::Instance();
  platform::Listbox& list = *w->ListBox2();
  list.AddRow({"", "long", "long.wav", platform::FolderItem(path).GetSaveInfo()});
  list.SetListIndex(0);
  w->OpenMedia(list.Cell(0, 3));
  ASSERT_TRUE(w->AudioPlayer()->IsPlaying());
  std::weak_ptr<platform::SoundTrack> track = w->SoundTrack;
  w->Close();
  ASSERT_TRUE(WaitFor([&] { return w.isNull(); }, 2000)) << "the closed window is deleted";
  EXPECT_TRUE(track.expired()) << "and its movie with it";
}
