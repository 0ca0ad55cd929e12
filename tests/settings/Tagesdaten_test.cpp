#include "settings/Tagesdaten.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "astro/SONNAUF3.h"
#include "settings/Einstell.h"
#include "support/KalenderAusgabe.h"

namespace {

int32_t Minuten(const ZeitTyp& z) { return z.Stunde * 60 + z.Minute; }

}  // namespace

TEST(Tagesdaten, TheSheetsYearIsTheStoredYearReadAsAShortYear) {
    struct Case { int32_t Gespeichert; uint16_t Jahr; };
    const Case cases[] = {
        {0, 2000}, {24, 2024}, {79, 2079}, {80, 1980}, {99, 1999}, {100, 100},
        {1582, 1582}, {2024, 2024}, {9999, 9999}, {65536 + 2024, 2024}, {65535, 65535},
    };
    for (const auto& c : cases) EXPECT_EQ(BlattJahr(c.Gespeichert), c.Jahr) << c.Gespeichert;
}

TEST(Tagesdaten, TheCalendarGapIsTheFifthToTheFourteenthOfOctober1582) {
    struct Case { DatumTyp Datum; bool Luecke; };
    const Case cases[] = {
        {{4, 10, 1582}, false}, {{5, 10, 1582}, true}, {{14, 10, 1582}, true},
        {{15, 10, 1582}, false}, {{5, 10, 1583}, false}, {{5, 11, 1582}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Kalenderluecke(c.Datum), c.Luecke) << Zeigen(c.Datum);
}

TEST(Tagesdaten, TheRecordGivesPlaceHorizonAndTableOfItsSunMode) {
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.Laenge = 1107000;
    e.Breite = -4945000;
    e.Zeitzone = 2;
    for (int32_t Modus = 0; Modus <= 3; ++Modus) {
        e.Rechenmode = Modus;
        const SonnenOrtTyp o = SonnenOrt(e);
        EXPECT_EQ(o.Amtlich, Modus == 1) << Modus;
        EXPECT_EQ(o.Zeitzone, 2);
        EXPECT_DOUBLE_EQ(static_cast<double>(o.Laenge), 11.07);
        EXPECT_DOUBLE_EQ(static_cast<double>(o.Breite), -49.45);
        EXPECT_DOUBLE_EQ(static_cast<double>(o.Hoehe), SonnenHoehe(e)) << Modus;
    }
}

TEST(Tagesdaten, TheOfficialTableAlwaysHasATimeAndAPolarNightHasNone) {
    const DatumTyp Datum{21, 12, 2024};
    ZeitTyp Zeit{}, Tabelle{};
    DatumTyp d = Datum;
    AmtlichSonnenaufgang(Tabelle, d);
    EXPECT_TRUE(TagesAufgang(Zeit, Datum, {true, 1, 0.0L, 80.0L, 0.0L}));
    EXPECT_EQ(Zeit, Tabelle);
    d = Datum;
    AmtlichSonnenuntergang(Tabelle, d);
    EXPECT_TRUE(TagesUntergang(Zeit, Datum, {true, 1, 0.0L, 80.0L, 0.0L}));
    EXPECT_EQ(Zeit, Tabelle);

    const SonnenOrtTyp Nordkap{false, 1, 25.78L, 71.17L, -50.0L / 60};
    EXPECT_FALSE(TagesAufgang(Zeit, Datum, Nordkap));
    EXPECT_FALSE(TagesUntergang(Zeit, Datum, Nordkap));
    // Nürnberg rises at 8:09 on the shortest day.
    const SonnenOrtTyp Nuernberg{false, 1, 11.07L, 49.45L, -50.0L / 60};
    ASSERT_TRUE(TagesAufgang(Zeit, Datum, Nuernberg));
    EXPECT_NEAR(Minuten(Zeit), 8 * 60 + 9, 3) << Zeigen(Zeit);
}

TEST(Tagesdaten, AMoonPhaseBelongsToTheLocalDayItFallsOn) {
    // Full moon 25 January 2024 17:54 UT, new moon 11 January 11:57 UT, last
    // quarter 2 February 23:18 UT: the next local day in UTC+1.
    struct Case { DatumTyp Datum; int32_t Zeitzone; int32_t Phase; int32_t Minute; };
    const Case cases[] = {
        {{25, 1, 2024}, 1, 3, 18 * 60 + 54}, {{11, 1, 2024}, 1, 1, 12 * 60 + 57},
        {{3, 2, 2024}, 1, 4, 0 * 60 + 18},   {{2, 2, 2024}, 0, 4, 23 * 60 + 18},
        {{2, 2, 2024}, 1, 0, -1},            {{24, 1, 2024}, 1, 0, -1},
    };
    for (const auto& c : cases) {
        ZeitTyp Zeit{1, 2, 3};
        EXPECT_EQ(HauptMondphase(c.Datum, c.Zeitzone, false, Zeit), c.Phase) << Zeigen(c.Datum);
        if (c.Phase == 0) {
            EXPECT_EQ(Zeit, (ZeitTyp{1, 2, 3})) << "no phase leaves the time alone";
            continue;
        }
        EXPECT_LE(std::abs(Minuten(Zeit) - c.Minute), 1) << Zeigen(c.Datum) << " " << Zeigen(Zeit);
        for (int32_t Phase = 1; Phase <= 4; ++Phase) {
            ZeitTyp z{};
            EXPECT_EQ(MondphaseAmTag(c.Datum, c.Zeitzone, Phase, false, z), Phase == c.Phase) << Zeigen(c.Datum) << Phase;
        }
    }
}

TEST(Tagesdaten, TheRecordHoldsTheSpecialDaysInOrderWithTheRegionsHolidaysMarked) {
    struct Case {
        DatumTyp Datum;
        int32_t Region;
        std::vector<std::pair<std::string, bool>> Sondertage;
        int32_t Kalenderwoche;
    };
    const Case cases[] = {
        {{3, 10, 2027}, RegionBY, {{"Tag d. Dt. Einheit", true}, {"Erntedank", false}}, 39},
        {{31, 10, 2027}, RegionBY, {{"Reformationstag", false}, {"Sommerzeit Ende", false}}, 43},
        {{31, 10, 2027}, RegionSN, {{"Reformationstag", true}, {"Sommerzeit Ende", false}}, 43},
        {{31, 10, 2027}, 0, {{"Reformationstag", true}, {"Sommerzeit Ende", true}}, 43},
        {{10, 7, 2024}, RegionBY, {}, 28},
        {{1, 1, 1500}, RegionBY, {{"Neujahr", true}}, 0},
    };
    for (const Case& c : cases) {
        EinstellTyp e;
        EinstellVorgabe(e);
        e.Region = c.Region;
        const TagesdatenTyp Tag = Tagesdaten(c.Datum, e, {"Grillen"});
        std::vector<std::pair<std::string, bool>> Sondertage;
        for (const SondertagEintragTyp& s : Tag.Sondertage) Sondertage.emplace_back(s.Name, s.Feiertag);
        EXPECT_EQ(Sondertage, c.Sondertage) << Zeigen(c.Datum) << " " << c.Region;
        EXPECT_EQ(Tagesname(Tag), c.Sondertage.empty() ? "" : c.Sondertage.front().first);
        bool Feiertag = false;
        for (const auto& s : c.Sondertage) Feiertag = Feiertag || s.second;
        EXPECT_EQ(IstFeiertag(Tag), Feiertag) << Zeigen(c.Datum);
        EXPECT_EQ(Tag.Kalenderwoche, c.Kalenderwoche) << Zeigen(c.Datum);
        EXPECT_EQ(Tag.Wochentag, Wochentag(c.Datum));
        EXPECT_EQ(Tag.EigeneTermine, std::vector<std::string>{"Grillen"});
    }
}

TEST(Tagesdaten, TheRecordTakesTheModeAndSunModeOfItsSettings) {
    // The full moon of 27 June 1991, 02:58 UT, which the stepped search puts on 26 June at 23:08.
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Zeitzone = 1;
    for (const int32_t Genau : {0, 1}) {
        e.AstroGenau = Genau;
        const TagesdatenTyp Am26 = Tagesdaten({26, 6, 1991}, e, {});
        const TagesdatenTyp Am27 = Tagesdaten({27, 6, 1991}, e, {});
        EXPECT_EQ(Am26.Mondphase, Genau ? 0 : 3);
        EXPECT_EQ(Am27.Mondphase, Genau ? 3 : 0);
        EXPECT_EQ(Genau ? Am27.MondphaseZeit : Am26.MondphaseZeit, Genau ? (ZeitTyp{23, 58, 4}) : (ZeitTyp{40, 8, 23}))
            << Zeigen(Genau ? Am27.MondphaseZeit : Am26.MondphaseZeit);
    }
    e.Rechenmode = 1;
    const TagesdatenTyp Amtlich = Tagesdaten({21, 12, 2024}, e, {});
    ZeitTyp Tabelle{};
    DatumTyp d{21, 12, 2024};
    AmtlichSonnenaufgang(Tabelle, d);
    EXPECT_TRUE(Amtlich.AufgangGefunden);
    EXPECT_EQ(Amtlich.Aufgang, Tabelle);
}
