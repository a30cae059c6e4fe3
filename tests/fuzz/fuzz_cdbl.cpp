// CDbl on any bytes: it must never raise or crash, never give NaN, skip
// leading blanks, and read a leading minus as exact negation.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/runtime/NumberText.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Text text(reinterpret_cast<const char*>(data), size);
  const double value = CDbl(text);
  FUZZ_CHECK(!std::isnan(value), "\"%s\" read as NaN", text.c_str());

  const double blanked = CDbl(" \t" + text);
  FUZZ_CHECK(SameBits(blanked, value), "blanks before \"%s\" change %.17g to %.17g", text.c_str(),
             value, blanked);

  // Where the text starts with the number itself, a minus sign before it
  // negates exactly (zero included, which turns into -0).
  auto isDigit = [&](std::size_t i) { return i < size && data[i] >= '0' && data[i] <= '9'; };
  if (isDigit(0) || (size > 0 && data[0] == '.' && isDigit(1))) {
    const double negated = CDbl("-" + text);
    FUZZ_CHECK(SameBits(negated, -value), "\"-%s\" reads %.17g, not -%.17g", text.c_str(), negated,
               value);
  }
  return 0;
}
