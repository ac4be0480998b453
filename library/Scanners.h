#pragma once
// The two music scanners, kept with the process-wide settings.

#include "platform/FolderItem.h"

namespace platform {
class Listbox;
}

namespace GLOBE {

// Appends one song row per track of the iTunes library file.
void ScaniTunesFolder(platform::Listbox& list);
// Appends, recursively, one song row per media file of the folder.
void ScanMusicFolder(const platform::FolderItem& folder, platform::Listbox& list);

}  // namespace GLOBE
