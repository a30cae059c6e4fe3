#pragma once
// Colour groups: the colour objects that controls and windows take for their
// TextColor and BackgroundColor. A group holds a colour for the light and one
// for the dark appearance; the groups this program makes hold one colour for
// both.
//
// The program never calls a constructor: it asks the window for a new,
// uninitialised group (__New) and converts it from a colour (slot 11) or from
// a 64-bit integer (slot 14), both of which end in the one-colour constructor.
#include <cstdint>

#include "platform/runtime/Binding.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Object.h"

class ColorGroup : public Object {
public:
  static constexpr const char* ClassName = "ColorGroup";
  static const ClassRecord& Lookup_();

  struct Slots {
    static constexpr ::Slot<void(Color)> Constructor{0};
    static constexpr ::Slot<void(Color, Color)> ConstructorLightDark{1};
    static constexpr ::Slot<Color()> ColorNow{4};
    static constexpr ::Slot<void(Color)> Operator_ConvertFromColor{11};
    static constexpr ::Slot<void(std::uint64_t)> Operator_ConvertFromInteger{14};
  };

  // The colour in the given appearance.
  Color For(bool darkAppearance) const { return darkAppearance ? dark_ : light_; }

  void Constructor(Color color);
  void ConstructorLightDark(Color light, Color dark);
  Color ColorNow() const;
  void Operator_ConvertFromColor(Color color);
  // The integer's low 32 bits read as a colour word: blue in the lowest byte,
  // then green, red and alpha.
  void Operator_ConvertFromInteger(std::uint64_t value);

private:
  Color light_;
  Color dark_;
};

// Whether the desktop shows the dark appearance now (set by the desktop layer).
bool IsDarkAppearance();
void SetDarkAppearance(bool dark);
