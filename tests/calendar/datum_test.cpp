// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "calendar/L_CALEND.h"
#include "platform/System.h"
#include "support/KalenderAusgabe.h"
#include "support/TagVonHand.h"
#include "platform/checked.h"

namespace {

}  // namespace

TEST(Datum, RecordsHaveTheStoredLayout) {
    EXPECT_EQ(sizeof(DatumTyp), 4u);
    EXPECT_EQ(sizeof(ZeitTyp), 3u);
}

TEST(Datum, LeapYearsFollowJulianRuleUpTo1582) {
    struct Case { int32_t Jahr; bool Schalt; };
    const Case cases[] = {
        {1500, true}, {1300, true}, {1582, false}, {1580, true}, {1583, false}, {1584, true},
        {1600, true}, {1700, false}, {1800, false}, {1900, false}, {2000, true}, {2023, false},
        {2024, true}, {4, true}, {0, true}, {-4, true}, {-1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IstSchaltjahr(c.Jahr), c.Schalt) << c.Jahr;
}

TEST(Datum, LeapDayCounts) {
    struct Case { int32_t Jahr; int32_t Gregorianisch; int32_t Julianisch; };
    const Case cases[] = {
        {1, 0, -2}, {5, 1, -1}, {101, 24, 23}, {401, 97, 98}, {1582, 383, 393}, {2024, 490, 503},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SchalttageGregorianisch(c.Jahr), c.Gregorianisch) << c.Jahr;
        EXPECT_EQ(SchalttageJulianisch(c.Jahr), c.Julianisch) << c.Jahr;
    }
    EXPECT_THROW(SchalttageGregorianisch(std::numeric_limits<int32_t>::min()), EIntOverflow);
}

TEST(Datum, MonthLengths) {
    struct Case { uint8_t Monat; uint16_t Jahr; int32_t Tage; };
    const Case cases[] = {
        {1, 2023, 31}, {2, 1500, 29}, {2, 1700, 28}, {2, 2000, 29}, {2, 2023, 28}, {4, 2024, 30},
        {6, 2024, 30}, {9, 2024, 30}, {10, 1582, 31}, {11, 2024, 30}, {12, 2024, 31},
        {13, 2024, 31}, {0, 2024, 31}, {255, 2024, 31},
    };
    for (const auto& c : cases) EXPECT_EQ(TageImMonat({1, c.Monat, c.Jahr}), c.Tage) << int(c.Monat);
}

TEST(Datum, ValidDatesAreTheDaysTheirMonthHas) {
    struct Case { DatumTyp Datum; bool Gueltig; };
    const Case cases[] = {
        {{1, 1, 2024}, true},   {{31, 12, 2024}, true}, {{29, 2, 2024}, true},  {{29, 2, 2023}, false},
        {{29, 2, 1500}, true},  {{31, 4, 2024}, false}, {{30, 4, 2024}, true},  {{0, 5, 2024}, false},
        {{32, 5, 2024}, false}, {{1, 0, 2024}, false},  {{1, 13, 2024}, false}, {{255, 255, 0}, false},
        {{5, 10, 1582}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(DatumGueltig(c.Datum), c.Gueltig) << Zeigen(c.Datum);
}

TEST(Datum, DayOfYearKeepsTheTenMissingDaysOf1582) {
    struct Case { DatumTyp Datum; int32_t Tag; };
    const Case cases[] = {
        {{1, 1, 2024}, 1}, {{31, 12, 2024}, 366}, {{31, 12, 2023}, 365}, {{1, 3, 2024}, 61},
        {{1, 3, 1700}, 60}, {{4, 10, 1582}, 277}, {{15, 10, 1582}, 288}, {{1, 13, 2023}, 366},
        {{1, 14, 2023}, 397},
    };
    for (const auto& c : cases) EXPECT_EQ(TagImJahr(c.Datum), c.Tag) << Zeigen(c.Datum);
}

TEST(Datum, MonthZeroIsARangeError) {
    const DatumTyp d{1, 0, 2024};
    EXPECT_THROW(TagImJahr(d), ERangeError);
    EXPECT_THROW(Wochentag(d), ERangeError);
    EXPECT_THROW(TageZwischen(d, {1, 1, 2024}), ERangeError);
    EXPECT_THROW(TageZwischen({1, 1, 2024}, d), ERangeError);
}

TEST(Datum, Weekdays) {
    struct Case { DatumTyp Datum; int32_t Tag; };
    const Case cases[] = {
        {{1, 1, 2024}, 1}, {{25, 12, 2024}, 3}, {{4, 10, 1582}, 4}, {{15, 10, 1582}, 5},
        {{10, 10, 1582}, 7}, {{1, 1, 1}, 6}, {{1, 1, 2000}, 6}, {{29, 2, 1500}, 6},
        {{1, 1, 1583}, 6}, {{31, 12, 9999}, 5}, {{31, 12, 65535}, 2},
        // Year 0 follows the formula: its truncated leap count makes this a Friday.
        {{1, 1, 0}, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(Wochentag(c.Datum), c.Tag) << Zeigen(c.Datum);
}

TEST(Datum, DaysBetweenCountGregorianThroughout) {
    struct Case { DatumTyp Erstes, Zweites; int32_t Tage; };
    const Case cases[] = {
        {{1, 1, 2024}, {31, 12, 2024}, 365},
        {{4, 10, 1582}, {15, 10, 1582}, 11},
        {{15, 10, 1582}, {4, 10, 1582}, -11},
        {{1, 1, 2000}, {1, 1, 2000}, 0},
        {{1, 1, 2000}, {1, 1, 2001}, 366},
        {{31, 12, 2023}, {1, 1, 2024}, 1},
        // 1500 has its Julian 29 February, which the Gregorian leap count does not know.
        {{1, 1, 1500}, {1, 1, 1501}, 365},
        {{1, 1, 0}, {31, 12, 65535}, 23936530},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TageZwischen(c.Erstes, c.Zweites), c.Tage)
            << Zeigen(c.Erstes) << " -> " << Zeigen(c.Zweites);
}

TEST(Datum, TodayIsTheLocalDate) {
    for (int Versuch = 0; Versuch < 3; ++Versuch) {
        const std::time_t Vorher = std::time(nullptr);
        DatumTyp Heute{};
        HeuteDatum(Heute);
        const std::tm Lokal = SystemOrtszeit(Vorher);
        const DatumTyp Erwartet{static_cast<uint8_t>(Lokal.tm_mday),
                                static_cast<uint8_t>(Lokal.tm_mon + 1),
                                static_cast<uint16_t>(Lokal.tm_year + 1900)};
        if ((Heute == Erwartet)) return;  // otherwise midnight passed in between
    }
    FAIL() << "HeuteDatum differs from the local date";
}

TEST(Datum, JulianDates) {
    struct Case { DatumTyp Datum; ZeitTyp Zeit; long double JD; };
    const Case cases[] = {
        {{1, 1, 2000}, Uhr(12), 2451545.0L},
        {{1, 1, 2000}, Uhr(0), 2451544.5L},
        {{4, 10, 1582}, Uhr(0), 2299159.5L},
        {{15, 10, 1582}, Uhr(0), 2299160.5L},
        {{10, 10, 1582}, Uhr(0), 2299155.5L},
        {{1, 1, 1}, Uhr(0), 1721423.5L},
        {{29, 2, 1500}, Uhr(0), 2268991.5L},
        {{1, 1, 1583}, Uhr(0), 2299238.5L},
        {{31, 12, 9999}, Uhr(0), 5373483.5L},
        // Year 0 follows the formula (its shifted year -1 divides toward zero), a day
        // later than the Julian date that is read back as 1 January of year 0.
        {{1, 1, 0}, Uhr(0), 1721058.5L},
        {{1, 3, 0}, Uhr(0), 1721117.5L},
        {{1, 1, 2000}, Uhr(18), 2451545.25L},
        {{1, 1, 2000}, Uhr(6), 2451544.75L},
    };
    for (const auto& c : cases) EXPECT_EQ(JulianischesDatum(c.Datum, c.Zeit), c.JD) << Zeigen(c.Datum);
}

TEST(Datum, FromJulianDates) {
    struct Case { long double JD; DatumTyp Datum; ZeitTyp Zeit; };
    const Case cases[] = {
        {2451544.5L, {1, 1, 2000}, Uhr(0)},
        {2451545.0L, {1, 1, 2000}, Uhr(12)},
        {2299160.5L, {15, 10, 1582}, Uhr(0)},
        {2299159.5L, {4, 10, 1582}, Uhr(0)},
        {2299160.25L, {4, 10, 1582}, Uhr(18)},
        {2299155.5L, {30, 9, 1582}, Uhr(0)},
        {1721057.5L, {1, 1, 0}, Uhr(0)},
        {1721423.5L, {1, 1, 1}, Uhr(0)},
        {2451910.5L, {1, 1, 2001}, Uhr(0)},
        {2459579.5L, {31, 12, 2021}, Uhr(0)},  // D = 0 path, common year
        {2460675.5L, {31, 12, 2024}, Uhr(0)},  // D = 0 path, leap year
        {2460309.5L, {31, 12, 2023}, Uhr(0)},  // D = 365
        {2268991.5L, {29, 2, 1500}, Uhr(0)},
        {2305446.5L, {31, 12, 1599}, Uhr(0)},
        {2305812.5L, {31, 12, 1600}, Uhr(0)},
        {2451543.5L, {31, 12, 1999}, Uhr(0)},  // last day of a 400-year cycle
        {2597640.5L, {31, 12, 2399}, Uhr(0)},
        {2451909.5L, {31, 12, 2000}, Uhr(0)},
        {2451544.5L + 0.75L, {1, 1, 2000}, Uhr(18)},
    };
    for (const auto& c : cases) {
        DatumTyp d{};
        ZeitTyp z{};
        DatumAusJulianisch(c.JD, d, z);
        EXPECT_TRUE((d == c.Datum)) << static_cast<double>(c.JD) << " gives " << Zeigen(d);
        EXPECT_TRUE((z == c.Zeit)) << static_cast<double>(c.JD) << " gives " << Zeigen(z);
    }
}

// The fraction of the day is truncated at every step, so a time stored just
// below its exact value comes back a second short.
TEST(Datum, RoundTripOfTimesTruncates) {
    struct Case { DatumTyp Datum; ZeitTyp Zeit; ZeitTyp Zurueck; };
    const Case cases[] = {
        {{1, 1, 2024}, Uhr(0, 1), Uhr(0, 0, 59)},
        {{15, 6, 2000}, Uhr(18, 30), Uhr(18, 29, 59)},
        {{1, 1, 2024}, Uhr(10, 20), Uhr(10, 20)},
        {{1, 1, 2024}, Uhr(12), Uhr(12)},
        {{15, 6, 2000}, Uhr(12), Uhr(12)},
        {{4, 10, 1582}, Uhr(12), Uhr(12)},
    };
    for (const auto& c : cases) {
        DatumTyp d{};
        ZeitTyp z{};
        DatumAusJulianisch(JulianischesDatum(c.Datum, c.Zeit), d, z);
        EXPECT_TRUE((d == c.Datum)) << Zeigen(c.Datum) << " gives " << Zeigen(d);
        EXPECT_TRUE((z == c.Zurueck)) << Zeigen(c.Zeit) << " gives " << Zeigen(z);
    }
}

TEST(Datum, JulianDatesOutsideTheYearsAreRangeErrors) {
    const long double cases[] = {
        1721057.5L - 1.0L,           // 31 December of year -1
        1721057.5L - 400.0L,         // far before year 0
        1721059.5L + 23936532.0L,    // 1 January 65536
        1721059.5L + 2147483648.0L,  // day count beyond 32 bits
        -1e30L,
        1e30L,
        std::numeric_limits<long double>::infinity(),
        -std::numeric_limits<long double>::infinity(),
        std::numeric_limits<long double>::quiet_NaN(),
    };
    for (const long double JD : cases) {
        DatumTyp d{7, 7, 7};
        ZeitTyp z = Uhr(7, 7, 7);
        EXPECT_THROW(DatumAusJulianisch(JD, d, z), ERangeError) << static_cast<double>(JD);
        EXPECT_EQ(d, (DatumTyp{7, 7, 7}));  // nothing written on failure
    }
    DatumTyp d{};
    ZeitTyp z{};
    DatumAusJulianisch(1721059.5L + 23936531.0L, d, z);
    EXPECT_EQ(d, (DatumTyp{31, 12, 65535})) << Zeigen(d);
}

// Every day from 1 January of year 1 to 31 December 9999, Julian up to
// 4 October 1582 and Gregorian from 15 October 1582.
TEST(Datum, EveryDayOfTheCalendarRoundTrips) {
    const ZeitTyp Mittag = Uhr(12);
    DatumTyp d{1, 1, 1};
    long double VorigesJD = JulianischesDatum(d, Mittag) - 1.0L;
    int32_t VorigerWochentag = Wochentag(d) - 1;
    int32_t Fehler = 0;
    int32_t Tage = 0;
    for (;;) {
        const long double JD = JulianischesDatum(d, Mittag);
        const int32_t W = Wochentag(d);
        DatumTyp Zurueck{};
        ZeitTyp Zeit{};
        DatumAusJulianisch(JD, Zurueck, Zeit);
        const bool Gut = (Zurueck == d) && (Zeit == Mittag) && JD - VorigesJD == 1.0L &&
                         W == VorigerWochentag % 7 + 1;
        if (!Gut && ++Fehler <= 5) ADD_FAILURE() << "at " << Zeigen(d) << ": JD "
                                                 << static_cast<double>(JD) << " gives "
                                                 << Zeigen(Zurueck) << " " << Zeigen(Zeit)
                                                 << ", weekday " << W;
        ++Tage;
        VorigesJD = JD;
        VorigerWochentag = W;
        if (d.Tag == 31 && d.Monat == 12 && d.Jahr == 9999) break;
        d = TagVonHandWeiter(d);
        if (d.Tag == 4 && d.Monat == 10 && d.Jahr == 1582) {
            EXPECT_EQ(Wochentag(d), 4);
        }
        if (d.Tag == 15 && d.Monat == 10 && d.Jahr == 1582) {
            EXPECT_EQ(Wochentag(d), 5);
        }
    }
    EXPECT_EQ(Fehler, 0);
    EXPECT_EQ(VorigesJD, 5373484.0L);
    EXPECT_EQ(Tage, 5373484 - 1721424 + 1);
}

TEST(KalenderWoche, FollowsIso8601) {
    struct Case { DatumTyp Datum; int32_t Woche; };
    const Case cases[] = {
        {{29, 12, 2025}, 1},  {{28, 12, 2026}, 53}, {{1, 1, 2027}, 53},  {{3, 1, 2027}, 53},
        {{4, 1, 2027}, 1},    {{31, 12, 2024}, 1},  {{30, 12, 2024}, 1}, {{29, 12, 2024}, 52},
        {{1, 1, 2021}, 53},   {{3, 1, 2021}, 53},   {{4, 1, 2021}, 1},   {{1, 1, 2024}, 1},
        {{31, 12, 2020}, 53}, {{26, 6, 2024}, 26},  {{1, 1, 2005}, 53},  {{2, 1, 2005}, 53},
        {{31, 12, 2008}, 1},  {{1, 1, 2010}, 53},   {{31, 12, 9999}, 52},
        // the Gregorian start: Friday 15 October 1582, Monday 18 October, 1 January 1583 (a Saturday)
        {{15, 10, 1582}, 41}, {{18, 10, 1582}, 42}, {{1, 1, 1583}, 52},  {{3, 1, 1583}, 1},
        // no ISO weeks in the Julian calendar
        {{4, 10, 1582}, 0},   {{1, 1, 1500}, 0},    {{1, 1, 1, }, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KalenderWoche(c.Datum), c.Woche) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << "." << c.Datum.Jahr;
    }
    // Every Monday starts a week one higher than the last, or week 1.
    for (int32_t Jahr : {1583, 1900, 2000, 2026, 2027, 2400, 9998}) {
        int32_t Vorher = KalenderWoche(DatumTyp{1, 1, static_cast<uint16_t>(Jahr)});
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            for (uint8_t Tag = 1; Tag <= TageImMonat(DatumTyp{1, Monat, static_cast<uint16_t>(Jahr)}); ++Tag) {
                const DatumTyp d{Tag, Monat, static_cast<uint16_t>(Jahr)};
                const int32_t w = KalenderWoche(d);
                if (Wochentag(d) == 1 && !(Tag == 1 && Monat == 1)) {
                    EXPECT_TRUE(w == Vorher + 1 || w == 1) << Jahr << " " << int(Monat) << " " << int(Tag);
                } else if (!(Tag == 1 && Monat == 1)) {
                    EXPECT_EQ(w, Vorher);
                }
                Vorher = w;
            }
        }
    }
}
