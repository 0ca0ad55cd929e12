// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "astro/SONNAUF3.h"
#include "calendar/L_CALEND.h"
#include "platform/checked.h"
#include "tabellen_helfer.h"

namespace {

int Minuten(uint16_t v) { return v / 100 * 60 + v % 100; }

std::string HhMm(const ZeitTyp& z) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "%02d:%02d:%02d", z.Stunde, z.Minute, z.Sekunde);
    return Text;
}

}  // namespace

TEST(AmtlichTabelle, PublishedRows) {
    struct Case {
        int Zeile;
        uint16_t Datum, Aufgang, Untergang;
    };
    const Case cases[] = {
        {1, 101, 727, 1523},    {32, 102, 702, 1609},   {60, 2902, 610, 1659},  {61, 103, 608, 1701},
        {92, 104, 459, 1753},   {122, 105, 355, 1843},  {153, 106, 312, 1928},  {173, 2106, 305, 1942},
        {183, 107, 310, 1942},  {214, 108, 345, 1911},  {245, 109, 434, 1811},  {275, 110, 521, 1702},
        {306, 111, 614, 1557},  {336, 112, 703, 1518},  {356, 2112, 724, 1516}, {366, 3112, 727, 1523},
    };
    for (const auto& c : cases) {
        const AmtlichZeile& z = AmtlichTabelle[c.Zeile - 1];
        EXPECT_EQ(z.Datum, c.Datum) << c.Zeile;
        EXPECT_EQ(z.Aufgang, c.Aufgang) << c.Zeile;
        EXPECT_EQ(z.Untergang, c.Untergang) << c.Zeile;
    }
}

TEST(AmtlichTabelle, RunsSmoothlyWithinThePublishedExtremes) {
    int AufMin = 9999, AufMax = 0, UnterMin = 9999, UnterMax = 0;
    for (int i = 0; i < 366; ++i) {
        const AmtlichZeile& z = AmtlichTabelle[i];
        AufMin = std::min<int>(AufMin, z.Aufgang);
        AufMax = std::max<int>(AufMax, z.Aufgang);
        UnterMin = std::min<int>(UnterMin, z.Untergang);
        UnterMax = std::max<int>(UnterMax, z.Untergang);
        EXPECT_LT(z.Aufgang % 100, 60) << i + 1;
        EXPECT_LT(z.Untergang % 100, 60) << i + 1;
        // Row dates run through a leap year.
        DatumTyp Datum{static_cast<uint8_t>(z.Datum / 100), static_cast<uint8_t>(z.Datum % 100), 2024};
        EXPECT_EQ(TagImJahr(Datum), i + 1);
        if (i > 0) {
            const AmtlichZeile& v = AmtlichTabelle[i - 1];
            EXPECT_LE(std::abs(Minuten(z.Aufgang) - Minuten(v.Aufgang)), 3) << i + 1;
            EXPECT_LE(std::abs(Minuten(z.Untergang) - Minuten(v.Untergang)), 3) << i + 1;
        }
    }
    EXPECT_EQ(AufMin, 305);
    EXPECT_EQ(AufMax, 727);
    EXPECT_EQ(UnterMin, 1514);
    EXPECT_EQ(UnterMax, 1942);
    EXPECT_EQ(AmtlichTabelle[171].Aufgang, AmtlichTabelle[172].Aufgang);
    EXPECT_EQ(AmtlichTabelle[171].Untergang, AmtlichTabelle[172].Untergang);
}

TEST(AmtlichTabelle, MatchesItsGenerator) { NeuErzeugenUndVergleichen(GEN_AMTLICHTABELLE, "AmtlicheTabelle.cpp"); }

TEST(Amtlich, LocalTimesSixMinutesEarlier) {
    struct Case {
        DatumTyp Datum;
        const char* Aufgang;
        const char* Untergang;
    };
    const Case cases[] = {
        {{1, 1, 2024}, "08:21:00", "16:17:00"},
        {{1, 1, 2023}, "08:21:00", "16:17:00"},
        {{21, 6, 2024}, "04:59:00", "21:36:00"},  // day 173, summer time
        {{21, 6, 2023}, "04:59:00", "21:36:00"},  // day 172 of a common year
        {{1, 3, 2023}, "07:04:00", "17:53:00"},   // the 29 February row
        {{1, 3, 2024}, "07:02:00", "17:55:00"},
        {{1, 2, 2024}, "07:56:00", "17:03:00"},   // minutes below 6 borrow from the hour
        {{31, 12, 2024}, "08:21:00", "16:17:00"},
    };
    for (const auto& c : cases) {
        DatumTyp Datum = c.Datum;
        ZeitTyp Zeit = Uhr(23, 59, 59);
        AmtlichSonnenaufgang(Zeit, Datum);
        EXPECT_EQ(HhMm(Zeit), c.Aufgang) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << "." << c.Datum.Jahr;
        AmtlichSonnenuntergang(Zeit, Datum);
        EXPECT_EQ(HhMm(Zeit), c.Untergang) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << "." << c.Datum.Jahr;
        EXPECT_EQ(Datum.Tag, c.Datum.Tag);
        EXPECT_EQ(Datum.Monat, c.Datum.Monat);
        EXPECT_EQ(Datum.Jahr, c.Datum.Jahr);
    }
}

TEST(Amtlich, CommonYearReadsThePreviousDatesRow) {
    // 31 December 2023 is day 365 and reads the row of 30 December.
    const AmtlichZeile& z = AmtlichTabelle[364];
    EXPECT_EQ(z.Datum, 3012);
    DatumTyp Datum{31, 12, 2023};
    ZeitTyp Zeit{};
    AmtlichSonnenaufgang(Zeit, Datum);
    EXPECT_EQ(Zeit.Stunde * 60 + Zeit.Minute, Minuten(z.Aufgang) + 60 - 6);
    AmtlichSonnenuntergang(Zeit, Datum);
    EXPECT_EQ(Zeit.Stunde * 60 + Zeit.Minute, Minuten(z.Untergang) + 60 - 6);
}

TEST(Amtlich, DayOfYearBeyondTheTableIsARangeError) {
    // A month above 12 sums to more than 366 days.
    DatumTyp Datum{1, 13, 2024};
    ZeitTyp Zeit{};
    EXPECT_THROW(AmtlichSonnenaufgang(Zeit, Datum), ERangeError);
    DatumTyp Null{1, 0, 2024};
    EXPECT_THROW(AmtlichSonnenuntergang(Zeit, Null), ERangeError);
}
