#pragma once
// The framework's TextAlignments codes, shared by every control that shows
// text, and what they mean to GTK.
#include <gtk/gtk.h>

#include <cstdint>

namespace TextAlignments {

inline constexpr std::int32_t Default = 0;  // drawn from the left
inline constexpr std::int32_t Left = 1;
inline constexpr std::int32_t Center = 2;
inline constexpr std::int32_t Right = 3;

// An unknown code reads as the default.
constexpr std::int32_t Known(std::int32_t code) {
  return code >= Default && code <= Right ? code : Default;
}

// Where a line sits across the control: 0 at the left, 1 at the right.
constexpr float Position(std::int32_t code) {
  return code == Center ? 0.5f : code == Right ? 1.0f : 0.0f;
}

constexpr GtkJustification Justification(std::int32_t code) {
  return code == Center ? GTK_JUSTIFY_CENTER : code == Right ? GTK_JUSTIFY_RIGHT : GTK_JUSTIFY_LEFT;
}

}  // namespace TextAlignments
