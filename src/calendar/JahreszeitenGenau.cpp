// SPDX-License-Identifier: GPL-3.0-or-later
// Exact moments: Delta T, and the equinoxes and solstices after Meeus,
// Astronomical Algorithms (2nd ed.), chapter 27, refined on the sun's longitude.
#include <cmath>

#include "calendar/L_CALEND.h"
#include "platform/checked.h"

namespace {

constexpr long double Grad = 3.141592653589793238462643383279502884L / 180.0L;

// Meeus gives his equinox and solstice polynomials for -1000 to 3000.
constexpr int32_t LetztesJahrDerPolynome = 3000;

// Horner's scheme for c[0] + c[1] u + c[2] u^2 + ...
template <std::size_t N>
long double Polynom(const long double (&c)[N], long double u) {
    long double s = 0.0L;
    for (std::size_t i = N; i-- > 0;) s = s * u + c[i];
    return s;
}

}  // namespace

long double DeltaTSekunden(long double y) {
    if (y < -500.0L || y >= 2150.0L) {
        const long double u = (y - 1820.0L) / 100.0L;
        return -20.0L + 32.0L * u * u;
    }
    if (y < 500.0L) {
        static const long double c[] = {10583.6L, -1014.41L, 33.78311L, -5.952053L,
                                        -0.1798452L, 0.022174192L, 0.0090316521L};
        return Polynom(c, y / 100.0L);
    }
    if (y < 1600.0L) {
        static const long double c[] = {1574.2L, -556.01L, 71.23472L, 0.319781L,
                                        -0.8503463L, -0.005050998L, 0.0083572073L};
        return Polynom(c, (y - 1000.0L) / 100.0L);
    }
    if (y < 1700.0L) {
        const long double t = y - 1600.0L;
        return 120.0L - 0.9808L * t - 0.01532L * t * t + t * t * t / 7129.0L;
    }
    if (y < 1800.0L) {
        const long double t = y - 1700.0L;
        return 8.83L + 0.1603L * t - 0.0059285L * t * t + 0.00013336L * t * t * t - t * t * t * t / 1174000.0L;
    }
    if (y < 1860.0L) {
        static const long double c[] = {13.72L,      -0.332447L,    0.0068612L,      0.0041116L,
                                        -0.00037436L, 0.0000121272L, -0.0000001699L, 0.000000000875L};
        return Polynom(c, y - 1800.0L);
    }
    if (y < 1900.0L) {
        const long double t = y - 1860.0L;
        return 7.62L + 0.5737L * t - 0.251754L * t * t + 0.01680668L * t * t * t -
               0.0004473624L * t * t * t * t + t * t * t * t * t / 233174.0L;
    }
    if (y < 1920.0L) {
        const long double t = y - 1900.0L;
        return -2.79L + 1.494119L * t - 0.0598939L * t * t + 0.0061966L * t * t * t -
               0.000197L * t * t * t * t;
    }
    if (y < 1941.0L) {
        const long double t = y - 1920.0L;
        return 21.20L + 0.84493L * t - 0.076100L * t * t + 0.0020936L * t * t * t;
    }
    if (y < 1961.0L) {
        const long double t = y - 1950.0L;
        return 29.07L + 0.407L * t - t * t / 233.0L + t * t * t / 2547.0L;
    }
    if (y < 1986.0L) {
        const long double t = y - 1975.0L;
        return 45.45L + 1.067L * t - t * t / 260.0L - t * t * t / 718.0L;
    }
    if (y < 2005.0L) {
        const long double t = y - 2000.0L;
        return 63.86L + 0.3345L * t - 0.060374L * t * t + 0.0017275L * t * t * t +
               0.000651814L * t * t * t * t + 0.00002373599L * t * t * t * t * t;
    }
    if (y < 2050.0L) {
        const long double t = y - 2000.0L;
        return 62.92L + 0.32217L * t + 0.005589L * t * t;
    }
    const long double u = (y - 1820.0L) / 100.0L;
    return -20.0L + 32.0L * u * u - 0.5628L * (2150.0L - y);
}

long double DezimaljahrJD(long double JD) { return 2000.0L + (JD - 2451544.5L) / 365.2425L; }

long double WeltzeitJD(long double JDE) { return JDE - DeltaTSekunden(DezimaljahrJD(JDE)) / 86400.0L; }

long double JahreszeitGenauJD(int32_t Jahr, int32_t Jahreszeit) {
    // Mean moments (table 27.A up to year 1000, 27.B from then on), in dynamical time.
    static const long double Vor1000[4][5] = {
        {1721139.29189L, 365242.13740L, 0.06134L, 0.00111L, -0.00071L},
        {1721233.25401L, 365241.72562L, -0.05323L, 0.00907L, 0.00025L},
        {1721325.70455L, 365242.49558L, -0.11677L, -0.00297L, 0.00074L},
        {1721414.39987L, 365242.88257L, -0.00769L, -0.00933L, -0.00006L},
    };
    static const long double Ab1000[4][5] = {
        {2451623.80984L, 365242.37404L, 0.05169L, -0.00411L, -0.00057L},
        {2451716.56767L, 365241.62603L, 0.00325L, 0.00888L, -0.00030L},
        {2451810.21715L, 365242.01767L, -0.11575L, 0.00337L, 0.00078L},
        {2451900.05952L, 365242.74049L, -0.06223L, -0.00823L, 0.00032L},
    };
    // Periodic terms (table 27.C): amplitude, phase and rate in degrees per Julian century.
    static const long double Glieder[24][3] = {
        {485, 324.96L, 1934.136L},   {203, 337.23L, 32964.467L}, {199, 342.08L, 20.186L},
        {182, 27.85L, 445267.112L},  {156, 73.14L, 45036.886L},  {136, 171.52L, 22518.443L},
        {77, 222.54L, 65928.934L},   {74, 296.72L, 3034.906L},   {70, 243.58L, 9037.513L},
        {58, 119.81L, 33718.147L},   {52, 297.17L, 150.678L},    {50, 21.02L, 2281.226L},
        {45, 247.54L, 29929.562L},   {44, 325.15L, 31555.956L},  {29, 60.93L, 4443.417L},
        {18, 155.12L, 67555.328L},   {17, 288.79L, 4562.452L},   {16, 198.04L, 62894.029L},
        {14, 199.76L, 31436.921L},   {12, 95.39L, 14577.848L},   {12, 287.11L, 31931.756L},
        {12, 320.81L, 34777.259L},   {9, 227.73L, 1222.114L},    {8, 15.45L, 16859.074L},
    };
    const std::size_t k = checked_index(Jahreszeit, 4);
    const bool Frueh = Jahr < 1000;
    const long double Y = Frueh ? Jahr / 1000.0L : (Jahr - 2000) / 1000.0L;
    const long double JDE0 = Polynom(Frueh ? Vor1000[k] : Ab1000[k], Y);
    const long double T = (JDE0 - 2451545.0L) / 36525.0L;
    const long double W = (35999.373L * T - 2.47L) * Grad;
    const long double Dl = 1.0L + 0.0334L * std::cos(W) + 0.0007L * std::cos(2.0L * W);
    long double S = 0.0L;
    for (const auto& g : Glieder) S += g[0] * std::cos((g[1] + g[2] * T) * Grad);
    long double JDE = JDE0 + 0.00001L * S / Dl;
    // The mean polynomials hold up to the year 3000; beyond, the correction step
    // (58 days per radian of longitude short of the start) brings the moment onto
    // the sun's own longitude, to about a second after three steps.
    if (Jahr > LetztesJahrDerPolynome)
        for (int Schritt = 0; Schritt < 4; ++Schritt)
            JDE += 58.0L * std::sin((90.0L * Jahreszeit - SonnenlaengeScheinbar(JDE)) * Grad);
    return WeltzeitJD(JDE);
}
