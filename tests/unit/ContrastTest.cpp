// Contrast ratios against values worked out by hand from the WCAG formula.
#include <gtest/gtest.h>

#include "platform/runtime/Contrast.h"

namespace {

struct Pair {
  std::uint32_t a, b;
  double ratio;
};

TEST(Contrast, RatiosOfKnownPairs) {
  const Pair pairs[] = {
      {0x000000, 0xFFFFFF, 21.0},   // the largest there is
      {0xFFFFFF, 0x000000, 21.0},   // either order
      {0x808080, 0x808080, 1.0},    // the same colour
      {0x000000, 0x353535, 1.71},   // black on a dark theme's window: unreadable
      {0x0000FF, 0x353535, 1.43},   // pure blue on it
      {0x0000FF, 0xFFFFFF, 8.59},   // pure blue on white
      {0x767676, 0xFFFFFF, 4.54},   // the lightest grey readable on white
      {0x777777, 0xFFFFFF, 4.48},   // one step lighter is not
      {0xFF0000, 0xFFFFFF, 4.00},   // red weighs less than green
      {0x00FF00, 0x000000, 15.30},
      {0x000000, 0xFF000000, 1.0},  // transparency is not taken into account
  };
  for (const Pair& pair : pairs)
    EXPECT_NEAR(ContrastRatio(Color{pair.a}, Color{pair.b}), pair.ratio, 0.005)
        << std::hex << pair.a << " on " << pair.b;
  EXPECT_GE(ContrastRatio(Color{0x767676}, Color{0xFFFFFF}), ReadableContrast);
  EXPECT_LT(ContrastRatio(Color{0x777777}, Color{0xFFFFFF}), ReadableContrast);
}

}  // namespace
