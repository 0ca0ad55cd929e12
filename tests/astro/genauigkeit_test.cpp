// SPDX-License-Identifier: GPL-3.0-or-later
// How close the program's sun and moon times come to precise computations
// (tools/SonneGenau, tools/MeeusMondphasen). The figures are printed for the
// README; the assertions hold the tolerances found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/MondGenau.h"
#include "SonneGenau.h"
#include "astro/L_AstroMoon.h"
#include "astro/Sonnauf2.h"
#include "calendar/L_CALEND.h"

namespace {

// The moment in universal time that the search reports, from a start in UTC
// (summer time still adds its hour, to start and result alike).
long double GefundenUT(long double StartJD, int32_t Phase) {
    DatumTyp d{};
    ZeitTyp z{};
    DatumAusJulianisch(StartJD, d, z);
    const int32_t Zone = IstSommerzeit(d, z) ? 1 : 0;
    DatumTyp pd{};
    ZeitTyp pz{};
    MondphaseSuchen(d, z, 0, Phase, pd, pz);
    return JulianischesDatum(pd, pz) - Zone / 24.0L;
}

// Largest difference in seconds between search and Meeus, for the phases between two Julian Days.
long double GroessteMondabweichung(long double Von, long double Bis) {
    long double Groesste = 0.0L;
    for (int32_t Phase = 1; Phase <= 4; ++Phase)
        for (long k = MeeusLunation(Von, Phase); k <= MeeusLunation(Bis, Phase); ++k) {
            const long double Wahr = MeeusPhaseJD(k, Phase);
            if (Wahr < Von || Wahr >= Bis) continue;
            Groesste = std::max(Groesste, std::fabs(GefundenUT(Wahr - 2.0L, Phase) - Wahr) * 86400.0L);
        }
    return Groesste;
}

long double JD(int Tag, int Monat, int Jahr) {
    return JulianischesDatum(DatumTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat),
                                      static_cast<uint16_t>(Jahr)},
                             Uhr(0));
}

}  // namespace

TEST(Genauigkeit, SunTimesForNuernberg2024WithinTwoAndAQuarterMinutes) {
    const long double Laenge = 11.07L, Breite = 49.45L, Hoehe = -50.0L / 60.0L;
    long double Groesste = 0.0L;
    long double Summe = 0.0L;
    int Anzahl = 0;
    for (long double Tag = JD(1, 1, 2024); Tag < JD(1, 1, 2025); Tag += 1.0L) {
        DatumTyp Datum{};
        ZeitTyp Mitternacht{};
        DatumAusJulianisch(Tag + 0.5L, Datum, Mitternacht);
        const int Zone = IstSommerzeit(Datum, Uhr(12)) ? 2 : 1;
        for (int Richtung : {-1, 1}) {
            ZeitTyp Zeit{};
            ASSERT_TRUE(SonnenEreignis(Zeit, Datum, 1, Richtung, Laenge, Breite, Hoehe));
            long double Moment = 0.0L;
            ASSERT_TRUE(SonneGenauEreignis(Tag + (12.0L - Laenge / 15.0L + Richtung * 6.0L) / 24.0L, Richtung,
                                           Laenge, Breite, Hoehe, Moment));
            const long double Genau = (Moment - Tag) * 1440.0L + Zone * 60.0L;
            const long double Abweichung = Zeit.Stunde * 60 + Zeit.Minute - Genau;
            Groesste = std::max(Groesste, std::fabs(Abweichung));
            Summe += Abweichung;
            ++Anzahl;
        }
    }
    SonnenProtokollFreigeben();
    // The method's equation of time runs about a minute ahead of the true one, so
    // its times come out early on average; rounding to the minute adds half a minute.
    std::printf("sun, Nürnberg 2024: largest difference %.2f min, mean %.2f min\n",
                static_cast<double>(Groesste), static_cast<double>(Summe / Anzahl));
    EXPECT_LT(Groesste, 2.25L);
}

TEST(Genauigkeit, ForwardWalkWithinAMinuteFrom2010To2045) {
    const long double Groesste = GroessteMondabweichung(JD(1, 3, 2010), JD(1, 1, 2046));
    std::printf("moon, forward walk March 2010 to 2045: largest difference %.0f s\n", static_cast<double>(Groesste));
    EXPECT_LT(Groesste, 60.0L);
}

TEST(Genauigkeit, BackwardWalkDriftsByDecade) {
    // Averaged lengths before 2010: a known limit, printed per decade.
    // Minutes; the README lists the same figures.
    const long double Grenze[11] = {1980, 1460, 1410, 1415, 895, 890, 765, 755, 350, 350, 210};
    for (int Dekade = 0; Dekade < 11; ++Dekade) {
        const int Jahr = 1900 + 10 * Dekade;
        const long double Groesste = GroessteMondabweichung(JD(1, 1, Jahr), JD(1, 1, Jahr + 10));
        std::printf("moon, backward walk %d-%d: largest difference %.1f min\n", Jahr, Jahr + 9,
                    static_cast<double>(Groesste / 60.0L));
        EXPECT_LT(Groesste / 60.0L, Grenze[Dekade]) << Jahr;
    }
}
