#pragma once
// The tracks of an iTunes library file ("iTunes Music Library.xml"), read
// with a byte-wise scan of its text instead of an XML parser.
//
// The file is a property list: a top-level <dict>, in it a tracks <dict>
// holding one <dict> per track, and after the tracks the key
// "<key>Playlists</key>". The scan counts the "<dict>" openings before that
// key (less the two outer ones) as the tracks, then visits each track's
// <dict> in turn and takes three values from it:
//
//   "<key>Name</key><string>"      the value up to the next "</string>"
//   "<key>Artist</key><string>"    likewise
//   "<key>Location</key><string>"  likewise (a file URL, kept as written)
//
// A key counts for a track only when it lies between the track's "<dict>"
// and the next "<dict>", so a key of the following track is never taken; a
// key that does not count gives an empty value. So does a key whose
// "</string>" does not follow before that next "<dict>" either: a value
// never runs into another track, and the scan stays linear in the file's
// size whatever the file holds. Every "&#38;" becomes "&";
// no other character reference or entity is decoded, and no byte is
// converted (the text is not decoded as UTF-8).
//
// Without "<key>Playlists</key>" the file yields no track. When no "<dict>"
// follows the playlists key, the last track is not taken (it would have no
// key that counts). The scan always ends: every step moves forward through
// the text.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct LibraryTrack {
  // The track's Artist value, " - ", its Name value.
  std::string title;
  // The track's Location value: a file URL such as
  // "file://localhost/Users/x/Music/a%20b.mp3".
  std::string location;
};

// More tracks than any real library holds; a text with more "<dict>"
// openings gives only the first this many, so that a damaged file cannot
// exhaust the memory.
inline constexpr long kMaxLibraryTracks = 1000000;

// The tracks of the library text, in file order (at most kMaxLibraryTracks).
// `turn`, when given, is called once for every "<dict>" counted and once for
// every track, so that a long scan can let the event loop run.
std::vector<LibraryTrack> ParseiTunesLibrary(std::string_view text,
                                             const std::function<void()>& turn = {});

// `text` with every "&#38;" replaced by "&", in one pass from the left.
std::string DecodeAmpersands(std::string_view text);
