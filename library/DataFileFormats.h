#pragma once
// The byte layouts of the three files of the data folder, written and read
// through binary streams in their default (big-endian) byte order. Nothing
// here touches the windows or the settings themselves, so the readers can
// be tested and fuzzed on any bytes.
//
// Settings "Settings.vorn", 7 + n bytes, no header:
//   scan iTunes (1 byte), scan music folder (1 byte), voice colour as text
//   (1 length byte n, then n bytes "&h00RRGGBB"), voice on (1 byte), random
//   effect per audio track (1 byte), two reserved bytes written as False.
//   Booleans are 01 for True, 00 for False; any other byte reads as True.
// Odometer "Mileage.vorn", 8 bytes: the seconds ever played, an IEEE 754
//   double.
// Open list "List.vorn": one record per file opened by hand, to the end of
//   the file: the byte length n of the location (a signed 32-bit integer),
//   then its n bytes. No header, no count, no terminator.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drawing/Color.h"
#include "platform/files/BinaryStream.h"

namespace datafiles {

// --- Settings ----------------------------------------------------------------

struct StoredSettings {
  bool scaniTunes = true;
  bool scanVORN = true;
  platform::Color voiceColor = platform::Color(0, 0, 255);
  bool voiceOn = true;
  bool switchVizFX = true;
};

void WriteSettings(platform::BinaryStream& out, const StoredSettings& settings);

// Reads the fields in file order into `settings`, each one only when the
// file holds it whole: the five settings, then, with `readReserved`, the two
// reserved Booleans, which are dropped. A colour text that is not in the
// writer's form leaves the colour as it was. Returns false when the file
// ended before the last field to be read.
bool ReadSettings(platform::BinaryStream& in, StoredSettings& settings, bool readReserved);

// "&h00RRGGBB", upper-case hex digits.
std::string ColorText(platform::Color color);
// The colour of "&h" (any letter case) followed by one to eight hex digits,
// of which the last six give red, green and blue; nullopt for anything else.
std::optional<platform::Color> ColorFromText(std::string_view text);

// --- Odometer ----------------------------------------------------------------

// The odometer turns over to 0 once it passes this many seconds, like a
// mechanical one, so its minutes always fit the 16 places of its read-out.
inline constexpr double kOdometerWrap = 1e16;

void WriteOdometer(platform::BinaryStream& out, double seconds);
// The stored total, brought onto the odometer's scale: a value that is not
// a finite number of at least 0 reads as 0, one past the wrap is wrapped.
// nullopt when the file holds fewer than 8 bytes.
std::optional<double> ReadOdometer(platform::BinaryStream& in);
// `seconds` on the odometer's scale (as ReadOdometer).
double OnOdometerScale(double seconds);

// --- Open list ---------------------------------------------------------------

// Appends one record. A location too long for the 32-bit count is not
// written (returns false); no real path comes near it.
bool WriteOpenListRecord(platform::BinaryStream& out, std::string_view location);

// More records than anyone opens by hand; a file that holds more is not one
// this program wrote, and reading stops there.
inline constexpr int kMaxOpenListRecords = 100000;

// Hands each record's location to `record`, in file order, to the end of
// the file. Stops at a negative count, at a record that the file does not
// hold whole and after kMaxOpenListRecords records, and then returns false.
// Memory use stays within one record.
bool ReadOpenList(platform::BinaryStream& in, const std::function<void(std::string)>& record);

}  // namespace datafiles
