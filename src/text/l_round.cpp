// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/l_round.h"

#include <cmath>

#include "platform/checked.h"

namespace {

// Once x is infinite, zero or NaN no further step changes it, so the loops may stop there.
bool Stetig(double x) { return std::isfinite(x) && x != 0.0; }

// x times 10 n times (divided by 10 for a negative n), each step rounded to a double.
double Verschoben(int64_t n, double x) {
    for (int64_t i = 0; i < n && Stetig(x); ++i) x = x * 10.0;
    for (int64_t i = 0; i < -n && Stetig(x); ++i) x = x / 10.0;
    return x;
}

// Halves away from zero: the half is added in extended precision and the sum truncated as it stands.
double Ganz(double x) {
    const long double s = x >= 0 ? static_cast<long double>(x) + 0.5L : static_cast<long double>(x) - 0.5L;
    return static_cast<double>(std::trunc(s));
}

}  // namespace

double RoundDecimals(int32_t n, double x) { return Verschoben(-int64_t{n}, Ganz(Verschoben(n, x))); }

double DezimalGerundet(int32_t n, double x) {
    checked_index(n, 23);
    double Teiler = 1.0;  // 10^n, exact up to 10^22
    for (int32_t i = 0; i < n; ++i) Teiler *= 10.0;
    return Ganz(Verschoben(n, x)) / Teiler;
}
