#pragma once
// Opening a file for reading, shared by the binary and text streams: a
// folder, a missing file or a file that cannot be opened gives no stream and
// the reason as an errno code.

#include <cstdint>
#include <cstdio>

#include "platform/files/FolderItem.h"

namespace platform {

// The open file, or nullptr with *errorCode set (0 on success). *length is
// the file's size for a regular file, 0 for anything else (a pipe, a device).
std::FILE* OpenInputFile(const FolderItem& file, int* errorCode, int64_t* length = nullptr);

}  // namespace platform
