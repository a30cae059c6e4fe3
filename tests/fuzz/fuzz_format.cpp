// Format with any value and any pattern. The first 8 bytes are the double's
// bits (every NaN, infinity and subnormal can occur), the rest the pattern.
// A pattern it does not know must raise UnsupportedFormatException and
// nothing else; one it knows must give a well-formed number text that reads
// back within half a unit of its last decimal.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/NumberText.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// -1 where the pattern is not "#" or "#." followed by "#"s.
long DecimalsAsked(const Text& pattern) {
  if (pattern == "#") return 0;
  if (pattern.size() < 2 || pattern[0] != '#' || pattern[1] != '.') return -1;
  for (std::size_t i = 2; i < pattern.size(); ++i)
    if (pattern[i] != '#') return -1;
  return static_cast<long>(pattern.size() - 2);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-"? digits ("." digits, the last not 0)? and never a negative zero.
void CheckNumberText(const Text& shown, long decimals, double value) {
  std::size_t i = shown.starts_with('-') ? 1 : 0;
  const std::size_t integerStart = i;
  while (i < shown.size() && IsDigit(shown[i])) ++i;
  FUZZ_CHECK(i > integerStart, "\"%s\" for %.17g has no integer digits", shown.c_str(), value);
  FUZZ_CHECK(i == integerStart + 1 || shown[integerStart] != '0', "\"%s\" has a leading zero",
             shown.c_str());
  if (i < shown.size()) {
    FUZZ_CHECK(shown[i] == '.', "\"%s\" for %.17g is no number", shown.c_str(), value);
    const std::size_t fractionStart = ++i;
    while (i < shown.size() && IsDigit(shown[i])) ++i;
    FUZZ_CHECK(i == shown.size() && i > fractionStart, "\"%s\" for %.17g is no number",
               shown.c_str(), value);
    FUZZ_CHECK(static_cast<long>(i - fractionStart) <= decimals, "\"%s\" has more than %ld decimals",
               shown.c_str(), decimals);
    FUZZ_CHECK(shown.back() != '0', "\"%s\" keeps a trailing zero", shown.c_str());
  }
  FUZZ_CHECK(shown != "-0", "%.17g shows as \"-0\"", value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return -1;
  double value;
  std::memcpy(&value, data, sizeof value);
  const Text pattern(reinterpret_cast<const char*>(data) + sizeof value, size - sizeof value);
  const long decimals = DecimalsAsked(pattern);

  Text shown;
  try {
    shown = Format(value, pattern);
  } catch (const Raised& raised) {
    FUZZ_CHECK(decimals < 0, "pattern \"%s\" refused: %s", pattern.c_str(), raised.what());
    FUZZ_CHECK(ExceptionClassName(*raised.Exception()) == "UnsupportedFormatException", "%s",
               raised.what());
    return 0;
  }
  FUZZ_CHECK(decimals >= 0, "pattern \"%s\" was not refused", pattern.c_str());

  if (std::isnan(value)) {
    FUZZ_CHECK(shown == "NaN", "NaN shows as \"%s\"", shown.c_str());
    return 0;
  }
  if (std::isinf(value)) {
    FUZZ_CHECK(shown == (value > 0 ? "INF" : "-INF"), "%g shows as \"%s\"", value, shown.c_str());
    return 0;
  }
  CheckNumberText(shown, decimals, value);

  // The text is the value rounded to the decimals asked; read back (rounded
  // once more, to the nearest double) it lies within half a unit of the last
  // decimal, plus that last rounding.
  const double back = CDbl(shown);
  const double halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(decimals));
  const double magnitude = std::abs(value);
  const double lastRounding =
      2 * (std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude) +
      std::numeric_limits<double>::denorm_min();
  FUZZ_CHECK(std::abs(back - value) <= halfUnit * (1 + 1e-12) + lastRounding,
             "%.17g shows as \"%s\", which reads back as %.17g", value, shown.c_str(), back);
  return 0;
}
