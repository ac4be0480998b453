#include "platform/numbers/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace platform {

namespace {

bool IsDigitPlace(char c) { return c == '0' || c == '#'; }

// The magnitude of a value rounded half away from zero to `places` fraction
// digits, as decimal digits.
struct Rounded {
  std::string whole;     // no leading zeros; empty for 0
  std::string fraction;  // exactly `places` digits
  bool IsZero() const {
    return whole.empty() && fraction.find_first_not_of('0') == std::string::npos;
  }
};

// The number of fraction digits that write `magnitude` exactly: its lowest
// set bit weighs at least 2^-1074, and 2^-k needs k decimal places.
size_t ExactFractionDigits(double magnitude) {
  if (magnitude == 0.0) return 0;
  int exponent = 0;
  std::frexp(magnitude, &exponent);  // magnitude = m * 2^exponent, 0.5 <= m < 1
  return static_cast<size_t>(std::clamp(53 - exponent, 0, 1074));
}

Rounded RoundMagnitude(double magnitude, size_t places) {
  // Write out the exact decimal value of the double (every binary fraction has
  // a finite decimal form), then round on those digits: no binary
  // double-rounding, and an exact tie is recognised as one.
  const size_t precision = std::max(places, ExactFractionDigits(magnitude));
  std::vector<char> buffer(precision + 330);  // 309 integer digits at most
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                     std::chars_format::fixed, static_cast<int>(precision));
  std::string text(buffer.data(), written.ptr);

  const size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
  fraction.resize(precision, '0');

  const bool round_up = precision > places && fraction[places] >= '5';
  fraction.resize(places);
  if (round_up) {
    std::string digits = whole + fraction;
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
      digits.insert(digits.begin(), '1');
    else
      ++digits[i - 1];
    whole = digits.substr(0, digits.size() - places);
    fraction = digits.substr(digits.size() - places);
  }
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  return {whole, fraction};
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) value = 0.0;

  const size_t point = pattern.find('.');
  const std::string_view int_pattern = pattern.substr(0, point);
  const std::string_view frac_pattern =
      point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);

  const size_t places = static_cast<size_t>(std::count_if(frac_pattern.begin(), frac_pattern.end(), IsDigitPlace));
  const Rounded r = RoundMagnitude(std::fabs(value), places);
  const bool negative = value < 0.0 && !r.IsZero();
  const bool has_sign_place = pattern.find('-') != std::string_view::npos;

  // Integer digits: as many as the leftmost '0' asks for, at least the units
  // digit, more when the value needs them.
  const size_t int_places = static_cast<size_t>(std::count_if(int_pattern.begin(), int_pattern.end(), IsDigitPlace));
  const size_t leftmost_zero = int_pattern.find('0');
  size_t min_digits = 1;
  if (leftmost_zero != std::string_view::npos) {
    const size_t places_before = static_cast<size_t>(
        std::count_if(int_pattern.begin(), int_pattern.begin() + static_cast<std::ptrdiff_t>(leftmost_zero), IsDigitPlace));
    min_digits = std::max(min_digits, int_places - places_before);
  }
  std::string digits = r.whole;
  if (digits.size() < min_digits) digits.insert(0, min_digits - digits.size(), '0');

  std::string out;
  if (negative && !has_sign_place) out += '-';

  // Digits are assigned to the places from the right; digits beyond the
  // leftmost place are written just before it.
  const size_t shown = digits.size();
  auto emit_digit_place = [&](size_t from_left, size_t count) {
    if (from_left == 0 && shown > count) out.append(digits, 0, shown - count);
    const size_t from_right = count - 1 - from_left;
    if (from_right < shown) out += digits[shown - 1 - from_right];
  };

  size_t place = 0;
  for (char c : int_pattern) {
    if (IsDigitPlace(c))
      emit_digit_place(place++, int_places);
    else if (c == '-')
      out += negative ? "-" : "";
    else
      out += c;
  }
  if (int_places == 0) emit_digit_place(0, 1);  // the implied '#'

  if (point == std::string_view::npos) return out;

  // Fraction digits in order; trailing '#' places drop trailing zeros.
  size_t keep = places;
  {
    size_t i = frac_pattern.size();
    while (keep > 0 && i > 0) {
      const char c = frac_pattern[--i];
      if (!IsDigitPlace(c)) continue;
      if (c != '#' || r.fraction[keep - 1] != '0') break;
      --keep;
    }
  }
  if (keep > 0) out += '.';
  size_t index = 0;
  for (char c : frac_pattern) {
    if (IsDigitPlace(c)) {
      if (index < keep) out += r.fraction[index];
      ++index;
    } else if (c == '-') {
      out += negative ? "-" : "";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace platform
