// The open-list reader on any file: it never hands out more bytes than the
// file holds, and every location that names a file names it again after a
// trip through its file reference.

#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "library/DataFileFormats.h"
#include "platform/files/FolderItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto stream = fuzz::StreamOf(data, size);
  size_t bytes = 0, records = 0;
  datafiles::ReadOpenList(*stream, [&](std::string location) {
    bytes += location.size() + 4;
    ++records;
    const platform::FolderItem item = platform::FolderItem::FromSaveInfo(location);
    if (item.IsNone()) return;
    const std::string reference = item.GetSaveInfo();
    if (reference.empty() || reference.front() != '/' || reference.find_first_of("\r\n") != std::string::npos)
      std::abort();
    if (!(platform::FolderItem::FromSaveInfo(reference) == item)) std::abort();
  });
  if (bytes > size || records > static_cast<size_t>(datafiles::kMaxOpenListRecords)) std::abort();
  return 0;
}
