/*
 * Gives colour groups their run-time class record and their methods, and holds the process-wide
 * dark-appearance flag that decides which of a group's two colours is current. Both conversions,
 * from a colour and from an integer, end in the one-colour constructor, which fills both colours.
 */
#include "platform/runtime/ColorGroup.h"

#include "platform/runtime/FrameworkClass.h"

namespace {
// One flag for the whole process, read on every ColorNow call.
bool darkAppearance = false;
}

bool IsDarkAppearance() { return darkAppearance; }
void SetDarkAppearance(bool dark) { darkAppearance = dark; }

// The record is built on first use and reused after that. Each member names its virtual slot out
// of 15, and the three Operator_Convert entries differ only by signature.
const ClassRecord& ColorGroup::Lookup_() {
  // Slots this platform leaves empty are members of the framework's colour
  // group that it does not offer (named system colours and the like).
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<ColorGroup>,
      .instanceSize = sizeof(ColorGroup),
      .vtableSize = 15,
      .members =
          {
              {"Constructor", "%%c", MemberFlags::Public | MemberFlags::Virtual, 0,
               BindOf<&ColorGroup::Constructor>()},
              {"Constructor", "%%cc", MemberFlags::Public | MemberFlags::Virtual, 1,
               BindOf<&ColorGroup::ConstructorLightDark>()},
              {"Operator_Convert", "%c%", MemberFlags::Public | MemberFlags::Virtual, 4,
               BindOf<&ColorGroup::ColorNow>()},
              {"Operator_Convert", "%%c", MemberFlags::Public | MemberFlags::Virtual, 11,
               BindOf<&ColorGroup::Operator_ConvertFromColor>()},
              {"Operator_Convert", "%%u8", MemberFlags::Public | MemberFlags::Virtual, 14,
               BindOf<&ColorGroup::Operator_ConvertFromInteger>()},
          },
  });
  return record;
}

// Stores the one colour as both the light and the dark colour.
void ColorGroup::Constructor(Color color) { ConstructorLightDark(color, color); }

void ColorGroup::ConstructorLightDark(Color light, Color dark) {
  light_ = light;
  dark_ = dark;
}

// Reads the flag on each call, so a group follows appearance changes without being rebuilt.
Color ColorGroup::ColorNow() const { return For(IsDarkAppearance()); }

void ColorGroup::Operator_ConvertFromColor(Color color) {
  // Reaches the one-colour constructor through its slot, 0, as the integer conversion does too.
  Call(*this, Slots::Constructor, color);
}

void ColorGroup::Operator_ConvertFromInteger(std::uint64_t value) {
  // Each channel is one byte of the low 32 bits. For example, 0x80FF0000 gives alpha 128, red 255,
  // and green and blue 0, which is a half-transparent red. Bits above 32 are dropped by the
  // modulo.
  std::uint32_t red = (value / 65536) % 256;
  std::uint32_t green = (value / 256) % 256;
  std::uint32_t blue = value % 256;
  std::uint32_t alpha = (value / 16777216) % 256;
  Call(*this, Slots::Constructor, Color{alpha << 24 | red << 16 | green << 8 | blue});
}
