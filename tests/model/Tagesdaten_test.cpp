// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Tagesdaten.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "astro/MondGenau.h"
#include "astro/SONNAUF3.h"
#include "settings/Einstell.h"
#include "support/KalenderAusgabe.h"

namespace {

int32_t Minuten(const ZeitTyp& z) { return z.Stunde * 60 + z.Minute; }

}  // namespace

// Whether a place can be written with its longitude and latitude in the order given.
template <class Laenge, class Breite, class = void>
struct OrtMit : std::false_type {};
template <class Laenge, class Breite>
struct OrtMit<Laenge, Breite, std::void_t<decltype(SonnenOrtTyp{false, 1, Laenge{}, Breite{}, HoeheTyp{}})>>
    : std::true_type {};

// The numbers of a place and of a day are each of their own kind: a bare number
// or one of another kind does not take a field's place.
TEST(Tagesdaten, ThePlacesAndTheDaysNumbersCannotBeSwapped) {
    static_assert(OrtMit<LaengeTyp, BreiteTyp>::value);
    static_assert(!OrtMit<BreiteTyp, LaengeTyp>::value);
    static_assert(!OrtMit<long double, long double>::value);
    static_assert(!std::is_convertible_v<int32_t, WochentagTyp>);
    static_assert(!std::is_convertible_v<KalenderwocheTyp, WochentagTyp>);
    static_assert(!std::is_convertible_v<MondphaseTyp, JahreszeitTyp>);
    static_assert(!std::is_convertible_v<JahreszeitTyp, MondphaseTyp>);
    // Read as the numbers they are.
    const TagesdatenTyp Tag = Tagesdaten({5, 1, 2027}, {false, 1, LaengeTyp(11.07L), BreiteTyp(49.45L), HoeheTyp(-0.83L)},
                                         0, false, {});
    EXPECT_EQ(Tag.Wochentag, 2);
    EXPECT_EQ(Tag.Kalenderwoche, 1);
    EXPECT_EQ(Tag.Jahreszeit, 3);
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
    EXPECT_TRUE(TagesAufgang(Zeit, Datum, {true, 1, {}, BreiteTyp(80.0L), {}}));
    EXPECT_EQ(Zeit, Tabelle);
    d = Datum;
    AmtlichSonnenuntergang(Tabelle, d);
    EXPECT_TRUE(TagesUntergang(Zeit, Datum, {true, 1, {}, BreiteTyp(80.0L), {}}));
    EXPECT_EQ(Zeit, Tabelle);

    const SonnenOrtTyp Nordkap{false, 1, LaengeTyp(25.78L), BreiteTyp(71.17L), HoeheTyp(-50.0L / 60)};
    EXPECT_FALSE(TagesAufgang(Zeit, Datum, Nordkap));
    EXPECT_FALSE(TagesUntergang(Zeit, Datum, Nordkap));
    // Nürnberg rises at 8:09 on the shortest day.
    const SonnenOrtTyp Nuernberg{false, 1, LaengeTyp(11.07L), BreiteTyp(49.45L), HoeheTyp(-50.0L / 60)};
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
        ZeitTyp Zeit = Uhr(3, 2, 1);
        EXPECT_EQ(HauptMondphase(c.Datum, c.Zeitzone, false, Zeit), c.Phase) << Zeigen(c.Datum);
        if (c.Phase == 0) {
            EXPECT_EQ(Zeit, Uhr(3, 2, 1)) << "no phase leaves the time alone";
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
        EXPECT_EQ(Genau ? Am27.MondphaseZeit : Am26.MondphaseZeit, Genau ? Uhr(4, 58, 23) : Uhr(23, 8, 40))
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

namespace {

// The last Sunday of a month.
DatumTyp LetzterSonntag(int32_t Monat, int32_t Jahr) {
    DatumTyp d{31, static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)};
    while (Wochentag(d) != 7) --d.Tag;
    return d;
}

// «00:26»
std::string Uhr(const ZeitTyp& z) {
    char t[8];
    std::snprintf(t, sizeof t, "%02d:%02d", z.Stunde, z.Minute);
    return t;
}

}  // namespace

TEST(Tagesdaten, OnTheClockChangeSundaysAPhaseStandsOnceInTheClockInForceAtIt) {
    // Germany's sheet in UTC+1: summer time from the last Sunday of March 1:00 UT
    // to the last Sunday of October 1:00 UT. Zeit "": the phase is not on that day.
    struct Case {
        DatumTyp Datum;
        bool Genau;
        int32_t Phase;
        const char* Zeit;
    };
    const Case cases[] = {
        // Full moon 27 October 1901, 15:06:49 UT: after the change, 16:06 standard time;
        // the stepped one's own moment likewise in standard time.
        {{27, 10, 1901}, true, 3, "16:06"},
        {{27, 10, 1901}, false, 3, "10:04"},
        // First quarter 25 October 1914 and full moon 28 October 1928 between 23:00
        // and 24:00 standard time: on the Sunday, not lost.
        {{25, 10, 1914}, true, 2, "23:43"},
        {{26, 10, 1914}, true, 2, ""},
        {{28, 10, 1928}, true, 3, "23:43"},
        {{29, 10, 1928}, true, 3, ""},
        {{28, 10, 1928}, false, 3, "19:39"},
        // First quarter 27 March 1977, 22:26 UT: 00:26 summer time on the Monday
        // only; the stepped one, on the Sunday evening, in summer time.
        {{27, 3, 1977}, true, 2, ""},
        {{28, 3, 1977}, true, 2, "00:26"},
        {{27, 3, 1977}, false, 2, "21:19"},
        {{28, 3, 1977}, false, 2, ""},
        // October, before the change (summer time up to 1:00 UT, the first 2:xx) and after it.
        {{27, 10, 2013}, true, 4, "01:40"},
        {{27, 10, 2013}, false, 4, "01:41"},
        {{28, 10, 2040}, true, 4, "02:26"},
        {{28, 10, 2040}, false, 4, "02:26"},
        {{30, 10, 2067}, true, 4, "02:07"},
        {{30, 10, 2067}, false, 4, "05:06"},
        {{25, 10, 2043}, true, 4, "03:27"},
        {{25, 10, 2043}, false, 4, "03:27"},
        // March, before 2:00 standard time and after it (3:00 summer time on).
        {{26, 3, 2045}, true, 2, "01:56"},
        {{26, 3, 2045}, false, 2, "01:55"},
        {{25, 3, 2001}, true, 1, "03:21"},
        {{25, 3, 2001}, false, 1, "01:28"},
        {{31, 3, 1974}, true, 2, "03:44"},
        {{31, 3, 1974}, false, 2, "03:46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Zeigen(c.Datum) << (c.Genau ? " genau" : " fortgeschrieben"));
        ZeitTyp z{};
        const bool Gefunden = MondphaseAmTag(c.Datum, 1, c.Phase, c.Genau, z);
        EXPECT_EQ(Gefunden, std::string(c.Zeit) != "");
        if (Gefunden) {
            EXPECT_EQ(Uhr(z), c.Zeit);
        }
    }
}

TEST(Tagesdaten, EveryExactPhaseOfTheClockChangeWeeksStandsOnItsLocalDayAndMinute) {
    // Each true phase within three days of a change, converted here from universal
    // time by the moments of the change, is found on its local day at its minute
    // and on no other day of the week.
    int32_t Gepruefte = 0;
    for (int32_t Jahr = 1900; Jahr <= 2100; ++Jahr) {
        const DatumTyp Anfang = LetzterSonntag(3, Jahr), Ende = LetzterSonntag(10, Jahr);
        const long double SommerVon = JulianischesDatum(Anfang, Uhr(1));
        const long double SommerBis = JulianischesDatum(Ende, Uhr(1));
        for (const DatumTyp& Sonntag : {Anfang, Ende}) {
            const long double Mitte = JulianischesDatum(Sonntag, Uhr(12));
            for (int32_t Phase = 1; Phase <= 4; ++Phase) {
                for (long k = MeeusLunation(Mitte, Phase) - 1; k <= MeeusLunation(Mitte, Phase) + 1; ++k) {
                    const long double Wt = MeeusPhaseJD(k, Phase);
                    if (Wt < Mitte - 3.0L || Wt > Mitte + 3.0L) continue;
                    const int32_t Zone = Wt >= SommerVon && Wt < SommerBis ? 2 : 1;
                    DatumTyp Tag{};
                    ZeitTyp Zeit{};
                    DatumAusJulianisch(Wt + Zone / 24.0L, Tag, Zeit);
                    for (int32_t d = -3; d <= 3; ++d) {
                        DatumTyp Datum = Sonntag;
                        ZeitTyp Mittag = Uhr(12);
                        AddStunden(Datum, Mittag, 24 * d);
                        ZeitTyp z{};
                        const bool Gefunden = MondphaseAmTag(Datum, 1, Phase, true, z);
                        EXPECT_EQ(Gefunden, Datum == Tag) << Zeigen(Datum) << " phase " << Phase << " at " << Zeigen(Tag);
                        if (Gefunden && Datum == Tag) {
                            EXPECT_EQ(Uhr(z), Uhr(Zeit)) << Zeigen(Tag) << " phase " << Phase;
                        }
                    }
                    ++Gepruefte;
                }
            }
        }
    }
    EXPECT_GT(Gepruefte, 300);
}
