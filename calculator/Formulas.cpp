#include "calculator/Formulas.h"

#include "platform/runtime/Pow.h"

// Each step is its own statement, evaluated left to right with one rounding
// per operation (the build forbids fused multiply-add), so the result is the
// same double on every target. Do not regroup or reorder the terms.

double HeatIndexOf(double T, double RH) {
  // Written as "not at least 80" so a NaN temperature also comes back as is.
  if (!(80.0 <= T)) return T;
  double s = -42.379 + (2.04901523 * T);
  s = s + (10.14333127 * RH);
  s = s - ((0.22475541 * T) * RH);
  s = s - ((0.00683783 * T) * T);
  s = s - ((0.05481717 * RH) * RH);
  s = s + (((0.00122874 * T) * T) * RH);
  s = s + (((0.00085282 * T) * RH) * RH);
  s = s - ((((0.00000199 * T) * T) * RH) * RH);
  return s;
}

double WindChillOf(double T, double V) {
  if (!(T <= 50.0)) return T;
  const double a = 35.74 + (0.6215 * T);
  // The power is computed once for each term it appears in, as the original
  // expression does; both calls give the same value.
  const double P = RuntimePow(V, 0.16);
  const double b = a - (35.75 * P);
  const double c = 0.4275 * T;
  const double P2 = RuntimePow(V, 0.16);
  return b + (c * P2);
}
