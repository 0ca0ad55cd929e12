// SPDX-License-Identifier: GPL-3.0-or-later
#include "SonneGenau.h"

#include <cmath>

#include "calendar/L_CALEND.h"

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double Grad = Pi / 180.0L;

long double Normiert(long double Winkel) {
    Winkel = std::fmod(Winkel, 360.0L);
    return Winkel < 0.0L ? Winkel + 360.0L : Winkel;
}

// Greenwich apparent sidereal time in degrees at the Julian Day JD (universal time).
long double Sternzeit(long double JD) {
    const long double T = (JD - 2451545.0L) / 36525.0L;
    const long double Mittel = 280.46061837L + 360.98564736629L * (JD - 2451545.0L) + 0.000387933L * T * T -
                               T * T * T / 38710000.0L;
    const long double Omega = (125.04452L - 1934.136261L * T) * Grad;
    const long double L = (280.4665L + 36000.7698L * T) * Grad;
    const long double Ls = (218.3165L + 481267.8813L * T) * Grad;
    const long double DeltaPsi = (-17.20L * std::sin(Omega) - 1.32L * std::sin(2 * L) -
                                  0.23L * std::sin(2 * Ls) + 0.21L * std::sin(2 * Omega)) /
                                 3600.0L;
    const long double Epsilon = (23.4392911L - 0.0130042L * T) * Grad;
    return Normiert(Mittel + DeltaPsi * std::cos(Epsilon));
}

}  // namespace

void SonneScheinbar(long double JDE, long double& Alpha, long double& Delta) {
    const long double T = (JDE - 2451545.0L) / 36525.0L;
    const long double L0 = 280.46646L + 36000.76983L * T + 0.0003032L * T * T;
    const long double M = (357.52911L + 35999.05029L * T - 0.0001537L * T * T) * Grad;
    const long double C = (1.914602L - 0.004817L * T - 0.000014L * T * T) * std::sin(M) +
                          (0.019993L - 0.000101L * T) * std::sin(2 * M) + 0.000289L * std::sin(3 * M);
    const long double Omega = (125.04L - 1934.136L * T) * Grad;
    const long double Lambda = (L0 + C - 0.00569L - 0.00478L * std::sin(Omega)) * Grad;
    const long double Epsilon0 =
        23.0L + 26.0L / 60.0L +
        (21.448L - 46.8150L * T - 0.00059L * T * T + 0.001813L * T * T * T) / 3600.0L;
    const long double Epsilon = (Epsilon0 + 0.00256L * std::cos(Omega)) * Grad;
    Alpha = Normiert(std::atan2(std::cos(Epsilon) * std::sin(Lambda), std::cos(Lambda)) / Grad);
    Delta = std::asin(std::sin(Epsilon) * std::sin(Lambda)) / Grad;
}

bool SonneGenauEreignis(long double Naeherung, int Richtung, long double Laenge, long double Breite,
                        long double Hoehe, long double& Moment) {
    const long double Phi = Breite * Grad;
    long double t = Naeherung;
    for (int Schritt = 0; Schritt < 20; ++Schritt) {
        long double Alpha = 0.0L;
        long double Delta = 0.0L;
        SonneScheinbar(t + DeltaTSekunden(DezimaljahrJD(t)) / 86400.0L, Alpha, Delta);
        const long double c = (std::sin(Hoehe * Grad) - std::sin(Phi) * std::sin(Delta * Grad)) /
                              (std::cos(Phi) * std::cos(Delta * Grad));
        if (c <= -1.0L || c >= 1.0L) return false;
        const long double Ziel = Richtung * std::acos(c) / Grad;
        const long double Stundenwinkel = Sternzeit(t) + Laenge - Alpha;
        long double Fehler = Normiert(Ziel - Stundenwinkel + 180.0L) - 180.0L;
        t += Fehler / 360.985647L;
        if (std::fabs(Fehler) < 1e-7L) break;
    }
    Moment = t;
    return true;
}
