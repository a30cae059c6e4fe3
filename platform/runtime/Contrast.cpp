#include "platform/runtime/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// An sRGB channel, 0 to 255, as linear light.
double Linear(std::uint8_t channel) {
  double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The ratio of two relative luminances.
double Ratio(double first, double second) {
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// `color` painted with its own opacity over a grey of one channel value.
Color Over(Color color, std::uint8_t under) {
  const double opacity = color.Opacity();
  auto mix = [&](std::uint8_t channel) {
    return static_cast<std::uint32_t>(std::lround(channel * opacity + under * (1 - opacity)));
  };
  return Color{mix(color.Red()) << 16 | mix(color.Green()) << 8 | mix(color.Blue())};
}

}  // namespace

double RelativeLuminance(Color color) {
  return 0.2126 * Linear(color.Red()) + 0.7152 * Linear(color.Green()) +
         0.0722 * Linear(color.Blue());
}

double ContrastRatio(Color a, Color b) {
  return Ratio(RelativeLuminance(a), RelativeLuminance(b));
}

double LowestContrastOn(Color text, Color background) {
  // Over any colour, each channel the background shows lies between what it
  // shows over black and over white, and so does its luminance, which grows
  // with every channel. The ratio falls as the two luminances draw closer:
  // the lowest is at the luminance in that range nearest the text's.
  const double darkest = RelativeLuminance(Over(background, 0));
  const double lightest = RelativeLuminance(Over(background, 255));
  const double luminance = RelativeLuminance(text);
  return Ratio(luminance, std::clamp(luminance, darkest, lightest));
}
