// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/L_CALEND.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

namespace {

DatumTyp Ostern(int32_t Jahr, int32_t Methode) {
    DatumTyp d = {0, 0, static_cast<uint16_t>(Jahr)};
    Ostersonntag(d, Methode);
    return d;
}

}  // namespace

TEST(Ostersonntag, GivesTheKnownDates) {
    struct Case { int32_t Jahr, Tag, Monat; };
    const Case Cases[] = {
        {2019, 21, 4}, {2024, 31, 3}, {2025, 20, 4}, {1954, 18, 4}, {2049, 18, 4},
        {1981, 19, 4}, {2038, 25, 4}, {2285, 22, 3}, {1583, 10, 4},
        {1500, 1, 4},   // the Gregorian rule, asked for, also before 1583
        {1700, 11, 4}, {2016, 27, 3}, {2000, 23, 4}, {1818, 22, 3}, {2008, 23, 3},
    };
    for (const Case& c : Cases) {
        const DatumTyp d = Ostern(c.Jahr, 0);
        EXPECT_EQ(d.Tag, c.Tag) << c.Jahr;
        EXPECT_EQ(d.Monat, c.Monat) << c.Jahr;
        EXPECT_EQ(d.Jahr, c.Jahr);
    }
}

TEST(Ostersonntag, GaussAndOudinAgreeAndTheVoteFollowsThem) {
    for (int32_t Jahr = 1; Jahr <= 9999; ++Jahr) {
        const DatumTyp Gauss = Ostern(Jahr, 2);
        ASSERT_TRUE((Gauss == Ostern(Jahr, 3))) << Jahr;
        ASSERT_TRUE((Gauss == Ostern(Jahr, 0))) << Jahr;
        // A Sunday between 22 March and 25 April.
        const int32_t TagImMaerz = Gauss.Monat == 3 ? Gauss.Tag : Gauss.Tag + 31;
        ASSERT_GE(TagImMaerz, 22) << Jahr;
        ASSERT_LE(TagImMaerz, 56) << Jahr;
    }
}

TEST(Ostersonntag, FixedConstantsHoldOnlyFrom1900To2099) {
    for (int32_t Jahr = 1900; Jahr <= 2099; ++Jahr)
        ASSERT_TRUE((Ostern(Jahr, 1) == Ostern(Jahr, 2))) << Jahr;
    const DatumTyp d = Ostern(1700, 1);
    EXPECT_EQ(d.Tag, 6);
    EXPECT_EQ(d.Monat, 4);
    int32_t Abweichend = 0;
    for (int32_t Jahr = 1583; Jahr < 1900; ++Jahr)
        if (!(Ostern(Jahr, 1) == Ostern(Jahr, 2))) ++Abweichend;
    EXPECT_GT(Abweichend, 100);
    for (int32_t Jahr : {1899, 2100, 2200, 2500})
        EXPECT_FALSE((Ostern(Jahr, 1) == Ostern(Jahr, 2))) << Jahr;
}

TEST(Ostersonntag, AnUnknownMethodIsARangeError) {
    for (int32_t Methode : {-1, 4}) {
        DatumTyp d = {1, 1, 2024};
        EXPECT_THROW(Ostersonntag(d, Methode), ERangeError) << Methode;
    }
}

// Published dates of the Julian Easter: the Orthodox churches' Easter of 2001 to
// 2030 (their Gregorian dates less 13 days), and years the chronicles date.
TEST(JulianischerOstersonntag, GivesThePublishedDates) {
    struct Case { int32_t Jahr, Tag, Monat; };
    const Case Cases[] = {
        {2001, 2, 4},  {2002, 22, 4}, {2003, 14, 4}, {2004, 29, 3}, {2005, 18, 4}, {2006, 10, 4},
        {2007, 26, 3}, {2008, 14, 4}, {2009, 6, 4},  {2010, 22, 3}, {2011, 11, 4}, {2012, 2, 4},
        {2013, 22, 4}, {2014, 7, 4},  {2015, 30, 3}, {2016, 18, 4}, {2017, 3, 4},  {2018, 26, 3},
        {2019, 15, 4}, {2020, 6, 4},  {2021, 19, 4}, {2022, 11, 4}, {2023, 3, 4},  {2024, 22, 4},
        {2025, 7, 4},  {2026, 30, 3}, {2027, 19, 4}, {2028, 3, 4},  {2029, 26, 3}, {2030, 15, 4},
        {1995, 10, 4}, {1582, 15, 4}, {1492, 22, 4}, {1066, 16, 4}, {1000, 31, 3},
    };
    for (const Case& c : Cases) {
        DatumTyp d = {0, 0, static_cast<uint16_t>(c.Jahr)};
        JulianischerOstersonntag(d);
        EXPECT_EQ(d.Tag, c.Tag) << c.Jahr;
        EXPECT_EQ(d.Monat, c.Monat) << c.Jahr;
        EXPECT_EQ(d.Jahr, c.Jahr);
    }
}

// The sheet's Easter is a Sunday of the calendar it shows, and the days counted
// from it keep their weekdays.
TEST(Ostersonntag, OfTheSheetIsASundayOfItsCalendar) {
    for (int32_t Jahr = 1; Jahr <= 1582; ++Jahr) {
        DatumTyp d = {0, 0, static_cast<uint16_t>(Jahr)};
        JulianischerOstersonntag(d);
        ASSERT_EQ(Wochentag(d), 7) << Jahr;
    }
    struct Case { DatumTyp Datum; int32_t Nummer; };
    const Case Cases[] = {
        {{29, 3, 1000}, 3},  {{30, 3, 1000}, 42}, {{31, 3, 1000}, 43}, {{1, 4, 1000}, 4}, {{9, 5, 1000}, 6},
        {{13, 4, 1582}, 3},  {{15, 4, 1582}, 43}, {{16, 4, 1582}, 4},  {{14, 6, 1582}, 8},
        {{8, 4, 1583}, 3},   {{10, 4, 1583}, 43},
    };
    for (const Case& c : Cases) {
        EXPECT_EQ(SondertagSuchen(c.Datum, 0, 1, false), c.Nummer) << c.Datum.Tag << "." << +c.Datum.Monat << "." << c.Datum.Jahr;
        EXPECT_EQ(Wochentag(c.Datum), c.Nummer == 3 ? 5 : c.Nummer == 42 ? 6 : c.Nummer == 43 ? 7 : c.Nummer == 4 ? 1 : 4);
    }
}
