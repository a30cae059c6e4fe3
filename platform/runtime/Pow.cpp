#include "platform/runtime/Pow.h"

#include <cmath>

// Out of line on purpose: with constant arguments the compiler would otherwise
// fold the power at build time with its own (differently rounded) arithmetic.
double RuntimePow(double base, double exponent) { return std::pow(base, exponent); }
