#pragma once
// Number formatting with digit patterns, for read-outs and counters.

#include <string>
#include <string_view>

namespace platform {

// Formats `value` with a digit pattern:
//   0  a digit that is always shown (zero-padded);
//   #  a digit shown only when significant;
//   .  the decimal point; the digit places after it fix the fraction length;
//   -  where the minus sign goes; shows nothing for a value that is not negative.
// Every other character is copied as it is.
//
// Examples: Format(62.05, "000000000000000#.00") == "0000000000000062.05",
// Format(5, "00#") == "005", Format(-100, "-##0") == "-100",
// Format(50.196, "##0") == "50".
//
// The rules in detail:
// - The value is rounded half away from zero at the pattern's last fraction
//   place, on the exact value of the double (12.5 -> "13", 0.125 -> "0.13";
//   2.675, stored as 2.67499..., -> "2.67").
// - The integer part is shown in full even when it has more digits than the
//   pattern has places; the extra digits go before the leftmost place.
// - The units digit is always shown: 0 with "00#" is "000", 0.5 with "#.##"
//   is "0.5". A '#' left of the leftmost '0' shows only significant digits.
// - '#' places after the point drop trailing zeros ("0.0#": 1.5 -> "1.5",
//   1.25 -> "1.25"); the point goes too when no fraction digit is left.
// - A negative value in a pattern without '-' still shows its minus sign, in
//   front of the whole text, so "00#" gives "-003" for -3. A value that
//   rounds to zero is never negative ("-##0" with -0.4 gives "0").
// - A pattern with no digit place before the point behaves as if it had a
//   '#' there, so the integer part is never lost ("" formats 3.6 as "4").
// - NaN and the infinities format as 0.
// - The point is always '.', whatever the process locale.
std::string Format(double value, std::string_view pattern);

}  // namespace platform
