#pragma once
// The calculator's two weather formulas, in degrees Fahrenheit. They are pure
// so they can be tested (and give the same bits) on every target.

// The apparent temperature for air at T degrees and RH percent relative
// humidity (Rothfusz's regression). Below 80 degrees the regression does not
// hold and T itself is the answer.
double HeatIndexOf(double T, double RH);

// The apparent temperature for air at T degrees in wind of V miles per hour.
// Above 50 degrees wind chill does not apply and T itself is the answer.
double WindChillOf(double T, double V);
