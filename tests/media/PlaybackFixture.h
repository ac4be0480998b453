#pragma once
// The main window on the scripted media backend: songs are files in a
// temporary folder, registered as media of a kind and listed as rows of the
// media list.

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "FakeMediaBackend.h"
#include "WindowFixture.h"
#include "app/Window1.h"
#include "platform/controls/RoundRectangle.h"

class PlaybackTest : public MainWindowTest {
 public:
  enum class Kind { Stereo, Mono, Video, SilentVideo, Unplayable, Text, Missing };

 protected:

  void SetUp() override;

  // A file of that kind, its path.
  std::string MakeFile(const std::string& name, Kind kind, double seconds = 180);
  // A file of that kind appended as a song row (title = name, file name = name,
  // location = its file reference); returns the row's number.
  int32_t AddSong(const std::string& name, Kind kind = Kind::Stereo, double seconds = 180);
  // `count` stereo songs "song0.mp3", "song1.mp3", ...
  void AddSongs(int count);
  // The session of the song in that row's file, or nullptr.
  testing_support::FakeMediaSession* SessionOfRow(int32_t row) const;
  testing_support::FakeMediaSession* SessionOf(const std::string& name) const;
  // The file name of the last movie opened.
  std::string LastOpened() const;
  // A press on a key: its MouseDown, then its MouseUp.
  void Press(bool (Window1::*down)(platform::RoundRectangle&, int32_t, int32_t),
             void (Window1::*up)(platform::RoundRectangle&, int32_t, int32_t), platform::RoundRectangle* key);
  void Tick();
  // The track of that row plays to its end, then the tick follows the mode.
  void EndAndTick(int32_t row);
  // Plays the row as a double-click on its title would.
  void PlayRow(int32_t row);
  std::vector<std::string> Alerts() const { return services.Texts("alert"); }
  std::vector<std::string> Speech() const { return services.Texts("speech"); }

  Window1* w = nullptr;
  testing_support::FakeMediaBackend media;
  QTemporaryDir dir;
};
