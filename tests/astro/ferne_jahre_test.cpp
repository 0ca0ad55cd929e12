// SPDX-License-Identifier: GPL-3.0-or-later
// The exact mode and the sun far from 2000, against astronomy-engine, a modern
// theory independent of Meeus (tests/astro/daten/*_astronomy_engine.txt, made by
// tools/astronomy_engine): season starts and moon phases in dynamical time, so
// that Delta T plays no part, and sunrise and sunset for Nürnberg in universal
// time. The largest differences per era are printed for the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "astro/MondGenau.h"
#include "astro/Sonnauf2.h"
#include "calendar/L_CALEND.h"
#include "referenzdaten.h"

namespace {

// Universal time back to dynamical time, with Delta T of the moment's year.
long double DynamischJD(long double JD) { return JD + DeltaTSekunden(DezimaljahrJD(JD)) / 86400.0L; }

int JahrVonJD(long double JD) { return static_cast<int>(std::floor(DezimaljahrJD(JD))); }

// Largest difference in minutes per era of 500 years, keeping its sign.
struct Epochen {
    std::map<int, long double> Groesste;
    void Eintragen(int Jahr, long double Minuten) {
        long double& g = Groesste[Jahr / 500 * 500];
        if (std::fabs(Minuten) > std::fabs(g)) g = Minuten;
    }
    void Drucken(const char* Was) const {
        for (const auto& [Von, g] : Groesste)
            std::printf("%s %d-%d: largest difference %+.1f min\n", Was, std::max(Von, 1), Von + 499,
                        static_cast<double>(g));
    }
};

}  // namespace

TEST(FerneJahre, SeasonStartsWithinTenMinutesTo5000AndTwoHoursTo9999) {
    const auto Zeilen = DatenZeilen("jahreszeiten_astronomy_engine.txt");
    ASSERT_EQ(Zeilen.size(), 4036u);
    Epochen e;
    for (const std::string& z : Zeilen) {
        int Jahr = 0, Art = 0;
        long double Referenz = 0.0L;
        std::istringstream(z) >> Jahr >> Art >> Referenz;
        const long double Minuten = (DynamischJD(JahreszeitGenauJD(Jahr, Art)) - Referenz) * 1440.0L;
        e.Eintragen(Jahr, Minuten);
        EXPECT_LE(std::fabs(Minuten), Jahr <= 5000 ? 10.0L : 130.0L) << Jahr << " " << Art;
    }
    e.Drucken("seasons, exact:");
}

TEST(FerneJahre, MoonPhasesAsMeasuredByEra) {
    const auto Zeilen = DatenZeilen("mondphasen_astronomy_engine.txt");
    ASSERT_GT(Zeilen.size(), 2500u);
    // The largest difference found per era, in minutes (Meeus' secular terms part from the modern ones).
    const std::map<int, long double> Grenze = {
        {0, 23}, {500, 14}, {1000, 6}, {1500, 1.5L}, {2000, 1.5L}, {2500, 5}, {3000, 11}, {3500, 20},
        {4000, 31}, {4500, 46}, {5000, 64}, {5500, 84}, {6000, 107}, {6500, 134}, {7000, 164},
        {7500, 197}, {8000, 234}, {8500, 273}, {9000, 316}, {9500, 362},
    };
    Epochen e;
    for (const std::string& z : Zeilen) {
        int Phase = 0;
        long double Referenz = 0.0L;
        std::istringstream(z) >> Phase >> Referenz;
        const long double UT = Referenz - DeltaTSekunden(DezimaljahrJD(Referenz)) / 86400.0L;
        const long double Minuten = (DynamischJD(MeeusPhaseJD(MeeusLunation(UT, Phase), Phase)) - Referenz) * 1440.0L;
        const int Jahr = JahrVonJD(Referenz);
        e.Eintragen(Jahr, Minuten);
        EXPECT_LE(std::fabs(Minuten), Grenze.at(Jahr / 500 * 500)) << Jahr << " " << Phase;
    }
    e.Drucken("moon, exact:");
}

TEST(FerneJahre, SunTimesForNuernbergAsMeasuredByEra) {
    const auto Zeilen = DatenZeilen("sonnenaufgaenge_astronomy_engine.txt");
    ASSERT_GT(Zeilen.size(), 900u);
    Epochen e;
    long double BisDreitausend = 0.0L;
    long double Groesste = 0.0L;
    for (const std::string& z : Zeilen) {
        int Richtung = 0;
        long double Tag = 0.0L, Referenz = 0.0L;
        std::istringstream(z) >> Richtung >> Tag >> Referenz;
        DatumTyp Datum{};
        ZeitTyp Mitternacht{};
        DatumAusJulianisch(Tag + 0.5L, Datum, Mitternacht);
        ZeitTyp Zeit{};
        ASSERT_TRUE(SonnenEreignis(Zeit, Datum, 0, Richtung, 11.07L, 49.45L, -50.0L / 60.0L));
        const int Sommer = IstSommerzeit(Datum, Uhr(12)) ? 60 : 0;
        const long double Minuten = Zeit.Stunde * 60 + Zeit.Minute - Sommer - (Referenz - Tag) * 1440.0L;
        e.Eintragen(JahrVonJD(Tag), Minuten);
        if (JahrVonJD(Tag) <= 3000) BisDreitausend = std::max(BisDreitausend, std::fabs(Minuten));
        Groesste = std::max(Groesste, std::fabs(Minuten));
    }
    SonnenProtokollFreigeben();
    e.Drucken("sun, Nürnberg:");
    // The method takes the sun at noon of the civil day, without Delta T: far out
    // the sun stands where it would a Delta T later.
    EXPECT_LT(BisDreitausend, 3.0L);
    EXPECT_LT(Groesste, 30.0L);
}
