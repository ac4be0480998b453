#include "library/ITunesLibrary.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kPlaylistsKey = "<key>Playlists</key>";
constexpr std::string_view kDict = "<dict>";
constexpr std::string_view kEndString = "</string>";
constexpr std::string_view kNameKey = "<key>Name</key><string>";
constexpr std::string_view kArtistKey = "<key>Artist</key><string>";
constexpr std::string_view kLocationKey = "<key>Location</key><string>";
constexpr std::string_view kAmpersandReference = "&#38;";

constexpr size_t kNone = std::string_view::npos;

// The first place at or after `from` where `needle` lies wholly before
// `limit`, or kNone. memmem is much faster than a first-character search on
// XML, where nearly every tag starts with the same '<'.
size_t Find(std::string_view text, std::string_view needle, size_t from, size_t limit = kNone) {
  limit = std::min(limit, text.size());
  if (from > limit || needle.size() > limit - from) return kNone;
  const void* hit = ::memmem(text.data() + from, limit - from, needle.data(), needle.size());
  return hit ? static_cast<size_t>(static_cast<const char*>(hit) - text.data()) : kNone;
}

// The value of `key` in the track that starts at `from` and ends before
// `next` (kNone: no further "<dict>", so no key counts).
//
// The value must also end within the track: in a library file a "<dict>"
// never stands inside a string (it would be written "&lt;dict>"), so a
// value whose "</string>" lies behind the next "<dict>" is a damaged or
// crafted file. Taking it as empty keeps each search within its track: the
// scan's time and the rows' size grow with the file's size, where a value
// running on through all the later tracks would make them grow with its
// square (one "</string>" at the end of 20,000 tracks: gigabytes).
std::string_view TrackValue(std::string_view text, std::string_view key, size_t from, size_t next) {
  if (next == kNone) return {};
  const size_t at = Find(text, key, from, next);
  if (at == kNone) return {};
  const size_t start = at + key.size();
  const size_t end = Find(text, kEndString, start, next);
  // A value that no "</string>" closes within its track is taken as empty.
  if (end == kNone) return {};
  return text.substr(start, end - start);
}

// Appends `text` with every "&#38;" written as the "&" it stands for.
void AppendDecoded(std::string& out, std::string_view text) {
  size_t from = 0;
  while (true) {
    const size_t at = Find(text, kAmpersandReference, from);
    if (at == kNone) break;
    out.append(text.substr(from, at - from));
    out.push_back('&');
    from = at + kAmpersandReference.size();
  }
  out.append(text.substr(from));
}

void Turn(const std::function<void()>& turn) {
  if (turn) turn();
}

}  // namespace

std::string DecodeAmpersands(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendDecoded(out, text);
  return out;
}

// The patterns searched for contain none of the characters of "&#38;", so
// they are found at the same places whether or not the references have
// been replaced first; only the values taken out need replacing.
std::vector<LibraryTrack> ParseiTunesLibrary(std::string_view text,
                                             const std::function<void()>& turn) {
  std::vector<LibraryTrack> tracks;
  const size_t playlists = Find(text, kPlaylistsKey, 0);
  if (playlists == kNone) return tracks;

  // Count the "<dict>" openings up to the first one behind the playlists
  // key: the top-level and tracks dictionaries, one per track, and that one.
  long last = -4;
  size_t position = 0;
  do {
    const size_t dict = Find(text, kDict, position);
    if (dict == kNone) break;
    position = dict + 1;
    ++last;
    Turn(turn);
  } while (position < playlists);
  if (last < 0) return tracks;
  last = std::min(last, kMaxLibraryTracks - 1);
  tracks.reserve(static_cast<size_t>(last) + 1);

  // Past the top-level and the tracks dictionaries.
  position = 0;
  for (int outer = 0; outer < 2; ++outer) position = Find(text, kDict, position) + 1;

  size_t dict = Find(text, kDict, position);
  for (long k = 0; k <= last && dict != kNone; ++k) {
    position = dict + 1;
    const size_t next = Find(text, kDict, position);
    // The row's title is "artist - name"; each value is decoded straight
    // into the string that keeps it.
    const std::string_view name = TrackValue(text, kNameKey, position, next);
    const std::string_view artist = TrackValue(text, kArtistKey, position, next);
    const std::string_view location = TrackValue(text, kLocationKey, position, next);
    LibraryTrack& track = tracks.emplace_back();
    track.title.reserve(artist.size() + 3 + name.size());
    AppendDecoded(track.title, artist);
    track.title += " - ";
    AppendDecoded(track.title, name);
    track.location.reserve(location.size());
    AppendDecoded(track.location, location);
    dict = next;
    Turn(turn);
  }
  return tracks;
}
