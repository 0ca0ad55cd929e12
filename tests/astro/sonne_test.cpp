// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "astro/Sonnauf.h"
#include "astro/Sonnauf2.h"
#include "calendar/L_CALEND.h"
#include "platform/checked.h"

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

std::string HhMm(const ZeitTyp& z) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "%02d:%02d:%02d", z.Stunde, z.Minute, z.Sekunde);
    return Text;
}

// T and declination exactly as the sun computation gets them for a date.
long double Deklination(const DatumTyp& Datum, long double& E) {
    const long double T = (JulianischesDatum(Datum, Uhr(12)) - 2451545.0L) / 36525.0L;
    long double Lambda = 0.0L;
    long double Delta = 0.0L;
    E = Zeitgleichung(T, Lambda, Delta);
    return Delta;
}

// A Hoehe near Start whose sine, taken as the sun computation takes it, is exactly Ziel.
long double HoeheMitSinus(long double Start, long double Ziel) {
    for (long double Richtung : {std::numeric_limits<long double>::infinity(),
                                 -std::numeric_limits<long double>::infinity()}) {
        long double h = Start;
        for (int i = 0; i < 200000; ++i, h = std::nextafter(h, Richtung))
            if (std::sin(h * Pi / 180.0L) == Ziel) return h;
    }
    ADD_FAILURE() << "no altitude with that sine found";
    return Start;
}

const long double Nbg_Breite = 49.45L, Nbg_Laenge = 11.07L;

}  // namespace

TEST(Winkel, NormalisedIntoOneTurn) {
    struct Case {
        long double x, Erwartet;
    };
    const Case cases[] = {
        {0.0L, 0.0L}, {1.0L, 1.0L}, {2 * Pi + 1.0L, 1.0L}, {-1.0L, 2 * Pi - 1.0L},
        {-4 * Pi - 0.5L, 2 * Pi - 0.5L}, {1000.0L, 1000.0L - 159 * 2 * Pi},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(static_cast<double>(WinkelNormieren(c.x)), static_cast<double>(c.Erwartet), 1e-12) << c.x;
        EXPECT_GE(WinkelNormieren(c.x), 0.0L);
        EXPECT_LT(WinkelNormieren(c.x), 2 * Pi);
    }
    // More turns than 32 bits count are a range error.
    EXPECT_THROW(WinkelNormieren(1e12L), ERangeError);
}

TEST(Winkel, ObliquityOfTheEcliptic) {
    // 23 deg 26' 21.4" in 2000, shrinking by about 47" a century.
    EXPECT_NEAR(static_cast<double>(Ekliptikschiefe(0.0L)), 23.43929, 1e-5);
    EXPECT_NEAR(static_cast<double>(Ekliptikschiefe(1.0L)), 23.42629, 1e-5);
    EXPECT_NEAR(static_cast<double>(Ekliptikschiefe(-1.0L)), 23.45229, 1e-5);
}

TEST(Sonne, DocumentedTimes) {
    struct Case {
        DatumTyp Datum;
        long double Zeitzone, Laenge, Breite, Hoehe;
        int32_t Richtung;
        bool Kreuzt;
        const char* Erwartet;
    };
    const long double Normal = -50.0L / 60.0L;
    const Case cases[] = {
        // Nürnberg; 21 June is a summer-time day.
        {{21, 6, 2024}, 1, Nbg_Laenge, Nbg_Breite, Normal, -1, true, "05:08:00"},
        {{21, 6, 2024}, 1, Nbg_Laenge, Nbg_Breite, Normal, +1, true, "21:25:00"},
        {{21, 12, 2024}, 1, Nbg_Laenge, Nbg_Breite, Normal, -1, true, "08:08:00"},
        {{21, 12, 2024}, 1, Nbg_Laenge, Nbg_Breite, Normal, +1, true, "16:18:00"},
        {{1, 3, 2024}, 1, Nbg_Laenge, Nbg_Breite, Normal, +1, true, "17:58:00"},
        {{1, 3, 2024}, 1, Nbg_Laenge, Nbg_Breite, 0.0L, -1, true, "07:01:00"},
        {{1, 3, 2024}, 1, Nbg_Laenge, Nbg_Breite, -70.0L / 60.0L, -1, true, "06:54:00"},
        // Polar night and polar day: the transit, in summer time in June.
        {{21, 12, 2024}, 1, 19.26L, 69.0L, Normal, -1, false, "11:40:00"},
        {{21, 12, 2024}, 1, 19.26L, 69.0L, Normal, +1, false, "11:40:00"},
        {{21, 6, 2024}, 1, 19.26L, 69.0L, Normal, -1, false, "12:44:00"},
        {{21, 6, 2024}, 1, 19.26L, 69.0L, Normal, +1, false, "12:44:00"},
        // The equator.
        {{1, 1, 2000}, 0, 0.0L, 0.0L, 0.0L, -1, true, "06:02:00"},
        {{1, 1, 2000}, 0, 0.0L, 0.0L, 0.0L, +1, true, "18:02:00"},
    };
    for (const auto& c : cases) {
        ZeitTyp Zeit = Uhr(9, 9, 9);
        const bool Kreuzt = c.Richtung < 0
                                ? Sonnenaufgang(Zeit, c.Datum, c.Zeitzone, c.Laenge, c.Breite, c.Hoehe)
                                : Sonnenuntergang(Zeit, c.Datum, c.Zeitzone, c.Laenge, c.Breite, c.Hoehe);
        EXPECT_EQ(Kreuzt, c.Kreuzt) << c.Erwartet;
        EXPECT_EQ(HhMm(Zeit), c.Erwartet) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << " "
                                          << c.Richtung;
        ZeitTyp Gleich{};
        EXPECT_EQ(SonnenEreignis(Gleich, c.Datum, c.Zeitzone, c.Richtung, c.Laenge, c.Breite, c.Hoehe),
                  Kreuzt);
        EXPECT_EQ(HhMm(Gleich), HhMm(Zeit));
    }
    SonnenProtokollFreigeben();
}

TEST(Sonne, HourAngleCosineOfExactlyOneCountsAsNoCrossing) {
    // At the equator c is sin(h0) / cos(delta); pick altitudes where that is exactly +1 or -1.
    const DatumTyp Datum{20, 3, 2024};
    long double E = 0.0L;
    const long double Delta = Deklination(Datum, E);
    const long double Grenze = (Pi / 2 - std::fabs(Delta)) * 180.0L / Pi;
    for (long double Vorzeichen : {1.0L, -1.0L}) {
        const long double h = HoeheMitSinus(Vorzeichen * Grenze, Vorzeichen * std::cos(Delta));
        ZeitTyp Zeit{};
        ZeitTyp Transit{};
        EXPECT_FALSE(Sonnenaufgang(Zeit, Datum, 0, 0.0L, 0.0L, h)) << Vorzeichen;
        EXPECT_FALSE(Sonnenuntergang(Transit, Datum, 0, 0.0L, 0.0L, h)) << Vorzeichen;
        EXPECT_EQ(HhMm(Zeit), HhMm(Transit));
        // Just inside the boundary the sun crosses the altitude.
        EXPECT_TRUE(Sonnenaufgang(Zeit, Datum, 0, 0.0L, 0.0L, h - Vorzeichen * 1e-6L)) << Vorzeichen;
    }
    SonnenProtokollFreigeben();
}

TEST(Sonne, LastHalfMinuteBeforeMidnightIsTheDaysMidnight) {
    // Polar night: the time is the transit, 12 - E - Laenge/15 plus the zone.
    const DatumTyp Datum{21, 12, 2024};
    long double E = 0.0L;
    Deklination(Datum, E);
    const long double Transit = 12.0L - E - 19.26L / 15.0L;
    struct Case {
        long double Uhrzeit;
        const char* Erwartet;
    };
    const Case cases[] = {
        {23.0L + 59.6L / 60.0L, "00:00:00"},
        {23.0L + 59.99L / 60.0L, "00:00:00"},
        {23.0L + 59.4L / 60.0L, "23:59:00"},
        {0.2L / 60.0L, "00:00:00"},
    };
    for (const auto& c : cases) {
        ZeitTyp Zeit{};
        EXPECT_FALSE(Sonnenuntergang(Zeit, Datum, c.Uhrzeit - Transit, 19.26L, 69.0L, -50.0L / 60.0L));
        EXPECT_EQ(HhMm(Zeit), c.Erwartet) << static_cast<double>(c.Uhrzeit);
    }
    SonnenProtokollFreigeben();
}

TEST(Sonne, PlacesFarOutsideTheRangesRaiseRangeError) {
    struct Case {
        long double Laenge;
        int32_t Richtung;
    };
    const Case cases[] = {
        {500.0L, -1},
        {-500.0L, +1},
        {1e9L, -1},
        {std::numeric_limits<long double>::quiet_NaN(), +1},
    };
    for (const auto& c : cases) {
        ZeitTyp Zeit{};
        EXPECT_THROW(SonnenEreignis(Zeit, DatumTyp{21, 6, 2024}, 1, c.Richtung, c.Laenge, Nbg_Breite,
                                    -50.0L / 60.0L),
                     ERangeError)
            << static_cast<double>(c.Laenge);
    }
    // The edges of the settings' ranges stay valid.
    for (long double Laenge : {-180.0L, 180.0L})
        for (long double Zone : {-11.0L, 12.0L})
            for (int32_t Richtung : {-1, 1}) {
                ZeitTyp Zeit{};
                EXPECT_NO_THROW(SonnenEreignis(Zeit, DatumTyp{21, 6, 2024}, Zone, Richtung, Laenge, 0.0L, 0.0L));
                EXPECT_LE(Zeit.Stunde * 60 + Zeit.Minute, 24 * 60);
            }
    SonnenProtokollFreigeben();
}

TEST(Sonne, SunsetBeyondTheDateLineComesOutAsATimeOfDay) {
    // Uelen (66.16 N, 169.8 W) keeps zone +12, a day ahead of its longitude: around
    // midsummer its sunset falls just after midnight.
    struct Case {
        DatumTyp Datum;
        int32_t Richtung;
        bool Kreuzt;
        const char* Erwartet;
    };
    const Case cases[] = {
        {{9, 6, 2024}, +1, true, "00:09:00"},
        {{2, 7, 2024}, +1, true, "00:09:00"},
        {{3, 7, 2024}, +1, true, "23:59:00"},
        {{2, 7, 2024}, -1, true, "00:35:00"},
        {{1, 7, 2024}, +1, false, "12:22:00"},
    };
    for (const auto& c : cases) {
        ZeitTyp Zeit{};
        EXPECT_EQ(SonnenEreignis(Zeit, c.Datum, 12, c.Richtung, -169.8L, 66.16L, -50.0L / 60.0L), c.Kreuzt);
        EXPECT_EQ(HhMm(Zeit), c.Erwartet) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << " " << c.Richtung;
    }
    SonnenProtokollFreigeben();
}

TEST(Sonne, EveryPlaceZoneAndDayOfTheRangesGivesATimeOfDay) {
    // Zone and longitude only shift the time, so their ends and a few steps between
    // suffice; latitudes are denser near the polar circles, where the day arc is longest.
    const long double Breiten[] = {-90, -66.5, -60, -45, 0, 45, 60, 65, 66.16L, 66.5, 70, 90};
    const long double Laengen[] = {-180, -169.8L, -90, 0, 90, 180};
    const long double Hoehen[] = {0.0L, -50.0L / 60.0L, -70.0L / 60.0L};
    std::vector<DatumTyp> Tage;
    for (uint8_t Monat = 1; Monat <= 12; ++Monat)
        for (uint8_t Tag = 1; Tag <= TageImMonat(DatumTyp{1, Monat, 2024}); ++Tag) Tage.push_back({Tag, Monat, 2024});
    ASSERT_EQ(Tage.size(), 366u);
    int64_t Gerechnet = 0;
    for (long double Breite : Breiten) {
        for (long double Laenge : Laengen)
            for (int32_t Zone : {-11, 0, 12})
                for (long double Hoehe : Hoehen)
                    for (const DatumTyp& Datum : Tage)
                        for (int32_t Richtung : {-1, +1}) {
                            ZeitTyp Zeit{};
                            ASSERT_NO_THROW(SonnenEreignis(Zeit, Datum, Zone, Richtung, Laenge, Breite, Hoehe))
                                << static_cast<double>(Breite) << " " << static_cast<double>(Laenge) << " "
                                << Zone << " " << int(Datum.Tag) << "." << int(Datum.Monat) << " " << Richtung;
                            ASSERT_LE(Zeit.Stunde * 60 + Zeit.Minute, 24 * 60);
                            ASSERT_EQ(Zeit.Sekunde, 0);
                            ++Gerechnet;
                        }
        SonnenProtokollStart();  // keeps the trace small
    }
    EXPECT_EQ(Gerechnet, 12 * 6 * 3 * 3 * 366 * 2);
    SonnenProtokollFreigeben();
}

TEST(SonnenProtokoll, OnlySunsetsAddNodesNewestFirst) {
    SonnenProtokollStart();
    ZeitTyp Zeit{};
    Sonnenaufgang(Zeit, DatumTyp{1, 3, 2024}, 1, Nbg_Laenge, Nbg_Breite, 0.0L);
    EXPECT_EQ(SonnenProtokollKopf(), nullptr);

    Sonnenuntergang(Zeit, DatumTyp{1, 3, 2024}, 1, Nbg_Laenge, Nbg_Breite, 0.0L);
    Sonnenaufgang(Zeit, DatumTyp{2, 3, 2024}, 1, Nbg_Laenge, Nbg_Breite, 0.0L);
    SonnenEreignis(Zeit, DatumTyp{1, 1, 2000}, 0, 1, 0.0L, 0.0L, 0.0L);

    const SonnenProtokoll* Neu = SonnenProtokollKopf();
    ASSERT_NE(Neu, nullptr);
    EXPECT_EQ(Neu->Datum.Jahr, 2000);
    EXPECT_EQ(Neu->T, 0.0L);  // noon of 1 January 2000
    long double E = 0.0L;
    EXPECT_EQ(Neu->Delta, Deklination(DatumTyp{1, 1, 2000}, E));
    const SonnenProtokoll* Alt = Neu->Naechster.get();
    ASSERT_NE(Alt, nullptr);
    EXPECT_EQ(Alt->Datum.Tag, 1);
    EXPECT_EQ(Alt->Datum.Monat, 3);
    EXPECT_NEAR(static_cast<double>(Alt->T), (2460371.0 - 2451545.0) / 36525.0, 1e-12);
    EXPECT_GT(Alt->Lambda, 5.8L);  // late in Aquarius, just before the equinox
    EXPECT_LT(Alt->Delta, 0.0L);
    EXPECT_EQ(Alt->Naechster, nullptr);

    SonnenProtokollFreigeben();
    EXPECT_EQ(SonnenProtokollKopf(), nullptr);
}

TEST(SonnenProtokoll, LongListIsFreedWithoutRecursion) {
    SonnenProtokollStart();
    ZeitTyp Zeit{};
    const int Knoten = 100000;
    for (int i = 0; i < Knoten; ++i) Sonnenuntergang(Zeit, DatumTyp{1, 1, 2024}, 1, Nbg_Laenge, Nbg_Breite, 0.0L);
    int Gezaehlt = 0;
    for (const SonnenProtokoll* p = SonnenProtokollKopf(); p; p = p->Naechster.get()) ++Gezaehlt;
    EXPECT_EQ(Gezaehlt, Knoten);
    SonnenProtokollFreigeben();
    EXPECT_EQ(SonnenProtokollKopf(), nullptr);
    // A list left behind is freed at the end of the run as well (the sanitizer build checks for leaks).
    Sonnenuntergang(Zeit, DatumTyp{1, 1, 2024}, 1, Nbg_Laenge, Nbg_Breite, 0.0L);
}
