/*
 * Helpers that the playlist tests build on. They locate the test home's folders, write and read
 * files as raw bytes, and build an iTunes library file. They read rows from a list box and fill
 * it, start the main window after writing a settings file, and click a key while checking its
 * colours. StartPlayer writes the settings before asking for the window, so the window can find
 * them.
 */
#include "PlaylistTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/Window1.h"
#include "platform/controls/Listbox.h"
#include "platform/controls/RoundRectangle.h"
#include "platform/files/WellKnownFolder.h"

namespace playlist_test {

fs::path PlaylistFolderPath() { return platform::WellKnownFolder::Documents().Path() / "VORN" / "Playlists"; }
fs::path MusicFolderPath() { return platform::WellKnownFolder::Music().Path() / "VORN"; }
fs::path ITunesLibraryPath() {
  return platform::WellKnownFolder::Music().Path() / "iTunes" / "iTunes Music Library.xml";
}

void ClearHome() {
  // Using the error_code overloads means a missing folder is ignored instead of throwing.
  std::error_code ignored;
  fs::remove_all(platform::WellKnownFolder::Preferences().Path() / "VORN", ignored);
  fs::remove_all(platform::WellKnownFolder::Music().Path(), ignored);
  fs::remove_all(platform::WellKnownFolder::Documents().Path(), ignored);
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The parent folders are made first because the stream does not create them; the temporary
  // stream is flushed and closed at the end of the statement.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& path) {
  // A missing file leaves the stream failed, so the range is empty and the result is "".
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ITunesLibrary(const std::vector<std::vector<std::string>>& tracks) {
  std::string xml = "<plist version=\"1.0\">\n<dict>\n<key>Tracks</key>\n<dict>\n";
  int id = 1;
  for (const auto& t : tracks) {
    // Each track is read as artist, name, location, with at() throwing on a short entry; ids count
    // up from 1.
    xml += "<key>" + std::to_string(id) + "</key>\n<dict>\n<key>Name</key><string>" + t.at(1) +
           "</string>\n<key>Artist</key><string>" + t.at(0) + "</string>\n<key>Location</key><string>" +
           t.at(2) + "</string>\n</dict>\n";
    ++id;
  }
  return xml + "</dict>\n<key>Playlists</key>\n<array>\n<dict>\n</dict>\n</array>\n</dict>\n</plist>\n";
}

std::vector<Row> Rows(const platform::Listbox& list) {
  std::vector<Row> rows;
  for (int32_t i = 0; i < list.ListCount(); ++i)
    rows.push_back({list.Cell(i, 1), list.Cell(i, 2), list.Cell(i, 3), list.CellCheck(i, 0)});
  return rows;
}

std::vector<std::string> Titles(const platform::Listbox& list) {
  std::vector<std::string> titles;
  for (int32_t i = 0; i < list.ListCount(); ++i) titles.push_back(list.Cell(i, 1));
  return titles;
}

void AddSongs(platform::Listbox& list, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    list.AddRow(std::vector<std::string>{"", row.title, row.name, row.location});
    // The tick is set on the row that AddRow has just appended.
    if (row.ticked) list.SetCellCheck(list.LastIndex(), 0, true);
  }
}

Window1& StartPlayer(bool scaniTunes, bool scanVORN, bool voiceOn) {
  std::string settings;
  settings += scaniTunes ? '\x01' : '\x00';
  settings += scanVORN ? '\x01' : '\x00';
  // Byte 2 holds 10, the length of the text after it, so the file has 17 bytes, which is 7 plus
  // byte 2.
  settings += "\x0A&h000000FF";
  settings += voiceOn ? '\x01' : '\x00';
  // The explicit length keeps the two zero bytes, which a plain literal would stop at.
  settings += std::string("\x01\x00\x00", 3);
  WriteBytes(platform::WellKnownFolder::Preferences().Path() / "VORN" / "Settings.vorn", settings);
  return Window1::Instance();
}

void Click(platform::RoundRectangle& key, uint32_t pressed, uint32_t resting) {
  // If the press fails, the helper returns before releasing.
  ASSERT_TRUE(key.Press(1, 1)) << key.Name();
  EXPECT_EQ(key.FillColor(), platform::Color::FromHex(pressed)) << key.Name();
  key.Release(1, 1);
  EXPECT_EQ(key.FillColor(), platform::Color::FromHex(resting)) << key.Name();
}

}  // namespace playlist_test
