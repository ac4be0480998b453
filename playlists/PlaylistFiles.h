#pragma once
// The playlist folder and its files: ~/Documents/VORN/Playlists, one file
// per playlist, named as the user named the playlist (the bytes of a file
// are PlaylistFormat's). The editor writes them, the picker lists, reads
// and deletes them; both name the folder through PlaylistFolder().

#include <functional>
#include <string>
#include <vector>

#include "platform/files/FolderItem.h"
#include "playlists/PlaylistFormat.h"

namespace playlistfiles {

// The folder "VORN" of the user's documents folder, and its folder
// "Playlists"; none when the documents folder cannot be named. Whether or
// not they exist.
platform::FolderItem VORNDocumentsFolder();
platform::FolderItem PlaylistFolder();

// Replaces `file` with the entries, all at once: until the new content is
// complete the old file (or its absence) stays as it was. False when the
// file could not be written, with the errno in *errorCode.
bool WritePlaylist(const platform::FolderItem& file,
                   const std::vector<playlistformat::Entry>& entries, int* errorCode = nullptr);

// Removes what playlist saves left behind when the program ended mid-write:
// the stale temporary files in the playlist folder, and those beside the
// files that links in the folder point to. Called at start.
void RemoveStaleTemporaryFiles();

struct ReadResult {
  // False when the item could not be read as a file at all (gone, a folder,
  // a device, no permission); the rest is then empty.
  bool readable = false;
  playlistformat::Parsed parsed;
  // Entries whose location names no existing file.
  int missingMedia = 0;
};

// Reads a playlist file in one pass, holding only the entries it keeps: at
// most kMaxBytes of it, never waiting on a pipe or a device (only regular
// files are read). `turn`, when given, is called
// now and then while the file is parsed and once per entry while the media
// files are looked for, so that a long read can let the event loop run.
ReadResult ReadPlaylist(const platform::FolderItem& file, const std::function<void()>& turn = {});

// What to tell the user about a playlist read with problems, shown and
// spoken; empty when it was read whole and every media file is there.
struct Report {
  std::string shown;
  std::string spoken;
};
Report ReportFor(const ReadResult& result, const std::string& playlistName);

}  // namespace playlistfiles
