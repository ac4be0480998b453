#pragma once
// The data folder: the folder "VORN" in the user's preferences folder
// (~/.config/VORN), which holds the settings file "Settings.vorn", the
// odometer file "Mileage.vorn" and the open-list file "List.vorn", and,
// while the player runs, its single-copy lock "Running.lock" (made at start,
// before any data file is read; see platform/core/SingleInstance.h).

#include "platform/files/FolderItem.h"

// The data folder, whether or not it exists; none when the preferences
// folder cannot be named.
platform::FolderItem DataFolder();

// Makes `folder` a folder, creating any missing folder above it first (on a
// fresh account even ~/.config may be missing). True when it is a folder
// afterwards; otherwise `folder.LastErrorCode()` holds the reason (EEXIST
// when a file of that name stands in the way).
bool MakeFolder(platform::FolderItem& folder);

// Removes the temporary files that a write of the settings, odometer or
// open-list file left in the data folder when the program ended mid-write
// (".List.vorn.tmp-<pid>-<n>"). Called at start, before any file is read.
void RemoveStaleTemporaryFiles();
