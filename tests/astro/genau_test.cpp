// SPDX-License-Identifier: GPL-3.0-or-later
// The exact mode against published moments, an independent source: the
// equinoxes and solstices of every year 1900-2100 and the moon's main phases of
// every tenth year, in universal time to the minute, as published by the U.S.
// Naval Observatory, Astronomical Applications Department (tests/astro/daten).
// The largest differences are printed for the README.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "astro/MondGenau.h"
#include "calendar/L_CALEND.h"
#include "referenzdaten.h"

namespace {

struct Veroeffentlicht {
    int32_t Art;     // season 0..3, or moon phase 1..4
    long double JD;  // universal time, to the minute
};

long double MinuteJD(int Jahr, int Monat, int Tag, int Stunde, int Minute) {
    return JulianischesDatum(DatumTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat),
                                      static_cast<uint16_t>(Jahr)},
                             Uhr(static_cast<uint8_t>(Stunde), static_cast<uint8_t>(Minute)));
}

std::vector<Veroeffentlicht> Jahreszeiten() {
    std::vector<Veroeffentlicht> v;
    for (const std::string& z : DatenZeilen("jahreszeiten_usno.txt")) {
        int Jahr = 0, m[4], t[4], h[4], mi[4];
        if (std::sscanf(z.c_str(), "%d %d-%dT%d:%d %d-%dT%d:%d %d-%dT%d:%d %d-%dT%d:%d", &Jahr, &m[0], &t[0], &h[0],
                        &mi[0], &m[1], &t[1], &h[1], &mi[1], &m[2], &t[2], &h[2], &mi[2], &m[3], &t[3], &h[3],
                        &mi[3]) != 17)
            ADD_FAILURE() << z;
        for (int s = 0; s < 4; ++s) v.push_back({s, MinuteJD(Jahr, m[s], t[s], h[s], mi[s])});
    }
    return v;
}

std::vector<Veroeffentlicht> Mondphasen() {
    std::vector<Veroeffentlicht> v;
    for (const std::string& z : DatenZeilen("mondphasen_usno.txt")) {
        int q = 0, j = 0, m = 0, t = 0, h = 0, mi = 0;
        if (std::sscanf(z.c_str(), "%d %d-%d-%dT%d:%d", &q, &j, &m, &t, &h, &mi) != 6) ADD_FAILURE() << z;
        v.push_back({q + 1, MinuteJD(j, m, t, h, mi)});
    }
    return v;
}

int JahrVon(long double JD) {
    DatumTyp d{};
    ZeitTyp z{};
    DatumAusJulianisch(JD, d, z);
    return d.Jahr;
}

// Zone +1 with the program's summer time, as the sheet of Nürnberg shows it.
DatumTyp OrtsTag(long double JD) {
    DatumTyp d{};
    ZeitTyp z{};
    DatumAusJulianisch(JD + 1.0L / 24.0L, d, z);
    if (IstSommerzeit(d, z)) DatumAusJulianisch(JD + 2.0L / 24.0L, d, z);
    return d;
}

// Seconds from the published moment to the nearest local midnight.
long double AbstandZuMitternacht(long double JD) {
    DatumTyp d{};
    ZeitTyp z{};
    DatumAusJulianisch(JD + 1.0L / 24.0L, d, z);
    const long double Stunden = IstSommerzeit(d, z) ? 2.0L : 1.0L;
    const long double x = (JD + 0.5L + Stunden / 24.0L) * 86400.0L;
    const long double r = std::fmod(x, 86400.0L);
    return std::min(r, 86400.0L - r);
}

struct Ergebnis {
    long double Bis2025 = 0.0L;  // largest difference in seconds where Delta T is measured
    long double Ab2026 = 0.0L;   // and where it is predicted
    int AndererTag = 0;
};

// Each published moment is rounded to the minute: a moment within 60 s of the
// true one lies within 90 s of the published one. From 2026 on universal time
// rests on predictions of Delta T, which differ between the Delta T model here
// (203 s in 2100) and the publisher's by up to 1.5 minutes more.
constexpr long double GrenzeBis2025 = 90.0L;
constexpr long double GrenzeAb2026 = 180.0L;

// A day may differ only where the published moment lies within the bound of midnight.
template <typename Rechnung>
Ergebnis Vergleichen(const std::vector<Veroeffentlicht>& Liste, Rechnung Berechnet) {
    Ergebnis e;
    for (const Veroeffentlicht& v : Liste) {
        const long double Wert = Berechnet(v);
        const long double Abweichung = std::fabs(Wert - v.JD) * 86400.0L;
        const bool Gemessen = JahrVon(v.JD) <= 2025;
        long double& Groesste = Gemessen ? e.Bis2025 : e.Ab2026;
        Groesste = std::max(Groesste, Abweichung);
        if (OrtsTag(Wert) != OrtsTag(v.JD) &&
            AbstandZuMitternacht(v.JD) > (Gemessen ? GrenzeBis2025 : GrenzeAb2026)) {
            ++e.AndererTag;
            ADD_FAILURE() << "another day: published JD " << static_cast<double>(v.JD) << " kind " << v.Art;
        }
    }
    return e;
}

}  // namespace

TEST(Genau, SeasonStartsWithinTheMinuteOfThePublishedOnes1900To2100) {
    const auto Liste = Jahreszeiten();
    ASSERT_EQ(Liste.size(), 804u);
    const Ergebnis e = Vergleichen(Liste, [](const Veroeffentlicht& v) {
        return JahreszeitGenauJD(JahrVon(v.JD), v.Art);
    });
    std::printf("seasons, exact: largest difference %.0f s (1900-2025), %.0f s (2026-2100)\n",
                static_cast<double>(e.Bis2025), static_cast<double>(e.Ab2026));
    EXPECT_LE(e.Bis2025, GrenzeBis2025);
    EXPECT_LE(e.Ab2026, GrenzeAb2026);
    EXPECT_EQ(e.AndererTag, 0);
}

TEST(Genau, MoonPhasesWithinTheMinuteOfThePublishedOnes1900To2100) {
    const auto Liste = Mondphasen();
    ASSERT_GT(Liste.size(), 1000u);
    const Ergebnis e = Vergleichen(Liste, [](const Veroeffentlicht& v) {
        DatumTyp d{};
        ZeitTyp z{};
        DatumAusJulianisch(v.JD - 2.0L, d, z);
        DatumTyp pd{};
        ZeitTyp pz{};
        MondphaseGenau(d, z, 0, v.Art, pd, pz);
        const bool Sommer = IstSommerzeit(d, z);
        return JulianischesDatum(pd, pz) - (Sommer ? 1.0L : 0.0L) / 24.0L;
    });
    std::printf("moon, exact: largest difference %.0f s (1900-2025), %.0f s (2026-2100)\n",
                static_cast<double>(e.Bis2025), static_cast<double>(e.Ab2026));
    EXPECT_LE(e.Bis2025, GrenzeBis2025);
    EXPECT_LE(e.Ab2026, GrenzeAb2026);
    EXPECT_EQ(e.AndererTag, 0);
}
