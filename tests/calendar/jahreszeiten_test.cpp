// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/L_CALEND.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Moment {
    DatumTyp Datum;
    ZeitTyp Zeit;
};

Moment Beginn(int32_t Jahr, int32_t Jahreszeit, int32_t Zeitzone, bool Genau = false) {
    Moment m = {{0, 0, 0}, Uhr(0)};
    EXPECT_TRUE(JahreszeitBeginn(Jahr, Jahreszeit, Zeitzone, Genau, m.Datum, m.Zeit));
    return m;
}

void ErwarteMoment(const Moment& m, int Tag, int Monat, int Jahr, int Stunde, int Minute, int Sekunde) {
    EXPECT_EQ(m.Datum.Tag, Tag);
    EXPECT_EQ(m.Datum.Monat, Monat);
    EXPECT_EQ(m.Datum.Jahr, Jahr);
    EXPECT_EQ(m.Zeit.Stunde, Stunde);
    EXPECT_EQ(m.Zeit.Minute, Minute);
    EXPECT_EQ(m.Zeit.Sekunde, Sekunde);
}

}  // namespace

TEST(JahreszeitBeginn, GivesTheLocalClockTimeOfTheStart) {
    struct Case { int32_t Jahr, Jahreszeit, Zeitzone; int Tag, Monat, Stunde, Minute, Sekunde; };
    const Case Cases[] = {
        {2024, 0, 1, 20, 3, 4, 3, 5},
        {2024, 1, 1, 20, 6, 22, 54, 14},   // summer time applied
        {2024, 2, 1, 22, 9, 14, 35, 14},
        {2024, 3, 1, 21, 12, 10, 13, 10},
        {2025, 0, 1, 20, 3, 9, 52, 6},
        {2019, 0, 0, 20, 3, 21, 58, 0},    // the reference moment itself
        {2010, 1, 0, 21, 6, 12, 28, 0},    // the summer hour whatever the zone
        {1582, 0, 1, 21, 3, 0, 57, 43},    // no gap in the stepping
        {2024, 0, -5, 19, 3, 22, 3, 5},    // west of Greenwich the day before
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.Jahr << " " << c.Jahreszeit << " " << c.Zeitzone);
        ErwarteMoment(Beginn(c.Jahr, c.Jahreszeit, c.Zeitzone), c.Tag, c.Monat, c.Jahr, c.Stunde, c.Minute,
                      c.Sekunde);
    }
}

TEST(JahreszeitBeginn, ASeasonOutsideZeroToThreeIsARangeError) {
    DatumTyp d = {1, 1, 2024};
    ZeitTyp t = Uhr(0);
    for (int32_t s : {-1, 4, 100}) {
        EXPECT_THROW(JahreszeitBeginn(2024, s, 1, false, d, t), ERangeError) << s;
        EXPECT_THROW(JahreszeitCache(s, false), ERangeError) << s;
    }
    // a year no date can hold
    EXPECT_THROW(JahreszeitBeginn(70000, 0, 1, false, d, t), ERangeError);
    EXPECT_THROW(JahreszeitBeginn(-1, 0, 1, false, d, t), ERangeError);
}

TEST(JahreszeitBeginn, CacheKeepsTheLastYearAndZonePerSeason) {
    ErwarteMoment(Beginn(2024, 0, 1), 20, 3, 2024, 4, 3, 5);
    EXPECT_EQ(JahreszeitCache(0, false).Jahr, 2024);
    EXPECT_EQ(JahreszeitCache(0, false).Zeitzone, 1);
    // another zone recomputes and replaces the entry ...
    ErwarteMoment(Beginn(2024, 0, 2), 20, 3, 2024, 5, 3, 5);
    EXPECT_EQ(JahreszeitCache(0, false).Zeitzone, 2);
    EXPECT_EQ(JahreszeitCache(0, false).Zeit.Stunde, 5);
    // ... and asking for the first zone again recomputes again
    ErwarteMoment(Beginn(2024, 0, 1), 20, 3, 2024, 4, 3, 5);
    EXPECT_EQ(JahreszeitCache(0, false).Zeitzone, 1);
    // another year replaces the entry of its season only
    ErwarteMoment(Beginn(2024, 3, 1), 21, 12, 2024, 10, 13, 10);
    ErwarteMoment(Beginn(2025, 0, 1), 20, 3, 2025, 9, 52, 6);
    EXPECT_EQ(JahreszeitCache(0, false).Jahr, 2025);
    EXPECT_EQ(JahreszeitCache(3, false).Jahr, 2024);
    EXPECT_EQ(JahreszeitCache(3, false).Datum.Tag, 21);
}

TEST(Jahreszeit, ChangesInTheMinuteAfterTheStart) {
    struct Case { DatumTyp Datum; ZeitTyp Zeit; int32_t Erwartet; };
    const Case Cases[] = {
        {{20, 3, 2024}, Uhr(4, 3, 59), 3},  // the minute of the start still belongs to winter
        {{20, 3, 2024}, Uhr(4, 4), 0},
        {{19, 3, 2024}, Uhr(12), 3},
        {{21, 3, 2024}, Uhr(0), 0},
        {{20, 6, 2024}, Uhr(22, 54, 59), 0},
        {{20, 6, 2024}, Uhr(22, 55), 1},
        {{22, 9, 2024}, Uhr(14, 35), 1},
        {{22, 9, 2024}, Uhr(14, 36), 2},
        {{21, 12, 2024}, Uhr(10, 13), 2},
        {{21, 12, 2024}, Uhr(10, 14), 3},
        {{15, 1, 2024}, Uhr(12), 3},
        {{29, 2, 2024}, Uhr(12), 3},
        {{15, 5, 2024}, Uhr(12), 0},
        {{15, 8, 2024}, Uhr(12), 1},
        {{15, 11, 2024}, Uhr(12), 2},
        {{1, 13, 2024}, Uhr(12), -1},
        {{1, 0, 2024}, Uhr(12), -1},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(Jahreszeit(c.Zeit, c.Datum, 1, false), c.Erwartet)
            << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << " " << int(c.Zeit.Stunde) << ":"
            << int(c.Zeit.Minute);
}

TEST(Jahreszeit, RunsThroughTheFourSeasonsOnceAYear) {
    // At the end of each day, the season of the year sheet's day lines.
    const ZeitTyp Abend = Uhr(23, 59, 59);
    for (int32_t Jahr = 1583; Jahr <= 2600; Jahr += 7) {
        std::vector<int32_t> Folge;
        std::vector<DatumTyp> Wechsel;
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            DatumTyp d = {1, Monat, static_cast<uint16_t>(Jahr)};
            for (int32_t Tag = 1; Tag <= TageImMonat(d); ++Tag) {
                d.Tag = static_cast<uint8_t>(Tag);
                const int32_t s = Jahreszeit(Abend, d, 1, false);
                if (Folge.empty() || Folge.back() != s) {
                    Folge.push_back(s);
                    Wechsel.push_back(d);
                }
            }
        }
        ASSERT_EQ(Folge, (std::vector<int32_t>{3, 0, 1, 2, 3})) << Jahr;
        for (int32_t s = 0; s < 4; ++s) {
            // the day on which a season begins is the first day of its colour
            const Moment m = Beginn(Jahr, s, 1);
            if (m.Zeit.Stunde == 23 && m.Zeit.Minute == 59) continue;  // that season shows from the next day
            EXPECT_EQ(m.Datum.Tag, Wechsel[s + 1].Tag) << Jahr << " " << s;
            EXPECT_EQ(m.Datum.Monat, Wechsel[s + 1].Monat) << Jahr << " " << s;
        }
    }
}

TEST(JahreszeitBeginn, ExactModeGivesTheTrueStartFromItsOwnCache) {
    // Winter solstice 2024 at 09:20:20 UT (published 09:20); stepped 09:13:10.
    ErwarteMoment(Beginn(2024, 3, 1), 21, 12, 2024, 10, 13, 10);
    EXPECT_EQ(Jahreszeit(Uhr(10, 15), DatumTyp{21, 12, 2024}, 1, false), 3);
    EXPECT_EQ(JahreszeitCache(3, true).Jahr, -1);  // nothing of the other method shows
    EXPECT_EQ(Jahreszeit(Uhr(10, 15), DatumTyp{21, 12, 2024}, 1, true), 2);
    ErwarteMoment(Beginn(2024, 3, 1, true), 21, 12, 2024, 10, 20, 20);
    EXPECT_EQ(JahreszeitCache(3, true).Zeit, Uhr(10, 20, 20));
    // Every year of the sheet has its four starts in their months.
    for (int32_t Jahr : {0, 1, 1582, 1583, 5000, 9999})
        for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(Beginn(Jahr, s, 1, true).Datum.Monat, 3 + 3 * s) << Jahr << " " << s;
    EXPECT_EQ(JahreszeitCache(3, false).Zeit, Uhr(10, 13, 10));
}
