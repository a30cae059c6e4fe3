#pragma once
// A colour word 0xAARRGGBB. Alpha is transparency: 0 is opaque, 255 fully
// transparent, so a plain 0xRRGGBB literal is an opaque colour.
#include <cstdint>

struct Color {
  std::uint32_t word = 0;

  constexpr std::uint8_t Red() const { return (word >> 16) & 0xFF; }
  constexpr std::uint8_t Green() const { return (word >> 8) & 0xFF; }
  constexpr std::uint8_t Blue() const { return word & 0xFF; }
  constexpr std::uint8_t Alpha() const { return (word >> 24) & 0xFF; }
  // Opacity for drawing: 1 - alpha / 255.
  constexpr double Opacity() const { return 1.0 - Alpha() / 255.0; }

  friend constexpr bool operator==(Color, Color) = default;
};
