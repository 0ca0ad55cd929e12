#pragma once
// Decimal rounding, halves away from zero.
#include <cstdint>

// x rounded to n decimal places; a negative n rounds to tens, hundreds, ...
double RoundDecimals(int32_t n, double x);
