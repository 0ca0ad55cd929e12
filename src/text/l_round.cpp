#include "text/l_round.h"

#include <cmath>

double RoundDecimals(int32_t n, double x) {
    // Each step is rounded to a double; once x is infinite, zero or NaN no
    // further step changes it, so the loops may stop there.
    auto Stetig = [&x] { return std::isfinite(x) && x != 0.0; };
    for (int64_t i = 0; i < n && Stetig(); ++i) x = x * 10.0;
    for (int64_t i = 0; i < -static_cast<int64_t>(n) && Stetig(); ++i) x = x / 10.0;

    // The half is added in extended precision and the sum truncated as it stands.
    const long double s = x >= 0 ? static_cast<long double>(x) + 0.5L : static_cast<long double>(x) - 0.5L;
    x = static_cast<double>(std::trunc(s));

    for (int64_t i = 0; i < n && Stetig(); ++i) x = x / 10.0;
    for (int64_t i = 0; i < -static_cast<int64_t>(n) && Stetig(); ++i) x = x * 10.0;
    return x;
}
