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

TEST(Contrast, ATranslucentBackgroundCountsWithWhateverMayLieBeneathIt) {
  const Pair pairs[] = {
      {0x0000FF, 0xFFFFFF, 8.59},   // an opaque one: the plain ratio
      {0x000000, 0xCCFFFFFF, 1.66}, // a fifth of white shows 0x333333 over black
      {0xFFFFFF, 0x80000000, 3.95}, // half black shows 0x808080 over white
      {0x000000, 0x80000000, 1.0},  // and black over black
      {0x808080, 0xCCFFFFFF, 1.0},  // and may show the text's own grey
      {0x000000, 0xFF000000, 1.0},  // a fully transparent one could be anything
  };
  for (const Pair& pair : pairs)
    EXPECT_NEAR(LowestContrastOn(Color{pair.a}, Color{pair.b}), pair.ratio, 0.005)
        << std::hex << pair.a << " on " << pair.b;
}

}  // namespace
