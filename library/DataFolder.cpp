/*
 * Locates the player's data folder, creates a folder together with any missing folders above it,
 * and clears leftover temporary files from the data folder; each works on the path that DataFolder
 * names.
 */
#include "library/DataFolder.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/WellKnownFolder.h"

platform::FolderItem DataFolder() { return platform::WellKnownFolder::Preferences().Child("VORN"); }

bool MakeFolder(platform::FolderItem& folder) {
  if (folder.Directory()) return true;
  if (folder.IsNone()) return false;
  platform::FolderItem parent = folder.Parent();
  // The parent's own result is not checked: if it fails, the final Directory() check below reports
  // the failure.
  if (!parent.IsNone() && !parent.Exists()) MakeFolder(parent);
  folder.CreateAsFolder();
  return folder.Directory();
}

void RemoveStaleTemporaryFiles() {
  const platform::FolderItem folder = DataFolder();
  if (folder.IsNone() || !folder.Directory()) return;
  for (const char* name : {"Settings.vorn", "List.vorn", "Mileage.vorn"})
    platform::AtomicFile::RemoveStale(folder.Child(name).Path());
}
