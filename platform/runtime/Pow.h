#pragma once
// The framework's power operator: the C library's pow and nothing else, so a
// result matches what the same C library gives any other program.
double RuntimePow(double base, double exponent);
