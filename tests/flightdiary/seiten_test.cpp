// SPDX-License-Identifier: GPL-3.0-or-later
// The page list: which days get sheets, in which order and with which numbers,
// the doubled weekend sheets, the texts and the flying times of each sheet.
#include "Flugbuch.h"

#include "astro/SONNAUF3.h"
#include "astro/Sonnauf2.h"
#include "text/l_str.h"

#include <set>

namespace {

class SeitenTest : public FlugbuchTest {};

// The numbers of a list are 1..n, each once, in the order the entries were made.
void NummernPruefen(const FlugbuchDataTyp& j) {
    const int32_t n = SeitenAnzahl(j);
    std::set<int32_t> Gesehen;
    for (const SeiteTyp& s : j.Seiten) Gesehen.insert(s.Nummer);
    ASSERT_EQ(static_cast<int32_t>(Gesehen.size()), n);
    for (int32_t i = 1; i <= n; ++i) {
        const SeiteTyp* s = SeiteSuchen(j, i);
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->Nummer, i);
    }
    EXPECT_EQ(SeiteSuchen(j, 0), nullptr);
    EXPECT_EQ(SeiteSuchen(j, n + 1), nullptr);
}

TEST_F(SeitenTest, FirstQuarterOf2010GivesNinetySheetsInDateOrder) {
    struct Case {
        bool Rueckwaerts, Doppelt;
        const char *Erste, *ErsterTag, *Letzte, *LetzterTag;
    };
    const Case cases[] = {
        {false, false, "1.1.2010", "Freitag", "31.3.2010", "Mittwoch"},
        {true, false, "31.3.2010", "Mittwoch", "1.1.2010", "Freitag"},
        // Doubling starts in April.
        {false, true, "1.1.2010", "Freitag", "31.3.2010", "Mittwoch"},
        {true, true, "31.3.2010", "Mittwoch", "1.1.2010", "Freitag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rueckwaerts " << c.Rueckwaerts << " doppelt " << c.Doppelt);
        Job().Rueckwaerts = c.Rueckwaerts;
        Job().DoppelWochenende = c.Doppelt;
        const FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
        ASSERT_EQ(SeitenAnzahl(j), 90);
        NummernPruefen(j);
        EXPECT_EQ(Datum(*SeiteSuchen(j, 1)), c.Erste);
        EXPECT_EQ(SeiteSuchen(j, 1)->TagText, c.ErsterTag);
        EXPECT_EQ(Datum(*SeiteSuchen(j, 90)), c.Letzte);
        EXPECT_EQ(SeiteSuchen(j, 90)->TagText, c.LetzterTag);
        // One day after the other.
        for (int32_t i = 2; i <= 90; ++i) {
            const int32_t Abstand = TageZwischen(SeiteSuchen(j, i - 1)->SeitenDatum, SeiteSuchen(j, i)->SeitenDatum);
            ASSERT_EQ(Abstand, c.Rueckwaerts ? -1 : 1) << i;
        }
        for (const SeiteTyp& s : j.Seiten) {
            EXPECT_FALSE(s.HatFortsetzung);
            EXPECT_FALSE(s.IstFortsetzung);
        }
    }
}

TEST_F(SeitenTest, DoubledSaturdayPutsTheMainSheetFirstInDateOrder) {
    struct Case {
        bool Rueckwaerts;
        const char* Text1;
        bool Hat1, Ist1;
        const char* Text2;
        bool Hat2, Ist2;
    };
    const Case cases[] = {
        {false, "Samstag", true, false, "Fortsetzung (Samstag)", false, true},
        {true, "Fortsetzung (Samstag)", false, true, "Samstag", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Rueckwaerts ? "rueckwaerts" : "vorwaerts");
        Job().Rueckwaerts = c.Rueckwaerts;
        Job().DoppelWochenende = true;
        const FlugbuchDataTyp& j = Bereich(5, 6, 5, 6, 2010);
        ASSERT_EQ(SeitenAnzahl(j), 2);
        NummernPruefen(j);
        const SeiteTyp& s1 = *SeiteSuchen(j, 1);
        const SeiteTyp& s2 = *SeiteSuchen(j, 2);
        EXPECT_EQ(Datum(s1), "5.6.2010");
        EXPECT_EQ(Datum(s2), "5.6.2010");
        EXPECT_EQ(s1.TagText, c.Text1);
        EXPECT_EQ(s1.HatFortsetzung, c.Hat1);
        EXPECT_EQ(s1.IstFortsetzung, c.Ist1);
        EXPECT_EQ(s2.TagText, c.Text2);
        EXPECT_EQ(s2.HatFortsetzung, c.Hat2);
        EXPECT_EQ(s2.IstFortsetzung, c.Ist2);
        // A Saturday alone is no Sunday: no midday break.
        EXPECT_FALSE(s1.SonnFeiertag);
        EXPECT_EQ(StrTrimRight(s1.TurbineText).find(' '), std::string::npos) << s1.TurbineText;
    }
}

TEST_F(SeitenTest, DoublingTakesWeekendsAndBavarianHolidaysFromAprilToOctober) {
    struct Case {
        int32_t Tag, Monat, Jahr;
        int32_t Blaetter;
    };
    const Case cases[] = {
        {5, 6, 2010, 2},    // Saturday
        {6, 6, 2010, 2},    // Sunday
        {7, 6, 2010, 1},    // Monday
        {3, 10, 2010, 2},   // Sunday, Tag der Deutschen Einheit
        {1, 5, 2012, 2},    // Tuesday, Maifeiertag
        {15, 8, 2011, 1},   // Monday: a holiday of "Bayern (katholisch)" only
        {23, 6, 2011, 2},   // Thursday, Fronleichnam: a holiday of all of Bavaria
        {31, 10, 2010, 2},  // Sunday, last day of the season
        {6, 11, 2010, 1},   // Saturday in November
        {3, 4, 2010, 2},    // Saturday, first month of the season
        {27, 3, 2010, 1},   // Saturday in March
        {5, 4, 2010, 2},    // Ostermontag
    };
    Job().DoppelWochenende = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tag << "." << c.Monat << "." << c.Jahr);
        EXPECT_EQ(SeitenAnzahl(Bereich(c.Tag, c.Monat, c.Tag, c.Monat, c.Jahr)), c.Blaetter);
    }
}

// A holiday of all of Bavaria is doubled, and both its sheets have the flying
// times of a holiday.
TEST_F(SeitenTest, ABavarianHolidayIsDoubledAndMarkedOnBothSheets) {
    Job().DoppelWochenende = true;
    const FlugbuchDataTyp& j = Bereich(23, 6, 23, 6, 2011);
    ASSERT_EQ(SeitenAnzahl(j), 2);
    for (int32_t n = 1; n <= 2; ++n) EXPECT_TRUE(SeiteSuchen(j, n)->SonnFeiertag) << n;
}

TEST_F(SeitenTest, AssumptionDayIsOneSheetWithSundayFlyingTimes) {
    Job().DoppelWochenende = true;
    const FlugbuchDataTyp& j = Bereich(15, 8, 15, 8, 2011);
    ASSERT_EQ(SeitenAnzahl(j), 1);
    const SeiteTyp& s = *SeiteSuchen(j, 1);
    EXPECT_EQ(s.TagText, "Montag");
    EXPECT_TRUE(s.SonnFeiertag);
    // Rozuvivi: pistons from 7:00 without a break, turbines from 9:00 with the break, capped at 20:00.
    EXPECT_LT(s.AmtlAufgang.Stunde, 7);
    EXPECT_GE(s.AmtlUntergang.Stunde, 20);
    const std::string Ende = StrTrim(ZeitText(s.AmtlUntergang));
    EXPECT_EQ(s.KolbenText, StrPadRight("7:00-" + Ende, 23));
    EXPECT_EQ(s.TurbineText, StrPadRight("9:00-13:00 15:00-20:00", 23));
}

TEST_F(SeitenTest, FlyingTimesFollowTheAirfieldsRules) {
    struct Case {
        const char* Gelaende;
        int32_t Tag, Monat, Jahr;
        const char *Kolben, *Turbine, *Sonne;
    };
    // Official times: 17 January 2010 (Sunday) 8:14-16:37, 18 January 2010 8:13-16:39,
    // 1 June 2011 (Wednesday) 5:06-21:21, 15 August 2011 (Monday, Mariä Himmelfahrt)
    // 5:59-20:42, 2 September 2010 (Thursday) 6:28-20:05, 9 April 2010 (Friday) 6:37-19:59.
    const Case cases[] = {
        // A winter Sunday at Rozuvivi: pistons at sunrise, turbines at 9:00 with the break.
        {"ROZUVIVI", 17, 1, 2010, "8:14-16:37", "9:00-13:00 15:00-16:37", "8:14-16:37"},
        // The Monday after: both at sunrise.
        {"ROZUVIVI", 18, 1, 2010, "8:13-16:39", "8:13-16:39", "8:13-16:39"},
        // A summer weekday: pistons from 6:00 to sunset, turbines 8:00 to 20:00.
        {"ROZUVIVI", 1, 6, 2011, "6:00-21:21", "8:00-20:00", "5:06-21:21"},
        {"rozuvivi", 1, 6, 2011, "6:00-21:21", "8:00-20:00", "5:06-21:21"},
        // The cap looks at the hour alone.
        {"ROZUVIVI", 2, 9, 2010, "6:28-20:05", "8:00-20:00", "6:28-20:05"},
        {"ROZUVIVI", 9, 4, 2010, "6:37-19:59", "8:00-19:59", "6:37-19:59"},
        // Vivuzezadava: both groups alike, 8:00 (9:00 on Sundays and holidays) to 20:00.
        {"VIVUZEZADAVA", 1, 6, 2011, "8:00-20:00", "8:00-20:00", "5:06-21:21"},
        {"VIVUZEZADAVA", 15, 8, 2011, "9:00-13:00 15:00-20:00", "9:00-13:00 15:00-20:00", "5:59-20:42"},
        {"VIVUZEZADAVA", 17, 1, 2010, "9:00-13:00 15:00-16:37", "9:00-13:00 15:00-16:37", "8:14-16:37"},
        {"VIVUZEZADAVA", 9, 4, 2010, "8:00-19:59", "8:00-19:59", "6:37-19:59"},
        // Any other name keeps the Rozuvivi hours.
        {"", 15, 8, 2011, "7:00-20:42", "9:00-13:00 15:00-20:00", "5:59-20:42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Gelaende << " " << c.Tag << "." << c.Monat << "." << c.Jahr);
        Job().Gelaende = c.Gelaende;
        const FlugbuchDataTyp& j = Bereich(c.Tag, c.Monat, c.Tag, c.Monat, c.Jahr);
        ASSERT_EQ(SeitenAnzahl(j), 1);
        const SeiteTyp& s = *SeiteSuchen(j, 1);
        EXPECT_EQ(s.KolbenText, StrPadRight(c.Kolben, 23));
        EXPECT_EQ(s.TurbineText, StrPadRight(c.Turbine, 23));
        EXPECT_EQ(s.SonneText, StrPadRight(c.Sonne, 11));
    }
}

TEST_F(SeitenTest, SunsetCapLooksAtTheHourAlone) {
    // Every day of 2011: the capped end is the official sunset before 20:00 and
    // 20:00 from 20:00 on, whatever the minutes.
    Job().Gelaende = "VIVUZEZADAVA";
    const FlugbuchDataTyp& j = Bereich(1, 1, 31, 12, 2011);
    ASSERT_EQ(SeitenAnzahl(j), 365);
    bool Gekappt = false, Knapp = false;
    for (const SeiteTyp& s : j.Seiten) {
        const ZeitTyp& u = s.AmtlUntergang;
        if (u.Stunde >= 20) {
            Gekappt = true;
            EXPECT_EQ(s.KolbenEnde.Stunde, 20);
            EXPECT_EQ(s.KolbenEnde.Minute, 0);
        } else {
            Knapp |= u.Stunde == 19 && u.Minute >= 55;
            EXPECT_EQ(s.KolbenEnde.Stunde, u.Stunde);
            EXPECT_EQ(s.KolbenEnde.Minute, u.Minute);
        }
        EXPECT_EQ(s.TurbineEnde.Stunde, s.KolbenEnde.Stunde);
        EXPECT_EQ(s.TurbineEnde.Minute, s.KolbenEnde.Minute);
    }
    EXPECT_TRUE(Gekappt);
    EXPECT_TRUE(Knapp);
}

TEST_F(SeitenTest, SheetCarriesBothSunTimesAndTheTimeZone) {
    struct Case {
        int32_t Tag, Monat;
        const char* Zone;
    };
    const Case cases[] = {{1, 1, "MEZ  (Winterzeit)"}, {1, 7, "MESZ (Sommerzeit)"}, {31, 10, "MEZ  (Winterzeit)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tag << "." << c.Monat);
        const FlugbuchDataTyp& j = Bereich(c.Tag, c.Monat, c.Tag, c.Monat, 2010);
        const SeiteTyp& s = *SeiteSuchen(j, 1);
        EXPECT_EQ(s.ZeitzoneText, c.Zone);
        DatumTyp d = s.SeitenDatum;
        ZeitTyp Amtlich{};
        AmtlichSonnenaufgang(Amtlich, d);
        EXPECT_EQ(ZeitText(s.AmtlAufgang), ZeitText(Amtlich));
        // The airfield's own times lie within a quarter of an hour of Nürnberg's official ones.
        const int32_t Abstand = MinutenZwischen(s.SeitenDatum, s.SeitenDatum, s.AmtlAufgang, s.Tagesdaten.Aufgang);
        EXPECT_LE(std::abs(Abstand), 15);
    }
}

TEST_F(SeitenTest, CounterNumberingCountsDaysPastTheMonthsEnd) {
    Job().DatumDrucken = false;
    const FlugbuchDataTyp& j = Bereich(1, 1, 40, 1, 2010);
    ASSERT_EQ(SeitenAnzahl(j), 40);
    NummernPruefen(j);
    for (int32_t i = 1; i <= 40; ++i) {
        const SeiteTyp& s = *SeiteSuchen(j, i);
        EXPECT_EQ(s.SeitenDatum.Tag, i);
        EXPECT_EQ(s.SeitenDatum.Monat, 1);
        EXPECT_EQ(s.TagText, "");
        EXPECT_EQ(s.SonneText, StrPadRight("---", 11));
        EXPECT_EQ(s.KolbenText, StrPadRight("---", 23));
        EXPECT_EQ(s.TurbineText, StrPadRight("---", 23));
    }
}

TEST_F(SeitenTest, CounterNumberingReachesDay255InAnyMonth) {
    // Counter days far beyond the month's end have no sun times to look up.
    Job().DatumDrucken = false;
    const FlugbuchDataTyp& j = Bereich(1, 12, 255, 12, 2010);
    ASSERT_EQ(SeitenAnzahl(j), 255);
    EXPECT_EQ(SeiteSuchen(j, 255)->SeitenDatum.Tag, 255);
}

TEST_F(SeitenTest, RangeRulesOfTheFirstAndLastMonth) {
    struct Case {
        bool DatumDrucken, Rueckwaerts;
        int32_t VonTag, VonMonat, BisTag, BisMonat;
        int32_t Anzahl;
        const char *Erste, *Letzte;
    };
    const Case cases[] = {
        {true, false, 20, 1, 10, 2, 22, "20.1.2010", "10.2.2010"},
        {true, true, 20, 1, 10, 2, 22, "10.2.2010", "20.1.2010"},
        {true, false, 10, 2, 20, 2, 11, "10.2.2010", "20.2.2010"},
        {true, false, 1, 1, 31, 12, 365, "1.1.2010", "31.12.2010"},
        // Days beyond the month's length select nothing more.
        {true, false, 1, 2, 31, 2, 28, "1.2.2010", "28.2.2010"},
        // Counter numbering forward runs every month up to the end day.
        {false, false, 30, 1, 5, 2, 5, "1.2.2010", "5.2.2010"},
        {false, false, 1, 1, 3, 3, 9, "1.1.2010", "3.3.2010"},
        // Backward it runs from the month's length down.
        {false, true, 30, 1, 5, 2, 7, "5.2.2010", "30.1.2010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.VonTag << "." << c.VonMonat << " - " << c.BisTag << "." << c.BisMonat
                                        << " datum " << c.DatumDrucken << " rueckwaerts " << c.Rueckwaerts);
        Job().DatumDrucken = c.DatumDrucken;
        Job().Rueckwaerts = c.Rueckwaerts;
        const FlugbuchDataTyp& j = Bereich(c.VonTag, c.VonMonat, c.BisTag, c.BisMonat, 2010);
        ASSERT_EQ(SeitenAnzahl(j), c.Anzahl);
        NummernPruefen(j);
        EXPECT_EQ(Datum(*SeiteSuchen(j, 1)), c.Erste);
        EXPECT_EQ(Datum(*SeiteSuchen(j, c.Anzahl)), c.Letzte);
    }
}

TEST_F(SeitenTest, RangesTheWalkCannotFinishGiveAnEmptyList) {
    struct Case {
        bool DatumDrucken, Rueckwaerts;
        int32_t VonTag, VonMonat, BisTag, BisMonat;
    };
    const Case cases[] = {
        {true, false, 20, 3, 10, 3},   // start after end within one month
        {true, false, 1, 5, 31, 3},    // from-month after to-month
        {true, true, 1, 5, 31, 3},
        {true, false, 1, 0, 31, 3},    // month 0
        {true, false, 1, 1, 31, 13},   // month 13
        {true, true, 1, 12, 31, 255},
        {false, false, 1, 1, 0, 1},    // counter ending at day 0
        {false, false, 1, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.VonTag << "." << c.VonMonat << " - " << c.BisTag << "." << c.BisMonat);
        Job().DatumDrucken = c.DatumDrucken;
        Job().Rueckwaerts = c.Rueckwaerts;
        FlugbuchDataTyp& j = Bereich(c.VonTag, c.VonMonat, c.BisTag, c.BisMonat, 2010);
        EXPECT_EQ(SeitenAnzahl(j), 0);
        EXPECT_EQ(SeiteSuchen(j, 1), nullptr);
        j.AktSeite = 1;
        EXPECT_FALSE(SeiteVor(j));
        EXPECT_FALSE(SeiteZurueck(j));
        EXPECT_FALSE(SeiteGehe(j, 1));
        EXPECT_EQ(j.AktSeite, 1);
    }
}

TEST_F(SeitenTest, NavigationStopsAtBothEnds) {
    FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
    j.AktSeite = 1;
    EXPECT_FALSE(SeiteZurueck(j));
    EXPECT_EQ(j.AktSeite, 1);
    EXPECT_TRUE(SeiteVor(j));
    EXPECT_EQ(j.AktSeite, 2);
    EXPECT_TRUE(SeiteZurueck(j));
    EXPECT_EQ(j.AktSeite, 1);
    EXPECT_TRUE(SeiteGehe(j, 90));
    EXPECT_FALSE(SeiteVor(j));
    EXPECT_EQ(j.AktSeite, 90);
    EXPECT_FALSE(SeiteGehe(j, 91));
    EXPECT_FALSE(SeiteGehe(j, 0));
    EXPECT_FALSE(SeiteGehe(j, -5));
    EXPECT_EQ(j.AktSeite, 90);
}

TEST_F(SeitenTest, RebuildingKeepsTheCurrentSheetNumber) {
    FlugbuchDataTyp& j = Bereich(1, 1, 31, 3, 2010);
    j.AktSeite = 7;
    Bereich(1, 6, 30, 6, 2010);
    EXPECT_EQ(j.AktSeite, 7);
    EXPECT_EQ(SeitenAnzahl(j), 30);
    SeitenFreigeben(j);
    EXPECT_EQ(SeitenAnzahl(j), 0);
}

// At every access of the program's job and at every page list of any job, so
// that a job handed on and renamed gets its own airfield's sun times.
TEST_F(SeitenTest, AirfieldNameSetsTheCoordinatesAtEveryAccessAndPageList) {
    struct Case {
        const char* Gelaende;
        double Breite, Laenge;
    };
    const Case cases[] = {
        {"ROZUVIVI", 49 + 40 / 60.0 + 21.42 / 3600, 11 + 6 / 60.0 + 10.84 / 3600},
        {"rozuvivi", 49 + 40 / 60.0 + 21.42 / 3600, 11 + 6 / 60.0 + 10.84 / 3600},
        {"VIVUZEZADAVA", 49 + 37 / 60.0 + 26.53 / 3600, 11 + 4 / 60.0 + 46.07 / 3600},
        {"ROZUVIVI-Ost", 49 + 37 / 60.0 + 26.53 / 3600, 11 + 4 / 60.0 + 46.07 / 3600},
        {"", 49 + 37 / 60.0 + 26.53 / 3600, 11 + 4 / 60.0 + 46.07 / 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Gelaende);
        FlugbuchDaten().Gelaende = c.Gelaende;
        const FlugbuchDataTyp& j = FlugbuchDaten();
        EXPECT_DOUBLE_EQ(j.GelaendeBreite, c.Breite);
        EXPECT_DOUBLE_EQ(j.GelaendeLaenge, c.Laenge);
        FlugbuchDataTyp Eigener;
        FlugbuchVorgabe(Eigener);
        Eigener.DatumVon = Eigener.DatumBis = DatumTyp{1, 6, 2010};
        Eigener.Gelaende = c.Gelaende;
        SeitenErstellen(Eigener);
        EXPECT_DOUBLE_EQ(Eigener.GelaendeBreite, c.Breite);
        EXPECT_DOUBLE_EQ(Eigener.GelaendeLaenge, c.Laenge);
    }
}

TEST_F(SeitenTest, TheDialogsAirfieldIsRozuviviWhereverTheNameHoldsIt) {
    struct Case { const char* Gelaende; const char* Name; };
    const Case cases[] = {
        {"ROZUVIVI", "ROZUVIVI"}, {"rozuvivi", "ROZUVIVI"}, {"ROZUVIVI-Ost", "ROZUVIVI"},
        {"Alt-Rozuvivi", "ROZUVIVI"}, {"VIVUZEZADAVA", "VIVUZEZADAVA"}, {"", "VIVUZEZADAVA"},
        {"Rozu vivi", "VIVUZEZADAVA"},
    };
    for (const Case& c : cases) EXPECT_EQ(GelaendeName(c.Gelaende), c.Name) << c.Gelaende;
}

TEST_F(SeitenTest, DefaultsOfTheJob) {
    FlugbuchDataTyp j;
    j.Seiten.resize(3);
    FlugbuchVorgabe(j);
    EXPECT_TRUE(j.Seiten.empty());
    EXPECT_EQ(j.AktSeite, 1);
    EXPECT_TRUE(j.DatumDrucken);
    // "komplett drucken".
    EXPECT_FALSE(j.DatenDrucken);
    EXPECT_FALSE(j.TabelleDrucken);
    EXPECT_FALSE(j.Doppelseitig);
    EXPECT_FALSE(j.DoppelWochenende);
    EXPECT_FALSE(j.Rueckwaerts);
    EXPECT_EQ(j.AufgangVersatz, 0);
    EXPECT_EQ(j.UntergangVersatz, 0);
    EXPECT_EQ(j.Gelaende, "rozuvivi");
    // The flying season of the clock's year.
    EXPECT_EQ(j.DatumVon.Tag, 1);
    EXPECT_EQ(j.DatumVon.Monat, 4);
    EXPECT_EQ(j.DatumVon.Jahr, 2010);
    EXPECT_EQ(j.DatumBis.Tag, 31);
    EXPECT_EQ(j.DatumBis.Monat, 10);
    EXPECT_EQ(j.DatumBis.Jahr, 2010);
    EXPECT_EQ(j.LinkerRand, 0.5);
    EXPECT_EQ(j.ObererRand, 0.5);
    EXPECT_DOUBLE_EQ(j.GelaendeBreite, 49 + 40 / 60.0 + 21.42 / 3600);
}

TEST_F(SeitenTest, OffsetsMoveTheOfficialTimes) {
    // No control sets them, but the job carries them.
    Job().AufgangVersatz = 30;
    Job().UntergangVersatz = 45;
    const DatumTyp Tag{1, 1, 2010};
    const KalendermodellTyp Modell = Kalendermodell(FlugbuchAnfrage(Job(), Tag, Tag));
    const SeiteTyp s = SeiteErzeugen(Job(), Tag, 1, false, false, Modell.Tag(Tag));
    EXPECT_EQ(StrTrim(ZeitText(s.AmtlAufgang)), "8:51");
    EXPECT_EQ(StrTrim(ZeitText(s.AmtlUntergang)), "15:32");
}

}  // namespace

TEST_F(SeitenTest, TheSunsetTraceHoldsTheLastPageListOnly) {
    const auto Laenge = [] {
        int32_t n = 0;
        for (const SonnenProtokoll* p = SonnenProtokollKopf(); p; p = p->Naechster.get()) ++n;
        return n;
    };
    Bereich(1, 1, 31, 3, 2010);
    const int32_t NachEiner = Laenge();
    EXPECT_EQ(NachEiner, SeitenAnzahl(Job()));
    for (int i = 0; i < 20; ++i) Bereich(1, 1, 31, 3, 2010);
    EXPECT_EQ(Laenge(), NachEiner);
}
