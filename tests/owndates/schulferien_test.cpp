// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Schulferien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "astro/tabellen_helfer.h"
#include "calendar/L_CALEND.h"
#include "owndates/TerminDateien.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"

namespace {

const char* const Laender[] = {"BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV",
                               "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"};

std::string Tag(const DatumTyp& d) {
    char Text[16];
    std::snprintf(Text, sizeof Text, "%02u.%02u.%04u", d.Tag, d.Monat, d.Jahr);
    return Text;
}

}  // namespace

TEST(Schulferien, TableMatchesItsGenerator) {
    NeuErzeugenUndVergleichen(GEN_SCHULFERIENTABELLE, "SchulferienTabelle.cpp", "src/owndates/");
}

// Every Land has every school year of the table; no two periods of a Land
// overlap; each lies in its school year (from September to the end of the
// next summer holidays) and is real days in order.
TEST(Schulferien, EveryLandHasEverySchoolYearWithoutOverlapsEachInItsYear) {
    std::set<int32_t> Alle;
    for (std::size_t i = 0; i < SchulferienZeilen; ++i) Alle.insert(SchulferienTabelle[i].Schuljahr);
    ASSERT_FALSE(Alle.empty());
    EXPECT_LE(*Alle.begin(), 2025);
    EXPECT_GE(*Alle.rbegin(), 2029);
    for (const char* Land : Laender) {
        const std::vector<int32_t> Jahre = SchulferienSchuljahre(Land);
        EXPECT_EQ(std::set<int32_t>(Jahre.begin(), Jahre.end()), Alle) << Land;
        std::map<int32_t, int32_t> Sommer;  // school year → its summer holidays
        int32_t VorigesEnde = 0;
        for (std::size_t i = 0; i < SchulferienZeilen; ++i) {
            const SchulferienZeileTyp& z = SchulferienTabelle[i];
            if (std::string(z.Land) != Land) continue;
            const std::string Was = std::string(Land) + " " + z.Name + " " + Tag(z.Beginn);
            ASSERT_TRUE(DatumGueltig(z.Beginn) && DatumGueltig(z.Ende)) << Was;
            EXPECT_LE(Tagesnummer(z.Beginn), Tagesnummer(z.Ende)) << Was;
            EXPECT_GT(Tagesnummer(z.Beginn), VorigesEnde) << Was << " overlaps the period before";
            VorigesEnde = Tagesnummer(z.Ende);
            const DatumTyp Anfang{1, 9, static_cast<uint16_t>(z.Schuljahr)};
            const DatumTyp Schluss{30, 9, static_cast<uint16_t>(z.Schuljahr + 1)};
            EXPECT_GE(Tagesnummer(z.Beginn), Tagesnummer(Anfang)) << Was;
            EXPECT_LE(Tagesnummer(z.Ende), Tagesnummer(Schluss)) << Was;
            if (std::string(z.Name) == "Sommerferien") {
                EXPECT_EQ(z.Beginn.Jahr, z.Schuljahr + 1) << Was;
                ++Sommer[z.Schuljahr];
            }
        }
        for (const int32_t Jahr : Alle) EXPECT_EQ(Sommer[Jahr], 1) << Land << " " << Jahr;
    }
}

// Rows as their two sources give them, the differences between sources as they
// were decided, and what the rules leave out.
TEST(Schulferien, RowsAsTheSecondSourceGivesThem) {
    struct Fall {
        int32_t     Region;
        DatumTyp    Tag;
        const char* Name;  // empty: no school holidays that day
    } const Faelle[] = {
        {RegionBY, {16, 2, 2026}, "Frühjahrsferien"},
        {RegionBYKatholisch, {14, 9, 2026}, "Sommerferien"},
        {RegionBY, {15, 9, 2026}, ""},
        {RegionBY, {18, 11, 2026}, ""},  // Buß- und Bettag: no Ferien, a holiday by law
        {RegionBY, {22, 11, 2028}, ""},
        {RegionBY, {10, 3, 2028}, ""},   // one collection begins the Osterferien a month early
        {RegionBY, {10, 4, 2028}, "Osterferien"},
        {RegionNW, {20, 7, 2026}, "Sommerferien"},
        {RegionNW, {1, 9, 2026}, "Sommerferien"},
        {RegionNW, {26, 5, 2026}, "Pfingstferien"},  // the Tuesday after Whitsun, named so by the Land
        {RegionNW, {27, 5, 2026}, ""},
        {RegionNW, {8, 1, 2028}, "Weihnachtsferien"},  // one collection ends them on the 6th
        {RegionBB, {22, 5, 2029}, "Pfingstferien"},
        {RegionBB, {11, 5, 2029}, ""},   // a variabler Ferientag, the school conference's
        {RegionBE, {26, 5, 2026}, "Pfingstferien"},
        {RegionBE, {15, 5, 2026}, ""},   // an unterrichtsfreier Tag
        {RegionNI, {15, 5, 2026}, ""},   // Tag nach Himmelfahrt
        {RegionNI, {11, 6, 2030}, "Pfingstferien"},
        {RegionHB, {6, 6, 2028}, "Pfingstferien"},
        {RegionHB, {4, 10, 2029}, ""},   // the days after 3 October 2029, without a name of their own
        {RegionHH, {17, 12, 2025}, "Weihnachtsferien"},
        {RegionHH, {29, 12, 2028}, "Weihnachtsferien"},
        {RegionHH, {30, 12, 2028}, ""},  // one collection runs on to Sunday; the KMK ends on Friday
        {RegionHH, {2, 2, 2029}, ""},    // the Halbjahrespause
        {RegionHE, {10, 1, 2026}, "Weihnachtsferien"},
        {RegionHE, {11, 1, 2030}, "Weihnachtsferien"},
        {RegionHE, {22, 4, 2030}, "Osterferien"},
        {RegionSL, {31, 12, 2026}, "Weihnachtsferien"},
        {RegionSL, {1, 1, 2027}, ""},
        {RegionSL, {29, 2, 2028}, "Fastnachtsferien"},
        {RegionSL, {12, 2, 2029}, "Fastnachtsferien"},
        {RegionSL, {25, 2, 2030}, ""},   // in one collection only
        {RegionTHKatholisch, {6, 10, 2025}, "Herbstferien"},
        {RegionTH, {22, 10, 2029}, ""},  // in one collection only
        {RegionBW, {25, 3, 2027}, "Osterferien"},
        {RegionBW, {31, 10, 2025}, ""},  // the school-free Reformationsfest after the autumn holidays
        {RegionBW, {15, 4, 2028}, "Osterferien"},   // over Good Friday and Easter
        {RegionBW, {8, 9, 2029}, "Sommerferien"},
        {RegionBW, {21, 6, 2030}, "Pfingstferien"},
        {RegionBW, {7, 9, 2030}, "Sommerferien"},
        {RegionBW, {8, 9, 2030}, ""},
        {RegionMV, {20, 12, 2025}, "Weihnachtsferien"},  // the Land's ordinance as amended in 2025
        {RegionMV, {25, 10, 2025}, ""},
        {RegionMV, {15, 10, 2026}, "Herbstferien"},
        {RegionMV, {26, 11, 2026}, ""},  // a day without lessons, no holidays
        {RegionMV, {22, 3, 2027}, ""},
        {RegionMV, {2, 4, 2027}, "Osterferien"},
        {RegionMV, {4, 1, 2028}, "Weihnachtsferien"},
        {RegionMV, {17, 2, 2028}, "Winterferien"},
        {RegionMV, {18, 2, 2028}, ""},   // school-free, no Ferien
        {RegionMV, {21, 4, 2028}, "Osterferien"},
        {RegionMV, {28, 7, 2029}, "Sommerferien"},
        {RegionST, {30, 4, 2029}, ""},
        {RegionST, {11, 5, 2029}, "Pfingstferien"},
        {RegionST, {23, 8, 2030}, "Sommerferien"},
        {RegionSN, {1, 3, 2030}, "Winterferien"},
        {RegionSH, {2, 2, 2026}, ""},    // no winter holidays in the KMK's calendar
        {RegionSH, {3, 8, 2029}, "Sommerferien"},
        {RegionSH, {4, 8, 2029}, ""},    // the long-term summer plan's 8 August is not the Land's
        {RegionSH, {8, 1, 2030}, "Weihnachtsferien"},
    };
    for (const Fall& f : Faelle) {
        const SchulferienErgebnisTyp e = SchulferienLesen(f.Region, f.Tag, f.Tag);
        const std::string Was = SchulferienLand(f.Region) + " " + Tag(f.Tag);
        if (*f.Name == '\0') {
            EXPECT_TRUE(e.Termine.empty()) << Was;
            continue;
        }
        ASSERT_EQ(e.Termine.size(), 1u) << Was;
        EXPECT_EQ(e.Termine[0].Text, f.Name) << Was;
        EXPECT_TRUE(e.Termine[0].Ganztaegig);
    }
}

TEST(Schulferien, SpansOfTheRangeWithStableUids) {
    const SchulferienErgebnisTyp e = SchulferienLesen(RegionMV, {1, 1, 2026}, {31, 12, 2026});
    EXPECT_EQ(e.Meldung, "");
    std::vector<std::string> Uids;
    for (const TerminSpanneTyp& t : e.Termine) Uids.push_back(t.Uid);
    const std::vector<std::string> Erwartet = {
        "schulferien-mv-2025-26-weihnachtsferien@jahrbogen", "schulferien-mv-2025-26-winterferien@jahrbogen",
        "schulferien-mv-2025-26-osterferien@jahrbogen",      "schulferien-mv-2025-26-pfingstferien@jahrbogen",
        "schulferien-mv-2025-26-sommerferien@jahrbogen",     "schulferien-mv-2026-27-herbstferien@jahrbogen",
        "schulferien-mv-2026-27-weihnachtsferien@jahrbogen",
    };
    EXPECT_EQ(Uids, Erwartet);
    // The Christmas holidays begun in 2025 touch the range and keep their first day.
    EXPECT_EQ(Tag(e.Termine.front().Beginn), "20.12.2025");
    EXPECT_EQ(Tag(e.Termine.back().Ende), "02.01.2027");
}

TEST(Schulferien, AYearBeyondTheTableSaysItsHolidaysAreNotYetKnown) {
    const std::string Hinweis = "eine Kalenderdatei mit ihnen lässt sich als Quelle hinzufügen.";
    EXPECT_EQ(SchulferienLesen(RegionBY, {1, 1, 2026}, {31, 12, 2029}).Meldung, "");
    const SchulferienErgebnisTyp Spaet = SchulferienLesen(RegionBY, {1, 1, 2030}, {31, 12, 2031});
    EXPECT_EQ(Spaet.Meldung, "Schulferien Bayern: die Tabelle des Programms reicht vom Schuljahr 2025/26 bis "
                             "2029/30; die von 2030 sind nur zum Teil bekannt; die von 2031 sind noch nicht "
                             "bekannt; " + Hinweis);
    EXPECT_FALSE(Spaet.Termine.empty());
    const SchulferienErgebnisTyp Leer = SchulferienLesen(RegionBY, {1, 1, 2032}, {31, 12, 2032});
    EXPECT_TRUE(Leer.Termine.empty());
    EXPECT_NE(Leer.Meldung.find("die von 2032 sind noch nicht bekannt"), std::string::npos) << Leer.Meldung;
    const SchulferienErgebnisTyp Frueh = SchulferienLesen(RegionBE, {1, 1, 2020}, {31, 12, 2020});
    EXPECT_NE(Frueh.Meldung.find("Schulferien Berlin: "), std::string::npos);
    EXPECT_NE(Frueh.Meldung.find("die von 2020 sind nicht enthalten"), std::string::npos) << Frueh.Meldung;
    EXPECT_EQ(SchulferienLesen(RegionBE, {1, 1, 2026}, {31, 12, 2028}).Meldung, "");
    // A school year that misses published periods leaves the years it touches known in part.
    EXPECT_EQ(SchulferienLesen(RegionTH, {1, 1, 2029}, {31, 12, 2029}).Meldung,
              "Schulferien Thüringen: die Tabelle des Programms reicht vom Schuljahr 2025/26 bis 2029/30; die von "
              "2029 sind nur zum Teil bekannt; " + Hinweis);
    for (std::size_t i = 0; i < SchulferienLueckenZahl; ++i) {
        const std::vector<int32_t> Jahre = SchulferienSchuljahre(SchulferienLuecken[i].Land);
        EXPECT_TRUE(std::binary_search(Jahre.begin(), Jahre.end(), SchulferienLuecken[i].Schuljahr))
            << SchulferienLuecken[i].Land;
    }
}

// The source reaches the sheet as its place in the files read: the sheet's region's Land.
TEST(Schulferien, TheSourceOfTheSettingsReadsTheTableOfTheSheetsLand) {
    EinstellTyp E;
    EinstellVorgabe(E);
    E.Jahr = 2026;
    E.Region = RegionTHKatholisch;
    E.TermineAnzeigen = true;
    E.Quellen = {SchulferienQuelle(0)};
    const std::vector<std::string> Orte = TerminDateienDerEinstellung(E);
    ASSERT_EQ(Orte.size(), 1u);
    int32_t Region = 0;
    ASSERT_TRUE(IstSchulferienOrt(Orte[0], Region));
    EXPECT_EQ(Region, RegionTHKatholisch);
    EXPECT_FALSE(IstSchulferienOrt("schulferien.txt", Region));
    EXPECT_FALSE(IstSchulferienOrt("schulferien:x", Region));
    const TermineGelesenTyp Gelesen = TermineDerEinstellung(E);
    ASSERT_EQ(Gelesen.Meldungen.size(), 1u);
    EXPECT_EQ(Gelesen.Meldungen[0], "");
    ASSERT_FALSE(Gelesen.Termine.empty());
    EXPECT_EQ(Gelesen.Termine.front().Text, "Weihnachtsferien");
    EXPECT_EQ(Tag(Gelesen.Termine.front().Ende), "03.01.2026");
    E.Jahr = 2030;
    EXPECT_NE(TermineDerEinstellung(E).Meldungen[0].find("Schulferien Thüringen: "), std::string::npos);
}
