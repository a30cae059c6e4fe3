#pragma once
// The framework's conversions between numbers and text. Both directions use
// "." as the decimal separator whatever the process locale is, so a value
// reads and shows the same on every machine and every target.
#include <cstdint>

#include "platform/runtime/Text.h"

// Reads the longest decimal number at the start of `text` (after blanks):
// an optional sign, digits with at most one ".", and an exponent only where
// digits follow the "e". Whatever follows is ignored; text with no number
// reads as 0. The result is the correctly rounded double; magnitudes beyond
// the double range read as a signed infinity or a signed zero. Never raises.
// `flags` is reserved by the framework and ignored.
double runCDbl(const Text& text, std::int32_t flags);
double CDbl(const Text& text);

// Shows `value` through a number pattern: "#" for a whole number, "#." then
// one "#" per decimal for up to that many decimals. The value is rounded
// exactly (ties to even), trailing zeros and a bare point are dropped, no
// minus sign shows on a value that rounds to zero, and the special values show
// as "INF", "-INF" and "NaN". Any other pattern raises
// UnsupportedFormatException. `flags` is reserved by the framework and ignored.
Text StringFormat(const Text& pattern, std::int32_t flags, double value);
Text Format(double value, const Text& pattern);

// An integer as text in decimal digits, with a minus sign where negative and
// no grouping: the same on every machine, whatever its locale.
Text ToString(std::int32_t value);
