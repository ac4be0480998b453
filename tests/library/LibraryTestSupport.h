#pragma once
// Helpers for the media library tests: the test home's folders, files
// written and read as raw bytes, and the rows of a list box.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/FolderItem.h"

namespace platform {
class Listbox;
}

namespace library_test {

namespace fs = std::filesystem;

// ~/.config/VORN and ~/Music of the test home.
fs::path DataFolderPath();
fs::path MusicPath();
// Removes both, so that a test starts without data files or music.
void ClearHome();

void WriteBytes(const fs::path& path, const std::string& bytes);
std::string ReadBytes(const fs::path& path);
// The bytes of a big-endian 32-bit integer / double.
std::string Int32Bytes(int32_t value);
std::string DoubleBytes(double value);

// Columns 1, 2 and 3 of every row.
struct Row {
  std::string title, name, location;
  friend bool operator==(const Row&, const Row&) = default;
};
std::vector<Row> Rows(const platform::Listbox& list);
std::vector<std::string> Titles(const platform::Listbox& list);

}  // namespace library_test
