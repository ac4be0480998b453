#pragma once
// The readers take files: each fuzz input is written to a file of the
// process that lives in memory only, which the readers then open by its
// path like any data file.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/files/BinaryStream.h"
#include "platform/files/FolderItem.h"

namespace fuzz {

// A reading stream over exactly `size` bytes of `data`.
std::unique_ptr<platform::BinaryStream> StreamOf(const uint8_t* data, size_t size);

// A file of the process that holds exactly `size` bytes of `data`, for
// readers that open files by name.
platform::FolderItem FileOf(const uint8_t* data, size_t size);

}  // namespace fuzz
