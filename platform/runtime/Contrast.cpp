#include "platform/runtime/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// An sRGB channel, 0 to 255, as linear light.
double Linear(std::uint8_t channel) {
  double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Color color) {
  return 0.2126 * Linear(color.Red()) + 0.7152 * Linear(color.Green()) +
         0.0722 * Linear(color.Blue());
}

double ContrastRatio(Color a, Color b) {
  double first = RelativeLuminance(a), second = RelativeLuminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
