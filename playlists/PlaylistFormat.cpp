#include "playlists/PlaylistFormat.h"

#include <algorithm>

namespace playlistformat {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence that starts at s[i], or 0
// when none starts there (a stray continuation byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF, a sequence cut short).
size_t SequenceLength(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return n;
}

enum class Invalid { Replace, Escape };

// `text` as UTF-8: every byte that starts no well-formed sequence is
// replaced by U+FFFD or written as "%XX". Sets *changed when one was.
std::string MakeUtf8(std::string_view text, Invalid invalid, bool* changed) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(text, i);
    if (n > 0) {
      out.append(text.substr(i, n));
      i += n;
      continue;
    }
    if (changed) *changed = true;
    if (invalid == Invalid::Replace) {
      out.append(kReplacement);
    } else {
      static const char kHex[] = "0123456789ABCDEF";
      const auto c = static_cast<unsigned char>(text[i]);
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
    ++i;
  }
  return out;
}

// A line break inside a field: a line feed becomes one blank, then a
// carriage return two.
std::string WithoutBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out.push_back(' ');
    else if (c == '\r')
      out.append("  ");
    else
      out.push_back(c);
  }
  return out;
}

// Cuts `text` to at most kMaxLineBytes without splitting a UTF-8 sequence.
// True when it was longer.
bool CutToLimit(std::string& text) {
  if (text.size() <= kMaxLineBytes) return false;
  size_t end = kMaxLineBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return true;
}

}  // namespace

std::string TextLine(std::string_view text) {
  return MakeUtf8(WithoutBreaks(text), Invalid::Replace, nullptr);
}

std::string LocationLine(std::string_view location) {
  return MakeUtf8(WithoutBreaks(location), Invalid::Escape, nullptr);
}

std::string EncodeEntry(const Entry& entry) {
  std::string out = TextLine(entry.title);
  out.push_back('\n');
  out += TextLine(entry.fileName);
  out.push_back('\n');
  out += LocationLine(entry.location);
  out.push_back('\n');
  return out;
}

std::string EncodePlaylist(const std::vector<Entry>& entries) {
  std::string out;
  for (const Entry& entry : entries) out += EncodeEntry(entry);
  return out;
}

Parsed ParsePlaylist(std::string_view bytes, bool cut, const std::function<void()>& turn) {
  Parsed result;
  if (bytes.size() > kMaxBytes) {
    bytes = bytes.substr(0, kMaxBytes);
    cut = true;
  }
  // The fields of the entry being read; `have` of them are read.
  std::string fields[3];
  int have = 0;
  size_t at = 0;
  while (at < bytes.size()) {
    if (result.entries.size() == kMaxEntries) {
      result.tooLarge = true;
      return result;
    }
    size_t end = at;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    const bool ended = end < bytes.size();
    // The line that a cut runs into is only part of a line.
    if (!ended && cut) break;
    std::string_view raw = bytes.substr(at, end - at);
    at = end;
    if (ended) at += (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;

    // Cut very long lines before converting them, and again after, since
    // making a line UTF-8 can lengthen it.
    if (raw.size() > kMaxLineBytes) {
      raw = raw.substr(0, kMaxLineBytes);
      result.tooLarge = true;
    }
    std::string& field = fields[have];
    field = MakeUtf8(raw, have == 2 ? Invalid::Escape : Invalid::Replace, &result.notUtf8);
    if (CutToLimit(field)) result.tooLarge = true;
    if (++have == 3) {
      result.entries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
      have = 0;
      if (turn && result.entries.size() % 1000 == 0) turn();
    }
  }
  if (cut) {
    // The entry that the cut runs into is left out.
    result.tooLarge = true;
  } else if (have > 0) {
    result.incomplete = true;
    for (int i = have; i < 3; ++i) fields[i].clear();
    result.entries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
  }
  return result;
}

bool AcceptableName(std::string_view name) {
  if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  if (!name.empty() && name.front() == '.') return false;
  return name.find_first_not_of(" \t\r\n\v\f") != std::string_view::npos;
}

}  // namespace playlistformat
