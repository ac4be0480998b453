#pragma once
// The four file types the player registers at start-up. The rest of the
// program names a type by its Name: "any" for the open dialog, "VORN" for its
// own data files.

#include <memory>

#include "platform/files/FileType.h"

namespace FileTypes {

extern std::unique_ptr<platform::FileType> pText;
extern std::unique_ptr<platform::FileType> pAny;
extern std::unique_ptr<platform::FileType> pMOLF;
extern std::unique_ptr<platform::FileType> pVORN;

// Creates and registers the four types, in this order: text, any, MOLF, VORN.
void _Initialize();
// Releases them (finalisation).
void _Finalize();

}  // namespace FileTypes
