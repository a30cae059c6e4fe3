// Colour groups made in code: a new group from the record, then one of the
// two conversions through its virtual table.
#include <gtest/gtest.h>

#include "platform/runtime/ColorGroup.h"
#include "tests/unit/RuntimeTestClasses.h"

namespace {

// Each case takes a fresh group, so a conversion from an earlier case cannot carry over.
Ref<ColorGroup> NewGroup() { return Make<ColorGroup>(); }

TEST(ColorGroupTest, FromIntegerReadsTheLowThirtyTwoBitsAsAColourWord) {
  const struct {
    std::uint64_t value;
    std::uint32_t word;
  } cases[] = {
      {16777215, 0x00FFFFFF},          // opaque white
      {0, 0x00000000},                 // opaque black
      {0xF26B3A, 0x00F26B3A},
      {0xFF000000, 0xFF000000},        // bits 24-31 are alpha: fully transparent black
      {0x80123456, 0x80123456},
      {0xABCD00F26B3Aull, 0x00F26B3A},  // bits above 32 are ignored
      {0xFFFFFFFFFFFFFFFFull, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    Ref<ColorGroup> group = NewGroup();
    // The integer conversion takes a uint64_t and stores only its low 32 bits, the same word for
    // light and dark.
    Call(*group, ColorGroup::Slots::Operator_ConvertFromInteger, c.value);
    EXPECT_EQ(group->For(false).word, c.word) << std::hex << c.value;
    EXPECT_EQ(group->For(true).word, c.word) << std::hex << c.value;
  }
  Ref<ColorGroup> white = NewGroup();
  Call(*white, ColorGroup::Slots::Operator_ConvertFromInteger, std::uint64_t{16777215});
  // 16777215 is 0x00FFFFFF. Its alpha byte is 0, which means opaque: opacity 1.0 and a red channel
  // of 255.
  EXPECT_EQ(white->For(false).Alpha(), 0);
  EXPECT_EQ(white->For(false).Opacity(), 1.0);
  EXPECT_EQ(white->For(false).Red(), 255);
}

TEST(ColorGroupTest, FromColourHoldsThatColourInBothAppearances) {
  for (std::uint32_t word : {0x00F26B3Au, 0x00000000u, 0x7F102030u}) {
    Ref<ColorGroup> group = NewGroup();
    // The colour conversion stores the word unchanged, alpha byte included, for both appearances.
    Call(*group, ColorGroup::Slots::Operator_ConvertFromColor, Color{word});
    EXPECT_EQ(group->For(false), Color{word});
    EXPECT_EQ(group->For(true), Color{word});
  }
}

TEST(ColorGroupTest, ColourNowFollowsTheAppearance) {
  Ref<ColorGroup> group = NewGroup();
  // The constructor takes the light colour first and the dark one second. ColorNow picks between
  // them by the appearance set through SetDarkAppearance.
  Call(*group, ColorGroup::Slots::ConstructorLightDark, Color{0xFFFFFF}, Color{0x202020});
  SetDarkAppearance(false);
  EXPECT_EQ(Call(*group, ColorGroup::Slots::ColorNow), Color{0xFFFFFF});
  SetDarkAppearance(true);
  EXPECT_EQ(Call(*group, ColorGroup::Slots::ColorNow), Color{0x202020});
  // The appearance setting outlives this test, so it is put back to light.
  SetDarkAppearance(false);
}

}  // namespace
