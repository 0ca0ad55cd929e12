// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "calendar/L_CALEND.h"
#include "platform/checked.h"
#include "support/KalenderAusgabe.h"
#include "support/TagVonHand.h"

namespace {

bool ImLochVon1582(const DatumTyp& d) { return d.Jahr == 1582 && d.Monat == 10 && d.Tag > 4 && d.Tag < 15; }

}  // namespace

TEST(Tagesnummer, KnownDays) {
    struct Case { DatumTyp Datum; int32_t Nummer; };
    const Case cases[] = {
        {{1, 1, 2000}, 2451545},  {{4, 10, 1582}, 2299160}, {{15, 10, 1582}, 2299161},
        {{1, 1, 1}, 1721424},     {{31, 12, 9999}, 5373484}, {{29, 2, 1500}, 2268992},
        {{1, 1, 1583}, 2299239},  {{31, 12, 65535}, 25657591},
        // The gap counts by the Gregorian rule: 10 October is the 30 September.
        {{10, 10, 1582}, 2299156}, {{30, 9, 1582}, 2299156},
        // Year 0 by the formula: its last day shares the number of 1 January 1.
        {{1, 1, 0}, 1721059},     {{31, 12, 0}, 1721424},
    };
    for (const auto& c : cases) EXPECT_EQ(Tagesnummer(c.Datum), c.Nummer) << Zeigen(c.Datum);
    EXPECT_THROW(Tagesnummer(DatumTyp{1, 0, 2024}), ERangeError);
}

TEST(Tagesnummer, NumbersOutsideTheYearsOneTo65535AreRangeErrors) {
    const int32_t cases[] = {1721423, 25657592, 0, -1, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max()};
    for (const int32_t n : cases) EXPECT_THROW(DatumAusTagesnummer(n), ERangeError) << n;
    EXPECT_EQ(DatumAusTagesnummer(1721424), (DatumTyp{1, 1, 1}));
    EXPECT_EQ(DatumAusTagesnummer(25657591), (DatumTyp{31, 12, 65535}));
}

TEST(Tagesnummer, NextDays) {
    struct Case { DatumTyp Datum, Folge; };
    const Case cases[] = {
        {{4, 10, 1582}, {15, 10, 1582}}, {{28, 2, 1500}, {29, 2, 1500}}, {{28, 2, 1700}, {1, 3, 1700}},
        {{29, 2, 2024}, {1, 3, 2024}},   {{31, 12, 2024}, {1, 1, 2025}}, {{31, 12, 9999}, {1, 1, 10000}},
        // A day of the gap is its Gregorian namesake, as with the Julian dates.
        {{10, 10, 1582}, {1, 10, 1582}},
    };
    for (const auto& c : cases) EXPECT_EQ(Folgetag(c.Datum), c.Folge) << Zeigen(c.Datum);
    EXPECT_THROW(Folgetag(DatumTyp{31, 12, 65535}), ERangeError);
    // Year 0 has no numbers of its own.
    EXPECT_THROW(Folgetag(DatumTyp{30, 12, 0}), ERangeError);
    EXPECT_THROW(Folgetag(DatumTyp{31, 12, 0}), ERangeError);
    EXPECT_THROW(Folgetag(DatumTyp{1, 0, 2024}), ERangeError);
}

// Every day from 1 January of year 1 to 31 December 65535: the number and the date
// go both ways, each day's number is one more than the day before's, the weekday
// turns on by one, the Julian date of the noon is the number, and from 15 October
// 1582 on the day differences are the differences of the numbers.
TEST(Tagesnummer, EveryDayOfTheYearsOneTo65535RoundTrips) {
    const DatumTyp Reform{15, 10, 1582};
    DatumTyp d{1, 1, 1};
    int32_t Vorige = Tagesnummer(d) - 1;
    int32_t VorigerWochentag = Wochentag(d) == 1 ? 7 : Wochentag(d) - 1;
    int32_t Fehler = 0;
    int32_t Tage = 0;
    const auto Melden = [&Fehler](const DatumTyp& Tag, const std::string& Was) {
        if (++Fehler <= 5) ADD_FAILURE() << Zeigen(Tag) << ": " << Was;
    };
    for (;;) {
        const int32_t n = Tagesnummer(d);
        const int32_t W = Wochentag(d);
        if (n != Vorige + 1) Melden(d, "number " + std::to_string(n) + " after " + std::to_string(Vorige));
        if (DatumAusTagesnummer(n) != d) Melden(d, "number gives " + Zeigen(DatumAusTagesnummer(n)));
        if (W != VorigerWochentag % 7 + 1) Melden(d, "weekday " + std::to_string(W));
        if (JulianischesDatum(d, Uhr(12)) != static_cast<long double>(n)) Melden(d, "Julian date");
        if (d.Jahr > 1582 || (d.Jahr == 1582 && Datumscode(d) >= Datumscode(Reform))) {
            if (TageZwischen(Reform, d) != n - 2299161) Melden(d, "days from the reform");
        }
        if (ImLochVon1582(d) || !DatumGueltig(d)) Melden(d, "not a day of the calendar");
        ++Tage;
        Vorige = n;
        VorigerWochentag = W;
        if (d == DatumTyp{31, 12, 65535}) break;
        const DatumTyp Folge = Folgetag(d);
        if (Folge != TagVonHandWeiter(d)) Melden(d, "next day " + Zeigen(Folge));
        d = TagVonHandWeiter(d);
    }
    EXPECT_EQ(Fehler, 0);
    EXPECT_EQ(Tage, 25657591 - 1721424 + 1);
}

// Wochentag counts on the serial day number; on any day and month the records can
// hold it still gives the result of its formula ((Jahr mod 7) + leap days + 5 +
// TagImJahr) mod 7 + 1, month lengths beyond December and the odd year 0 included.
TEST(Tagesnummer, WeekdaysKeepTheirFormulaForEveryRecord) {
    const uint16_t Jahre[] = {0, 1, 4, 100, 1500, 1582, 1583, 1600, 1700, 2024, 9999, 65535};
    int32_t Fehler = 0;
    for (const uint16_t Jahr : Jahre) {
        for (int Monat = 1; Monat <= 255; ++Monat) {
            for (int Tag = 0; Tag <= 255; ++Tag) {
                const DatumTyp d{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), Jahr};
                const int32_t L = Datumscode(d) <= 15821004 ? SchalttageJulianisch(Jahr) : SchalttageGregorianisch(Jahr);
                const int32_t Formel = (Jahr % 7 + L + 5 + TagImJahr(d)) % 7 + 1;
                if (Wochentag(d) != Formel && ++Fehler <= 5) ADD_FAILURE() << Zeigen(d) << ": " << Wochentag(d);
            }
        }
    }
    EXPECT_EQ(Fehler, 0);
}
