#include "platform/runtime/NumberText.h"

#include <charconv>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/runtime/Exceptions.h"

// std::from_chars and std::to_chars are used because they never look at the
// process locale (strtod, atof, stod and printf follow LC_NUMERIC, which would
// make "1.5" read as 1 under a comma locale) and because they are exact: the
// reading is correctly rounded and the fixed form is the double's exact value
// rounded to the asked decimals, ties to even.

namespace {

// Blanks before a number: space and tab, plus the other ASCII white space a
// pasted value may carry (line breaks, vertical tab, form feed).
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Larger exponents change nothing (the value is already far outside the double
// range); capping keeps the arithmetic on them from overflowing.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// The fixed form of a double never has more decimals than this that are not
// zero (the smallest subnormal is 2^-1074), so asking for more only adds zeros
// that are dropped anyway.
constexpr std::size_t kMostSignificantDecimals = 1074;
// Digits before the point of the largest double (about 1.8e308), with room.
constexpr std::size_t kMostIntegerDigits = 310;

// The decimals a pattern asks for: "#" is 0, "#." followed by k "#" is k.
std::optional<std::size_t> DecimalsOf(const Text& pattern) {
  if (pattern.empty() || pattern[0] != '#') return std::nullopt;
  if (pattern.size() == 1) return 0;
  if (pattern[1] != '.') return std::nullopt;
  for (std::size_t i = 2; i < pattern.size(); ++i) {
    if (pattern[i] != '#') return std::nullopt;
  }
  return pattern.size() - 2;
}

// True where the shown digits are all zero, so a minus sign would show "-0".
bool ShowsZero(const Text& digits) {
  for (char c : digits) {
    if (c != '0' && c != '.' && c != '-') return false;
  }
  return true;
}

}  // namespace

double runCDbl(const Text& text, std::int32_t /*flags*/) {
  const char* p = text.data();
  const char* const end = p + text.size();

  while (p != end && IsBlank(*p)) ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }

  // The mantissa. Its size (where its first non-zero digit lies) is counted on
  // the way, so an out-of-range result can tell huge from tiny.
  const char* const numberBegin = p;
  bool anyDigit = false;
  bool nonZeroSeen = false;
  std::int64_t significantIntegerDigits = 0;
  std::int64_t leadingFractionZeros = 0;
  while (p != end && IsDigit(*p)) {
    anyDigit = true;
    if (*p != '0' || nonZeroSeen) {
      nonZeroSeen = true;
      ++significantIntegerDigits;
    }
    ++p;
  }
  if (p != end && *p == '.') {
    ++p;
    while (p != end && IsDigit(*p)) {
      anyDigit = true;
      if (!nonZeroSeen) {
        if (*p == '0') {
          ++leadingFractionZeros;
        } else {
          nonZeroSeen = true;
        }
      }
      ++p;
    }
  }
  if (!anyDigit) return 0.0;

  // The exponent belongs to the number only where digits follow the "e" (and
  // its sign); otherwise the number ends before the "e".
  std::int64_t exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    bool exponentNegative = false;
    if (q != end && (*q == '+' || *q == '-')) {
      exponentNegative = *q == '-';
      ++q;
    }
    if (q != end && IsDigit(*q)) {
      while (q != end && IsDigit(*q)) {
        if (exponent < kExponentCap) exponent = exponent * 10 + (*q - '0');
        ++q;
      }
      if (exponentNegative) exponent = -exponent;
      p = q;
    }
  }

  // The span holds exactly the unsigned decimal number from_chars reads (it
  // takes no leading "+", so the sign is applied here; negation is exact).
  double magnitude = 0.0;
  const auto [parsedEnd, error] = std::from_chars(numberBegin, p, magnitude, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value untouched here. A number of at least 1 is
    // beyond the largest double; one below 1 is beneath the smallest.
    const std::int64_t decimalExponent =
        (significantIntegerDigits > 0 ? significantIntegerDigits : -leadingFractionZeros) + exponent;
    magnitude = decimalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc{} || parsedEnd != p) {
    return 0.0;  // Not expected: the scan passes only what from_chars reads.
  }
  return negative ? -magnitude : magnitude;
}

double CDbl(const Text& text) { return runCDbl(text, 0); }

Text StringFormat(const Text& pattern, std::int32_t /*flags*/, double value) {
  const std::optional<std::size_t> decimals = DecimalsOf(pattern);
  if (!decimals) Raise<UnsupportedFormatException>("Format: unsupported number pattern \"" + pattern + "\"");

  if (value != value) return "NaN";
  if (value == std::numeric_limits<double>::infinity()) return "INF";
  if (value == -std::numeric_limits<double>::infinity()) return "-INF";

  const std::size_t shownDecimals = *decimals < kMostSignificantDecimals ? *decimals : kMostSignificantDecimals;
  Text digits(kMostIntegerDigits + shownDecimals + 2, '\0');
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                     std::chars_format::fixed, static_cast<int>(shownDecimals));
  digits.resize(static_cast<std::size_t>(written.ptr - digits.data()));

  if (digits.find('.') != Text::npos) {
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
  }
  if (digits.front() == '-' && ShowsZero(digits)) digits.erase(0, 1);
  return digits;
}

Text Format(double value, const Text& pattern) { return StringFormat(pattern, 1, value); }

Text ToString(std::int32_t value) { return std::to_string(value); }
