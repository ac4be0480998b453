#include "playlists/PlaylistFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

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
  // Most text is well-formed, and most of it ASCII, which is passed over
  // eight bytes at a time: it is taken as it is.
  size_t i = 0;
  while (i < text.size()) {
    while (i + 8 <= text.size()) {
      uint64_t eight;
      std::memcpy(&eight, text.data() + i, 8);
      if (eight & 0x8080808080808080u) break;
      i += 8;
    }
    if (i == text.size()) break;
    const size_t n = SequenceLength(text, i);
    if (n == 0) break;
    i += n;
  }
  if (i == text.size()) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  out.append(text.substr(0, i));
  while (i < text.size()) {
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

Reader::Reader(std::function<void()> turn) : turn_(std::move(turn)) {}

void Reader::Expect(size_t bytes) {
  result_.entries.reserve(std::min(kMaxEntries, std::min(bytes, kMaxBytes) / 3 + 1));
}

bool Reader::Feed(std::string_view bytes) {
  if (full_) return false;
  if (bytes.size() > kMaxBytes - taken_) {
    bytes = bytes.substr(0, kMaxBytes - taken_);
    beyondBytes_ = true;
  }
  taken_ += bytes.size();
  size_t at = 0;
  if (afterCR_ && !bytes.empty()) {
    if (bytes.front() == '\n') at = 1;
    afterCR_ = false;
  }
  // The next LF and the next CR, each looked for again (with memchr) only
  // once it is passed, so that no byte is looked at twice for either.
  size_t nextLF = bytes.find('\n');
  size_t nextCR = bytes.find('\r');
  while (at < bytes.size()) {
    // Any byte after the last entry that is taken is one too many.
    if (!inLine_ && have_ == 0 && (result_.entries.size() == kMaxEntries || kept_ >= kMaxBytes)) {
      result_.tooLarge = true;
      full_ = true;
      return false;
    }
    if (nextLF < at) nextLF = bytes.find('\n', at);
    if (nextCR < at) nextCR = bytes.find('\r', at);
    const size_t end = std::min({nextLF, nextCR, bytes.size()});
    const std::string_view piece = bytes.substr(at, end - at);
    if (!inLine_ && end < bytes.size()) {
      // A whole line within this piece: taken without copying it first.
      TakeLine(piece.substr(0, kMaxLineBytes), piece.size() > kMaxLineBytes);
    } else {
      const size_t room = kMaxLineBytes - line_.size();
      if (piece.size() > room) lineTooLong_ = true;
      line_.append(piece.substr(0, room));
      inLine_ = true;
      if (end == bytes.size()) break;
      TakeLine(line_, lineTooLong_);
      line_.clear();
      inLine_ = lineTooLong_ = false;
    }
    at = end + 1;
    if (bytes[end] == '\r') {
      if (at == bytes.size())
        afterCR_ = true;
      else if (bytes[at] == '\n')
        ++at;
    }
  }
  if (beyondBytes_) full_ = true;
  return !full_;
}

void Reader::TakeLine(std::string_view raw, bool tooLong) {
  // Very long lines are cut before they are made UTF-8, and again after,
  // since that can lengthen them.
  if (tooLong) result_.tooLarge = true;
  std::string& field = fields_[have_];
  field = MakeUtf8(raw, have_ == 2 ? Invalid::Escape : Invalid::Replace, &result_.notUtf8);
  if (CutToLimit(field)) result_.tooLarge = true;
  kept_ += field.size();
  if (++have_ == 3) {
    result_.entries.push_back({std::move(fields_[0]), std::move(fields_[1]), std::move(fields_[2])});
    have_ = 0;
    if (turn_ && result_.entries.size() % 1000 == 0) turn_();
  }
}

Parsed Reader::Finish(bool cut) {
  if (beyondBytes_) cut = true;
  if (full_ && !beyondBytes_) {
    // Stopped at the last entry taken.
  } else if (cut) {
    // The entry that the cut runs into is left out.
    result_.tooLarge = true;
  } else {
    if (inLine_) TakeLine(line_, lineTooLong_);
    if (have_ > 0) {
      result_.incomplete = true;
      for (int i = have_; i < 3; ++i) fields_[i].clear();
      result_.entries.push_back({std::move(fields_[0]), std::move(fields_[1]), std::move(fields_[2])});
    }
  }
  line_.clear();
  inLine_ = lineTooLong_ = false;
  have_ = 0;
  full_ = true;
  return std::move(result_);
}

Parsed ParsePlaylist(std::string_view bytes, bool cut, const std::function<void()>& turn) {
  Reader reader(turn);
  reader.Feed(bytes);
  return reader.Finish(cut);
}

bool AcceptableName(std::string_view name) {
  if (name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return false;
  if (!name.empty() && name.front() == '.') return false;
  return name.find_first_not_of(" \t\r\n\v\f") != std::string_view::npos;
}

}  // namespace playlistformat
