#pragma once
// The framework's colours and GDK's, both ways. GDK's channels are 0 to 1,
// its alpha an opacity; a colour read back from GTK is rounded to the
// nearest 8-bit channel, and its alpha becomes the framework's transparency.
#include <gdk/gdk.h>

#include <algorithm>
#include <cstdint>

#include "platform/runtime/Color.h"

inline GdkRGBA ToRgba(Color color) {
  return GdkRGBA{color.Red() / 255.0, color.Green() / 255.0, color.Blue() / 255.0,
                 color.Opacity()};
}

inline Color FromRgba(const GdkRGBA& rgba) {
  auto channel = [](double value) {
    return static_cast<std::uint32_t>(std::clamp(value, 0.0, 1.0) * 255 + 0.5);
  };
  return Color{(255 - channel(rgba.alpha)) << 24 | channel(rgba.red) << 16 |
               channel(rgba.green) << 8 | channel(rgba.blue)};
}
