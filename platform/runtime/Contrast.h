#pragma once
// How well one colour reads on another, as WCAG 2.x measures it: the ratio
// of the two colours' relative luminances (each plus 0.05), from 1:1 for the
// same colour to 21:1 for black on white. Alpha is ignored: both colours
// are taken as painted opaque.
#include "platform/runtime/Color.h"

// Text of normal size is readable from this ratio on (level AA).
inline constexpr double ReadableContrast = 4.5;

// 0 for black, 1 for white, from the colour's sRGB channels.
double RelativeLuminance(Color color);

// The ratio, at least 1, whichever colour is lighter.
double ContrastRatio(Color a, Color b);

// The lowest ratio `text` (taken as opaque) can have on `background` when
// the background may be translucent. A translucent background shows what it
// is painted over, which this measure does not know: anything from black to
// white. For an opaque background it is ContrastRatio.
double LowestContrastOn(Color text, Color background);
