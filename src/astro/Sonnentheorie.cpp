// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Sonnauf.h"

#include <cmath>
#include <cstdint>

#include "platform/checked.h"

namespace {
constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double ZweiPi = 2.0L * Pi;
}  // namespace

long double WinkelNormieren(long double x) {
    const int32_t n = checked_cast<int32_t>(x / ZweiPi);
    x -= n * ZweiPi;
    if (x < 0.0L) x += ZweiPi;
    return x;
}

long double Ekliptikschiefe(long double T) {
    return 23.43929111L + (0.001813L * T * T * T - 0.00059L * T * T - 46.815L * T) / 3600.0L;
}

long double Zeitgleichung(long double T, long double& Lambda, long double& Delta) {
    // Mean right ascension of the sun in hours.
    const long double A = 18.71506921L + 2400.0513369L * T + 2.5862e-5L * T * T - 1.72e-9L * T * T * T;
    const long double M = WinkelNormieren(ZweiPi * (0.993133L + 99.997361L * T));
    // The series is in seconds of arc; 1296000 of them make a full circle.
    Lambda = WinkelNormieren(
        ZweiPi * (0.7859453L + M / ZweiPi +
                  (6893.0L * std::sin(M) + 72.0L * std::sin(2.0L * M) + 6191.2L * T) / 1296000.0L));
    const long double Epsilon = Ekliptikschiefe(T) * Pi / 180.0L;

    // The plain arctangent gives -pi/2..pi/2; bring it into the quadrant of Lambda.
    long double Alpha = std::atan(std::tan(Lambda) * std::cos(Epsilon));
    if (Alpha < 0.0L) Alpha += Pi;
    if (Lambda > Pi) Alpha += Pi;
    const long double AlphaStunden = Alpha * 24.0L / ZweiPi;

    Delta = std::asin(std::sin(Lambda) * std::sin(Epsilon));

    const long double ATag = WinkelNormieren(A * ZweiPi / 24.0L) * 24.0L / ZweiPi;
    long double E = ATag - AlphaStunden;
    if (E < -12.0L) E += 24.0L;
    if (E > 12.0L) E -= 24.0L;
    return E * 1.0027379L;
}
