#pragma once
// The two music scanners, kept with the process-wide settings. Both append
// song rows to the list box they are given (column 1 the title, column 2 the
// file name, column 3 the location string), after any rows already there;
// they never remove, select or sort rows, so the same code fills the media
// list and the playlist editor's music list.

#include "platform/files/FolderItem.h"

namespace platform {
class Listbox;
}

// The music folder: the folder "VORN" of the user's music folder
// (~/Music/VORN), whether or not it exists.
platform::FolderItem VORNMusicFolder();

namespace GLOBE {

// Appends one row per track of the iTunes library file "iTunes Music
// Library.xml" in the folder "iTunes" of the user's music folder: title
// "Artist - Name", location the track's file URL as written. A missing file
// is spoken (while VoiceOn) and shown in a message box; any other failure
// (unreadable file, a file too large to read) ends the scan silently.
void ScaniTunesFolder(platform::Listbox& list);

// Appends one row per visible file below `folder`, depth first, each
// folder's entries in ascending byte order of their names: title the
// display name, column 2 the name, location the file reference. Skipped:
// names starting with "." (hidden), display names ending in m4v, epub, ipa,
// xml, itdb, itl, itc, txt or rtf (any letter case), symbolic links to
// folders (so the walk cannot loop), links that lead nowhere, and folders
// that cannot be read. Hidden folders are entered. Throws
// platform::NilObjectException when `folder` is none.
void ScanMusicFolder(const platform::FolderItem& folder, platform::Listbox& list);

}  // namespace GLOBE
