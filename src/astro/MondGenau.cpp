// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/MondGenau.h"

#include <cmath>

#include "astro/L_AstroMoon.h"
#include "platform/checked.h"

namespace {

constexpr double Grad = 3.14159265358979323846 / 180.0;

// The terms are at most half a day: double sines of the angle reduced in full
// precision are exact enough, and far cheaper than extended ones.
long double S(long double Winkel) { return std::sin(static_cast<double>(std::fmod(Winkel, 360.0L)) * Grad); }
long double C(long double Winkel) { return std::cos(static_cast<double>(std::fmod(Winkel, 360.0L)) * Grad); }

// The Julian Ephemeris Day (dynamical time) of the phase of lunation k, where
// k = 0 is the new moon of 6 January 2000.
long double MeeusPhaseJDE(long kGanz, int Phase) {
    const long double k = kGanz + 0.25L * (Phase - 1);
    const long double T = k / 1236.85L;
    const long double T2 = T * T, T3 = T2 * T, T4 = T3 * T;

    long double JDE = 2451550.09766L + 29.530588861L * k + 0.00015437L * T2 - 0.000000150L * T3 +
                      0.00000000073L * T4;
    const long double E = 1.0L - 0.002516L * T - 0.0000074L * T2;
    const long double M = 2.5534L + 29.10535670L * k - 0.0000014L * T2 - 0.00000011L * T3;
    const long double Ms = 201.5643L + 385.81693528L * k + 0.0107582L * T2 + 0.00001238L * T3 -
                           0.000000058L * T4;
    const long double F = 160.7108L + 390.67050284L * k - 0.0016118L * T2 - 0.00000227L * T3 +
                          0.000000011L * T4;
    const long double Om = 124.7746L - 1.56375588L * k + 0.0020672L * T2 + 0.00000215L * T3;

    long double Summe = 0.0L;
    if (Phase == 1 || Phase == 3) {
        const bool Neu = Phase == 1;
        Summe += (Neu ? -0.40720L : -0.40614L) * S(Ms);
        Summe += (Neu ? 0.17241L : 0.17302L) * E * S(M);
        Summe += (Neu ? 0.01608L : 0.01614L) * S(2 * Ms);
        Summe += (Neu ? 0.01039L : 0.01043L) * S(2 * F);
        Summe += (Neu ? 0.00739L : 0.00734L) * E * S(Ms - M);
        Summe += (Neu ? -0.00514L : -0.00515L) * E * S(Ms + M);
        Summe += (Neu ? 0.00208L : 0.00209L) * E * E * S(2 * M);
        Summe += -0.00111L * S(Ms - 2 * F);
        Summe += -0.00057L * S(Ms + 2 * F);
        Summe += 0.00056L * E * S(2 * Ms + M);
        Summe += -0.00042L * S(3 * Ms);
        Summe += 0.00042L * E * S(M + 2 * F);
        Summe += 0.00038L * E * S(M - 2 * F);
        Summe += -0.00024L * E * S(2 * Ms - M);
        Summe += -0.00017L * S(Om);
        Summe += -0.00007L * S(Ms + 2 * M);
        Summe += 0.00004L * S(2 * Ms - 2 * F);
        Summe += 0.00004L * S(3 * M);
        Summe += 0.00003L * S(Ms + M - 2 * F);
        Summe += 0.00003L * S(2 * Ms + 2 * F);
        Summe += -0.00003L * S(Ms + M + 2 * F);
        Summe += 0.00003L * S(Ms - M + 2 * F);
        Summe += -0.00002L * S(Ms - M - 2 * F);
        Summe += -0.00002L * S(3 * Ms + M);
        Summe += 0.00002L * S(4 * Ms);
    } else {
        Summe += -0.62801L * S(Ms);
        Summe += 0.17172L * E * S(M);
        Summe += -0.01183L * E * S(Ms + M);
        Summe += 0.00862L * S(2 * Ms);
        Summe += 0.00804L * S(2 * F);
        Summe += 0.00454L * E * S(Ms - M);
        Summe += 0.00204L * E * E * S(2 * M);
        Summe += -0.00180L * S(Ms - 2 * F);
        Summe += -0.00070L * S(Ms + 2 * F);
        Summe += -0.00040L * S(3 * Ms);
        Summe += -0.00034L * E * S(2 * Ms - M);
        Summe += 0.00032L * E * S(M + 2 * F);
        Summe += 0.00032L * E * S(M - 2 * F);
        Summe += -0.00028L * E * E * S(Ms + 2 * M);
        Summe += 0.00027L * E * S(2 * Ms + M);
        Summe += -0.00017L * S(Om);
        Summe += -0.00005L * S(Ms - M - 2 * F);
        Summe += 0.00004L * S(2 * Ms + 2 * F);
        Summe += -0.00004L * S(Ms + M + 2 * F);
        Summe += 0.00004L * S(Ms - 2 * M);
        Summe += 0.00003L * S(Ms + M - 2 * F);
        Summe += 0.00003L * S(3 * M);
        Summe += 0.00002L * S(2 * Ms - 2 * F);
        Summe += 0.00002L * S(Ms - M + 2 * F);
        Summe += -0.00002L * S(3 * Ms + M);
        // The quarters are shifted by W, first quarter forward, last quarter back.
        const long double W = 0.00306L - 0.00038L * E * C(M) + 0.00026L * C(Ms) - 0.00002L * C(Ms - M) +
                              0.00002L * C(Ms + M) + 0.00002L * C(2 * F);
        Summe += Phase == 2 ? W : -W;
    }

    // The 14 planetary arguments, common to all phases.
    const long double A[14] = {
        299.77L + 0.107408L * k - 0.009173L * T2,
        251.88L + 0.016321L * k,
        251.83L + 26.651886L * k,
        349.42L + 36.412478L * k,
        84.66L + 18.206239L * k,
        141.74L + 53.303771L * k,
        207.14L + 2.453732L * k,
        154.84L + 7.306860L * k,
        34.52L + 27.261239L * k,
        207.19L + 0.121824L * k,
        291.34L + 1.844379L * k,
        161.72L + 24.198154L * k,
        239.56L + 25.513099L * k,
        331.55L + 3.592518L * k,
    };
    const long double Faktor[14] = {0.000325L, 0.000165L, 0.000164L, 0.000126L, 0.000110L,
                                    0.000062L, 0.000060L, 0.000056L, 0.000047L, 0.000042L,
                                    0.000040L, 0.000037L, 0.000035L, 0.000023L};
    for (int i = 0; i < 14; ++i) Summe += Faktor[i] * S(A[i]);

    return JDE + Summe;
}

}  // namespace

long double MeeusPhaseJD(long k, int Phase) { return WeltzeitJD(MeeusPhaseJDE(k, Phase)); }

long MeeusLunation(long double JD, int Phase) {
    const long double k = (JD - 2451550.09766L) / 29.530588861L - 0.25L * (Phase - 1);
    return std::lround(k);
}

namespace {

// The last interval asked for per phase kind: the moments of two successive
// phases, the later one the answer for every start after the earlier one. The
// days of a sheet fall in the same interval for weeks on end.
struct Intervall {
    long double Vorher = 0.0L;
    long double Danach = -1.0L;  // empty until the first search
    long k = 0;                  // the lunation of Danach
};
Intervall Gemerkt[4];

long double NaechstePhase(long double x, int32_t Phase) {
    Intervall& g = Gemerkt[Phase - 1];
    if (g.Vorher < x && x <= g.Danach) return g.Danach;
    // The next day of a sheet mostly needs just the next phase.
    if (g.Danach < x && g.Danach > g.Vorher) {
        const long double n = MeeusPhaseJD(g.k + 1, Phase);
        if (x <= n) {
            g = {g.Danach, n, g.k + 1};
            return n;
        }
    }
    // The estimate may miss by a lunation either way; step to the first phase at or after x.
    long k = MeeusLunation(x, Phase);
    long double m = MeeusPhaseJD(k, Phase);
    while (m >= x) m = MeeusPhaseJD(--k, Phase);
    long double n = MeeusPhaseJD(k + 1, Phase);
    while (n < x) {
        m = n;
        n = MeeusPhaseJD(++k + 1, Phase);
    }
    g = {m, n, k + 1};
    return n;
}

}  // namespace

void MondphaseGenau(const DatumTyp& Datum, const ZeitTyp& Zeit, int32_t Zeitzone, int32_t Phase,
                    DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit) {
    if (Phase < 1 || Phase > 4) {
        MondphaseSuchen(Datum, Zeit, Zeitzone, Phase, PhaseDatum, PhaseZeit);
        return;
    }
    MondphaseMit(NaechstePhase, Datum, Zeit, Zeitzone, Phase, PhaseDatum, PhaseZeit);
}

void Mondphase(const DatumTyp& Datum, const ZeitTyp& Zeit, int32_t Zeitzone, int32_t Phase, bool Genau,
               DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit) {
    if (Genau || Datum.Jahr < ErstesWanderjahr || Datum.Jahr > LetztesWanderjahr)
        MondphaseGenau(Datum, Zeit, Zeitzone, Phase, PhaseDatum, PhaseZeit);
    else
        MondphaseSuchen(Datum, Zeit, Zeitzone, Phase, PhaseDatum, PhaseZeit);
}
