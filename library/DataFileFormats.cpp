/*
 * Writes the settings, the odometer and the open list to binary streams and parses them back; each
 * reader stops at the first field that the stream cannot supply. Colours travel as hex text
 * through ColorText and ColorFromText. The odometer total is brought onto its scale when it is
 * read, and open-list records are handed to a callback one at a time.
 */
#include "library/DataFileFormats.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace datafiles {

namespace {

// Returns a hex digit's value, or -1 for any other character, and ColorFromText then rejects the
// whole text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one Boolean into `value` when the file holds it.
bool ReadInto(platform::BinaryStream& in, bool& value) {
  const std::optional<bool> read = in.ReadBoolean();
  if (read) value = *read;
  return read.has_value();
}

}  // namespace

// --- Settings ----------------------------------------------------------------

void WriteSettings(platform::BinaryStream& out, const StoredSettings& settings) {
  out.WriteBoolean(settings.scaniTunes);
  out.WriteBoolean(settings.scanVORN);
  out.WritePString(ColorText(settings.voiceColor));
  out.WriteBoolean(settings.voiceOn);
  out.WriteBoolean(settings.switchVizFX);
  out.WriteBoolean(false);
  out.WriteBoolean(false);
}

bool ReadSettings(platform::BinaryStream& in, StoredSettings& settings, bool readReserved) {
  if (!ReadInto(in, settings.scaniTunes)) return false;
  if (!ReadInto(in, settings.scanVORN)) return false;
  const std::optional<std::string> colorText = in.ReadPString();
  if (!colorText) return false;
  // A colour string that was read whole but does not parse is not an error: reading goes on and
  // the earlier colour stays.
  if (const std::optional<platform::Color> color = ColorFromText(*colorText)) settings.voiceColor = *color;
  if (!ReadInto(in, settings.voiceOn)) return false;
  if (!ReadInto(in, settings.switchVizFX)) return false;
  if (readReserved) {
    bool reserved = false;
    if (!ReadInto(in, reserved) || !ReadInto(in, reserved)) return false;
  }
  return true;
}

std::string ColorText(platform::Color color) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string text = "&h00";
  // Six hex digits are taken from bit 20 down, so a colour whose Hex is 0x12AB34 gives
  // "&h0012AB34".
  for (int shift = 20; shift >= 0; shift -= 4) text.push_back(kHex[(color.Hex() >> shift) & 0xF]);
  return text;
}

std::optional<platform::Color> ColorFromText(std::string_view text) {
  // A size from 3 to 10 allows one to eight digits after "&h", so the value cannot pass 32 bits.
  if (text.size() < 3 || text.size() > 10 || text[0] != '&' || (text[1] != 'h' && text[1] != 'H'))
    return std::nullopt;
  uint32_t value = 0;
  for (char c : text.substr(2)) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<uint32_t>(digit);
  }
  // Only the low 24 bits count: "&hFF00FF00" gives 0x00FF00.
  return platform::Color::FromHex(value & 0xFFFFFF);
}

// --- Odometer ----------------------------------------------------------------

void WriteOdometer(platform::BinaryStream& out, double seconds) { out.WriteDouble(seconds); }

double OnOdometerScale(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return 0.0;
  // A value of exactly kOdometerWrap is kept as it is; 1.5e16 becomes 5e15.
  return seconds > kOdometerWrap ? std::fmod(seconds, kOdometerWrap) : seconds;
}

std::optional<double> ReadOdometer(platform::BinaryStream& in) {
  const std::optional<double> stored = in.ReadDouble();
  if (!stored) return std::nullopt;
  return OnOdometerScale(*stored);
}

// --- Open list ---------------------------------------------------------------

bool WriteOpenListRecord(platform::BinaryStream& out, std::string_view location) {
  // The length goes into the file as a signed 32-bit integer, so a longer location cannot be
  // recorded.
  if (location.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  out.WriteInt32(static_cast<int32_t>(location.size()));
  out.Write(location);
  return true;
}

bool ReadOpenList(platform::BinaryStream& in, const std::function<void(std::string)>& record) {
  // A file that ends exactly at a record boundary returns true, and an empty file hands over no
  // records and returns true.
  for (int records = 0; !in.Eof(); ++records) {
    // A file that still holds data after kMaxOpenListRecords records is rejected here, after those
    // records have already been handed to `record`.
    if (records == kMaxOpenListRecords) return false;
    const std::optional<int32_t> length = in.ReadInt32();
    if (!length || *length < 0) return false;
    // Read checks the length against what the file still holds before it
    // allocates anything.
    std::optional<std::string> location = in.Read(*length);
    if (!location) return false;
    record(std::move(*location));
  }
  return true;
}

}  // namespace datafiles
