// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/Schulferien.h"

#include <gtest/gtest.h>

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
    EXPECT_GE(*Alle.rbegin(), 2027);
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

// Rows as the second source gives them, and what the sources' differences left out.
TEST(Schulferien, RowsAsTheSecondSourceGivesThem) {
    struct Fall {
        int32_t     Region;
        DatumTyp    Tag;
        const char* Name;  // empty: no school holidays that day
    } const Faelle[] = {
        {RegionBY, {16, 2, 2026}, "Frühjahrsferien"},
        {RegionBYKatholisch, {14, 9, 2026}, "Sommerferien"},
        {RegionBY, {15, 9, 2026}, ""},
        {RegionBY, {18, 11, 2026}, ""},  // Buß- und Bettag: only one source counts it
        {RegionNW, {20, 7, 2026}, "Sommerferien"},
        {RegionNW, {1, 9, 2026}, "Sommerferien"},
        {RegionHH, {17, 12, 2025}, "Weihnachtsferien"},
        {RegionHE, {10, 1, 2026}, "Weihnachtsferien"},
        {RegionSL, {31, 12, 2026}, "Weihnachtsferien"},
        {RegionSL, {1, 1, 2027}, ""},
        {RegionTHKatholisch, {6, 10, 2025}, "Herbstferien"},
        {RegionBW, {25, 3, 2027}, "Osterferien"},
        {RegionBW, {31, 10, 2025}, ""},  // the movable day after the autumn holidays
        {RegionMV, {26, 11, 2026}, ""},             // a day without lessons, no holidays
        {RegionMV, {22, 3, 2027}, "Osterferien"},   // decided by a third source
        {RegionMV, {1, 4, 2027}, ""},
        {RegionMV, {4, 1, 2028}, "Weihnachtsferien"},
        {RegionBW, {15, 4, 2028}, "Osterferien"},   // over Good Friday and Easter
        {RegionSL, {29, 2, 2028}, "Winterferien"},
        {RegionNW, {6, 11, 2027}, "Herbstferien"},
        {RegionSH, {2, 2, 2026}, ""},   // only one source has winter holidays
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
    EXPECT_EQ(Tag(e.Termine.front().Beginn), "22.12.2025");
    EXPECT_EQ(Tag(e.Termine.back().Ende), "02.01.2027");
}

TEST(Schulferien, AYearBeyondTheTableSaysItsHolidaysAreNotYetKnown) {
    const std::string Hinweis = "eine Kalenderdatei mit ihnen lässt sich als Quelle hinzufügen.";
    const SchulferienErgebnisTyp Spaet = SchulferienLesen(RegionBY, {1, 1, 2028}, {31, 12, 2029});
    EXPECT_EQ(Spaet.Meldung, "Schulferien Bayern: die Tabelle des Programms reicht vom Schuljahr 2025/26 bis "
                             "2027/28; die von 2028 sind nur zum Teil bekannt; die von 2029 sind noch nicht "
                             "bekannt; " + Hinweis);
    EXPECT_FALSE(Spaet.Termine.empty());
    const SchulferienErgebnisTyp Leer = SchulferienLesen(RegionBY, {1, 1, 2031}, {31, 12, 2031});
    EXPECT_TRUE(Leer.Termine.empty());
    EXPECT_NE(Leer.Meldung.find("die von 2031 sind noch nicht bekannt"), std::string::npos) << Leer.Meldung;
    const SchulferienErgebnisTyp Frueh = SchulferienLesen(RegionBE, {1, 1, 2020}, {31, 12, 2020});
    EXPECT_NE(Frueh.Meldung.find("Schulferien Berlin: "), std::string::npos);
    EXPECT_NE(Frueh.Meldung.find("die von 2020 sind nicht enthalten"), std::string::npos) << Frueh.Meldung;
    EXPECT_EQ(SchulferienLesen(RegionBE, {1, 1, 2026}, {31, 12, 2027}).Meldung, "");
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
