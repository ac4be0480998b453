/*
 * Gives the library tests the data and music folders under the test home, raw byte writes and
 * reads of files, big-endian encodings of numbers, and readouts of list box columns.
 */
#include "LibraryTestSupport.h"

#include <bit>
#include <fstream>
#include <iterator>

#include "platform/controls/Listbox.h"
#include "platform/files/WellKnownFolder.h"

namespace library_test {

fs::path DataFolderPath() { return platform::WellKnownFolder::Preferences().Child("VORN").Path(); }
fs::path MusicPath() { return platform::WellKnownFolder::Music().Path(); }

void ClearHome() {
  // The error_code overload keeps remove_all from throwing when a folder is already gone.
  std::error_code ec;
  fs::remove_all(DataFolderPath(), ec);
  fs::remove_all(MusicPath(), ec);
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // Parent folders are created first so a test can write into a freshly cleared home; trunc
  // replaces any earlier content.
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Int32Bytes(int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  // Most significant byte first: Int32Bytes(258) gives the bytes 00 00 01 02.
  return {static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8),
          static_cast<char>(u)};
}

std::string DoubleBytes(double value) {
  const auto u = std::bit_cast<uint64_t>(value);
  std::string bytes;
  // Shifts of 56, 48 and so on down to 0 emit the eight bytes of the IEEE bit pattern, high byte
  // first.
  for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(u >> shift));
  return bytes;
}

std::vector<Row> Rows(const platform::Listbox& list) {
  std::vector<Row> rows;
  for (int32_t i = 0; i < list.ListCount(); ++i)
    rows.push_back({list.Cell(i, 1), list.Cell(i, 2), list.Cell(i, 3)});
  return rows;
}

std::vector<std::string> Titles(const platform::Listbox& list) {
  std::vector<std::string> titles;
  for (int32_t i = 0; i < list.ListCount(); ++i) titles.push_back(list.Cell(i, 1));
  return titles;
}

}  // namespace library_test
