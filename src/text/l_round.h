// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decimal rounding, halves away from zero.
#include <cstdint>

// x rounded to n decimal places; a negative n rounds to tens, hundreds, ...
double RoundDecimals(int32_t n, double x);
// x rounded to n decimal places (0..22; another n raises ERangeError) as the
// double nearest that decimal: the number the text of RoundDecimals' result reads
// back as, for |x| below 10^4 (beyond, the ten divisions of RoundDecimals may
// move its text by a last digit).
double DezimalGerundet(int32_t n, double x);
