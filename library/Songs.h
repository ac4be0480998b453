#pragma once
// One file the user opened by hand with the OPEN key. The main window keeps
// one record per such file in Window1::Extras and stores their locations in
// the open-list file, so the files come back as rows at the next start.

#include <cstdint>
#include <string>

struct Songs {
  int32_t TrackID = 0;
  // The title the file's row was given: its display name when opened with
  // OPEN, its name when restored at start.
  std::string Name;
  // The file's name on disk (set by OPEN only).
  std::string Artist;
  std::string Album;
  std::string DateAdded;
  // The file reference of the file; what the open-list file stores.
  std::string Location;
  int32_t rate = 0;
  std::string Genre;
  int32_t SampleRate = 0;
  int32_t volume = 0;
};
