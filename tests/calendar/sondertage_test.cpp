// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/L_CALEND.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(Sondertage, TableHas63NamedRowsOfKnownKinds) {
    std::set<std::string> Namen;
    for (int32_t i = 1; i <= SondertagAnzahl; ++i) {
        const SondertagTyp& z = Sondertage[i];
        EXPECT_FALSE(z.Name.empty()) << i;
        EXPECT_LE(z.Name.size(), 31u) << i;
        EXPECT_GE(z.Art, 0) << i;
        EXPECT_LE(z.Art, 9) << i;
        EXPECT_EQ(z.Regionen & ~uint32_t{RegionAlle}, 0u) << i;
        Namen.insert(z.Name);
    }
    EXPECT_EQ(Namen.size(), 63u);
    EXPECT_EQ(Sondertage[1].Name, "Neujahr");
    EXPECT_EQ(Sondertage[38].Name, "Frühlingsanfang");
    EXPECT_EQ(Sondertage[63].Name, "Allerseelen");
}

TEST(SondertagRegionen, FollowTheHolidayLawByYear) {
    constexpr int32_t Reformation = RegionBB | RegionMV | RegionSN | RegionST | RegionTH | RegionTHKatholisch;
    struct Case { int32_t Nummer, Jahr; uint32_t Regionen; };
    const Case Cases[] = {
        {11, 1583, Reformation}, {11, 2016, Reformation}, {11, 2017, RegionAlle},
        {11, 2018, Reformation | RegionHB | RegionHH | RegionNI | RegionSH},
        {11, 9999, Reformation | RegionHB | RegionHH | RegionNI | RegionSH},
        {36, 2018, 0}, {36, 2019, RegionBE}, {36, 2022, RegionBE}, {36, 2023, RegionBE | RegionMV},
        {36, 2100, RegionBE | RegionMV},
        {55, 2018, 0}, {55, 2019, RegionTH | RegionTHKatholisch},
        {43, 0, RegionBB}, {43, 1583, RegionBB}, {43, 2025, RegionBB}, {47, 1583, RegionBB}, {47, 2025, RegionBB},
        // rows the law changes left alone
        {1, 2025, RegionAlle},
        {2, 2025, RegionBW | RegionBY | RegionBYKatholisch | RegionST},
        {8, 2025, RegionBW | RegionBY | RegionBYKatholisch | RegionHE | RegionNW | RegionRP | RegionSL | RegionTHKatholisch},
        {9, 2025, RegionBYKatholisch | RegionSL},
        {12, 2025, RegionBW | RegionBY | RegionBYKatholisch | RegionNW | RegionRP | RegionSL},
        {13, 2025, RegionSN}, {44, 2025, 0}, {48, 2025, 0},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(SondertagRegionen(c.Nummer, c.Jahr), c.Regionen) << c.Nummer << " " << c.Jahr;
    for (int32_t Nummer : {0, 64, -1})
        EXPECT_THROW(SondertagRegionen(Nummer, 2025), ERangeError) << Nummer;
}

namespace {

DatumTyp Datum(int Tag, int Monat, int Jahr) {
    return {static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)};
}

// Every day of a year, in order.
std::vector<DatumTyp> TageDesJahres(int Jahr) {
    std::vector<DatumTyp> Tage;
    for (int Monat = 1; Monat <= 12; ++Monat) {
        const DatumTyp Erster = Datum(1, Monat, Jahr);
        for (int Tag = 1; Tag <= TageImMonat(Erster); ++Tag) Tage.push_back(Datum(Tag, Monat, Jahr));
    }
    return Tage;
}

}  // namespace

TEST(SondertagSuchen, FindsTheFirstRowOfTheDate) {
    struct Case { DatumTyp Datum; int32_t Regionen, Erwartet; };
    const Case Cases[] = {
        {Datum(31, 3, 2024), 0, 43},         // Ostersonntag before Sommerzeit Anfang
        {Datum(1, 4, 2024), 2, 4},
        {Datum(15, 8, 2024), 2, 0},
        {Datum(15, 8, 2024), 4, 9},
        {Datum(15, 8, 2024), 0, 9},
        {Datum(20, 11, 2024), 8192, 13},
        {Datum(20, 11, 2024), 0, 13},
        {Datum(20, 11, 2024), 2, 0},
        {Datum(12, 5, 2024), 0, 46},
        {Datum(20, 10, 2024), 0, 60},
        {Datum(22, 10, 2023), 0, 60},
        {Datum(15, 10, 2023), 0, 0},
        {Datum(6, 10, 2024), 0, 59},
        {Datum(3, 10, 2021), 0, 10},         // Tag d. Dt. Einheit before Erntedank
        {Datum(24, 12, 2023), 0, 22},        // 4. Advent before Heilig Abend
        {Datum(1, 5, 2008), 0, 5},           // Maifeiertag before Christi Himmelfahrt
        {Datum(11, 5, 2008), 0, 46},         // Muttertag before Pfingstsonntag
        {Datum(2, 1, 2024), 0, 28},
        {Datum(19, 3, 2024), 0, 37},
        {Datum(20, 3, 2024), 0, 38},
        {Datum(16, 2, 2026), 0, 33},
        {Datum(31, 3, 2024), RegionBY, 0},   // a Sunday, no holiday in Bayern
        {Datum(31, 3, 2024), RegionBB, 43},  // but in Brandenburg
        {Datum(1, 1, 2024), RegionTHKatholisch, 1},
        {Datum(1, 1, 2024), RegionAlle + 1, 0},  // no region of the table
        {Datum(22, 6, 2016), 0, 0},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(SondertagSuchen(c.Datum, c.Regionen, 1, false), c.Erwartet)
            << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << "." << c.Datum.Jahr << " mask " << c.Regionen;
}

TEST(SondertagSuchen, SeasonRowsFollowTheTimeZone) {
    // Summer 2024 begins at 20:54 UTC on 20 June, after midnight of the 21st at UTC + 4.
    struct Case { DatumTyp Datum; int32_t Zeitzone, Erwartet; };
    const Case Cases[] = {
        {Datum(20, 6, 2024), 1, 50}, {Datum(21, 6, 2024), 1, 0},
        {Datum(20, 6, 2024), 4, 0},  {Datum(21, 6, 2024), 4, 50},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(SondertagSuchen(c.Datum, 0, c.Zeitzone, false), c.Erwartet) << int(c.Datum.Tag) << " " << c.Zeitzone;
    EXPECT_EQ(SondertagName(50, false), "Sommeranfang 1:54");
}

TEST(SondertagSuchen, AnOrdinaryDayIsNoSpecialDayWithAnyMask) {
    for (int32_t Bit = 0; Bit < 18; ++Bit) EXPECT_EQ(SondertagSuchen(Datum(10, 7, 2024), 1 << Bit, 1, false), 0) << Bit;
    EXPECT_EQ(SondertagSuchen(Datum(10, 7, 2024), 0, 1, false), 0);
    EXPECT_EQ(SondertagSuchen(Datum(10, 7, 2024), RegionAlle, 1, false), 0);
}

TEST(SondertagSuchen, AMonthOfZeroIsARangeError) {
    EXPECT_THROW(SondertagSuchen(Datum(1, 0, 2024), 0, 1, false), ERangeError);
    EXPECT_THROW(SondertagSuchen(Datum(1, 0, 2024), RegionBY, 1, false), ERangeError);
}

TEST(SondertagSuchen, SundayRulesHoldOverCenturies) {
    for (int Jahr = 1583; Jahr <= 2500; ++Jahr) {
        SCOPED_TRACE(Jahr);
        int SonntageImMai = 0;
        for (const DatumTyp& d : TageDesJahres(Jahr)) {
            const int32_t Nr = SondertagSuchen(d, 0, 1, false);
            const bool Sonntag = Wochentag(d) == 7;
            const int Tag = d.Tag, Monat = d.Monat;
            SCOPED_TRACE(testing::Message() << Tag << "." << Monat);
            if (Monat == 5 && Sonntag) ++SonntageImMai;
            if ((Monat == 11 && Tag >= 27) || (Monat == 12 && Tag <= 3)) {
                ASSERT_EQ(Nr == 19, Sonntag);  // 1. Advent
            }
            if (Monat == 11 && Tag >= 16 && Tag <= 22) {
                ASSERT_EQ(Nr == 13, Wochentag(d) == 3);  // Buß- und Bettag
            }
            if (Monat == 11 && Tag >= 13 && Tag <= 15) {
                ASSERT_EQ(Nr == 17, Sonntag);  // Volkstrauertag
            }
            if (Monat == 12 && Tag >= 18 && Tag <= 24) {
                ASSERT_EQ(Nr == 22, Sonntag);  // 4. Advent
            }
            if (Monat == 5) {
                ASSERT_EQ(Nr == 46, Sonntag && SonntageImMai == 2);  // Muttertag
            }
            if (Monat == 10 && Tag >= 17 && Tag <= 22) {
                ASSERT_EQ(Nr == 60, Sonntag);  // Kirchweihfest
            }
            if (Monat == 10 && Tag == 16 && Sonntag) {
                ASSERT_EQ(Nr, 58);  // Welternährungstag comes first
            }
            if (Monat == 10 && Tag <= 7 && Sonntag) {
                ASSERT_EQ(Nr, Tag == 3 ? 10 : Tag == 4 ? 57 : 59);  // Erntedank unless a lower row falls there
            }
            if (Monat == 10 && Tag >= 25) {
                ASSERT_EQ(Nr == 62, Sonntag && Tag != 31);  // Sommerzeit Ende; Reformationstag comes first
            }
        }
    }
}

TEST(SondertagName, NamesTheRowAndTheSeasonStart) {
    EXPECT_EQ(SondertagName(0, false), "");
    EXPECT_EQ(SondertagName(64, false), "");
    EXPECT_EQ(SondertagName(-1, false), "");
    EXPECT_EQ(SondertagName(13, false), "Buß- und Bettag");
    EXPECT_EQ(SondertagName(1, false), "Neujahr");
    ASSERT_EQ(SondertagSuchen(Datum(20, 3, 2024), 0, 1, false), 38);
    EXPECT_EQ(SondertagName(38, false), "Frühlingsanfang 4:03");
    ASSERT_EQ(SondertagSuchen(Datum(21, 12, 2024), 0, 1, false), 25);
    EXPECT_EQ(SondertagName(25, false), "Winteranfang 10:13");
    ASSERT_EQ(SondertagSuchen(Datum(20, 6, 2024), 0, 1, false), 50);
    EXPECT_EQ(SondertagName(50, false), "Sommeranfang 22:54");
    ASSERT_EQ(SondertagSuchen(Datum(22, 9, 2024), 0, 1, false), 56);
    EXPECT_EQ(SondertagName(56, false), "Herbstanfang 14:35");
    // the name shows the start last computed for its season
    ASSERT_EQ(SondertagSuchen(Datum(20, 3, 2024), 0, 2, false), 38);
    EXPECT_EQ(SondertagName(38, false), "Frühlingsanfang 5:03");
}

// The public holidays each state publishes, as days of the month.
TEST(SondertagName, EachModeNamesTheSeasonStartOfItsOwnSearch) {
    // Spring 2024: stepped 4:03, true 4:06. A search in one mode leaves the other's name alone.
    ASSERT_EQ(SondertagSuchen(Datum(20, 3, 2024), 0, 1, false), 38);
    ASSERT_EQ(SondertagSuchen(Datum(20, 3, 2024), 0, 1, true), 38);
    EXPECT_EQ(SondertagName(38, false), "Frühlingsanfang 4:03");
    EXPECT_EQ(SondertagName(38, true), "Frühlingsanfang 4:06");
    ASSERT_EQ(SondertagSuchen(Datum(20, 3, 2024), 0, 2, true), 38);
    EXPECT_EQ(SondertagName(38, false), "Frühlingsanfang 4:03");
    EXPECT_EQ(SondertagName(38, true), "Frühlingsanfang 5:06");
}

TEST(SondertagSuchen, GivesThePublicHolidaysOfEachRegion) {
    const std::string Bund2016 = "01.01. 25.03. 28.03. 01.05. 05.05. 16.05. 03.10. 25.12. 26.12.";
    const std::string Bund2025 = "01.01. 18.04. 21.04. 01.05. 29.05. 09.06. 03.10. 25.12. 26.12.";
    struct Case { int32_t Bit; const char* Region; std::string Zusatz2016, Zusatz2025; };
    const Case Cases[] = {
        {0, "Baden-Württemberg", "06.01. 26.05. 01.11.", "06.01. 19.06. 01.11."},
        {1, "Bayern", "06.01. 26.05. 01.11.", "06.01. 19.06. 01.11."},
        {2, "Bayern (katholisch)", "06.01. 26.05. 15.08. 01.11.", "06.01. 19.06. 15.08. 01.11."},
        // Berlin's one-time holiday of 8 May 2025 has no row in the table.
        {3, "Berlin", "", "08.03."},
        {4, "Brandenburg", "27.03. 15.05. 31.10.", "20.04. 08.06. 31.10."},
        {5, "Bremen", "", "31.10."},
        {6, "Hamburg", "", "31.10."},
        {7, "Hessen", "26.05.", "19.06."},
        {8, "Mecklenburg-Vorpommern", "31.10.", "08.03. 31.10."},
        {9, "Niedersachsen", "", "31.10."},
        {10, "Nordrhein-Westfalen", "26.05. 01.11.", "19.06. 01.11."},
        {11, "Rheinland-Pfalz", "26.05. 01.11.", "19.06. 01.11."},
        {12, "Saarland", "26.05. 15.08. 01.11.", "19.06. 15.08. 01.11."},
        {13, "Sachsen", "31.10. 16.11.", "31.10. 19.11."},
        {14, "Sachsen-Anhalt", "06.01. 31.10.", "06.01. 31.10."},
        {15, "Schleswig-Holstein", "", "31.10."},
        {16, "Thüringen", "31.10.", "20.09. 31.10."},
        {17, "Thüringen (katholisch)", "26.05. 31.10.", "19.06. 20.09. 31.10."},
    };
    auto Feiertage = [](int Jahr, int32_t Regionen) {
        std::set<std::string> Tage;
        for (const DatumTyp& d : TageDesJahres(Jahr))
            if (SondertagSuchen(d, Regionen, 1, false) != 0) {
                const std::string Text = DatumText(d);
                Tage.insert(Text.substr(0, 6));
            }
        return Tage;
    };
    auto Liste = [](const std::string& a, const std::string& b) {
        std::set<std::string> Tage;
        const std::string Alles = a + " " + b;
        for (std::size_t i = 0; i + 6 <= Alles.size(); ++i)
            if (Alles[i + 2] == '.' && Alles[i + 5] == '.') Tage.insert(Alles.substr(i, 6)), i += 5;
        return Tage;
    };
    std::set<std::string> Regionen;
    for (const Case& c : Cases) {
        Regionen.insert(c.Region);
        EXPECT_EQ(Feiertage(2016, 1 << c.Bit), Liste(Bund2016, c.Zusatz2016)) << c.Region << " 2016";
        EXPECT_EQ(Feiertage(2025, 1 << c.Bit), Liste(Bund2025, c.Zusatz2025)) << c.Region << " 2025";
        // 2017: Reformationstag once in every state
        EXPECT_NE(SondertagSuchen(Datum(31, 10, 2017), 1 << c.Bit, 1, false), 0) << c.Region;
    }
    EXPECT_EQ(Regionen.size(), 18u);
}

TEST(SondertageAmTag, NamesEverySpecialDayOfTheDateInTableOrder) {
    struct Case { DatumTyp Datum; std::vector<std::string> Namen; };
    const Case cases[] = {
        {{28, 3, 2027}, {"Ostersonntag", "Sommerzeit Anfang"}},
        {{31, 10, 2027}, {"Reformationstag", "Sommerzeit Ende"}},
        {{3, 10, 2027}, {"Tag d. Dt. Einheit", "Erntedank"}},
        {{21, 12, 2025}, {"4. Advent", "Winteranfang"}},
        {{1, 1, 2027}, {"Neujahr"}},
        {{2, 3, 2027}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> Namen;
        for (const int32_t n : SondertageAmTag(c.Datum, 1, false)) Namen.push_back(Sondertage[n].Name);
        EXPECT_EQ(Namen, c.Namen) << int(c.Datum.Tag) << "." << int(c.Datum.Monat) << "." << c.Datum.Jahr;
        const std::vector<int32_t> Alle = SondertageAmTag(c.Datum, 1, false);
        EXPECT_EQ(Alle.empty() ? 0 : Alle.front(), SondertagSuchen(c.Datum, 0, 1, false)) << "the sheet's one name is the first";
    }
}
