#pragma once
// Helpers for the playlist tests: the test home's folders, files written and
// read as raw bytes, the rows of a list box, and a main window started with
// chosen settings.

#include <filesystem>
#include <string>
#include <vector>

#include "SilentWav.h"
#include "WindowFixture.h"

namespace platform {
class Listbox;
class RoundRectangle;
}  // namespace platform
class Window1;

namespace playlist_test {

namespace fs = std::filesystem;

// ~/Documents/VORN/Playlists, ~/Music/VORN and the iTunes library file of
// the test home.
fs::path PlaylistFolderPath();
fs::path MusicFolderPath();
fs::path ITunesLibraryPath();
// Removes the settings, music and documents of the test home.
void ClearHome();

void WriteBytes(const fs::path& path, const std::string& bytes);
std::string ReadBytes(const fs::path& path);
using testing_support::SilentWav;
// An iTunes library file holding one track per (artist, name, location).
std::string ITunesLibrary(const std::vector<std::vector<std::string>>& tracks);

// Columns 1, 2 and 3 of a row, and whether its box is ticked.
struct Row {
  std::string title, name, location;
  bool ticked = false;
  friend bool operator==(const Row&, const Row&) = default;
};
std::vector<Row> Rows(const platform::Listbox& list);
std::vector<std::string> Titles(const platform::Listbox& list);
// Appends song rows (columns 1 to 3).
void AddSongs(platform::Listbox& list, const std::vector<Row>& rows);

// Starts the main window after writing a settings file with these switches;
// the settings hold while the test runs.
Window1& StartPlayer(bool scaniTunes, bool scanVORN, bool voiceOn);

// Presses and releases a key, checking its pressed colour and the colour it
// rests in afterwards.
void Click(platform::RoundRectangle& key, uint32_t pressed, uint32_t resting);

}  // namespace playlist_test

// A test of the playlist windows: a fresh home before, every window closed
// after.
class PlaylistWindowTest : public MainWindowTest {
 protected:
  void SetUp() override { playlist_test::ClearHome(); }
  void TearDown() override {
    MainWindowTest::TearDown();
    playlist_test::ClearHome();
  }
};
