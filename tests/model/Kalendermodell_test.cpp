// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar model: one walk over a range gives what each day asked alone
// gives, and the moments of the range once.
#include "model/Kalendermodell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "astro/Sonnauf2.h"
#include "settings/Einstell.h"
#include "support/KalenderAusgabe.h"

namespace {

int32_t Sekunden(const ZeitTyp& z) { return (z.Stunde * 60 + z.Minute) * 60 + z.Sekunde; }

// Every field of two records alike; the first difference named.
::testing::AssertionResult GleicheTage(const TagesdatenTyp& a, const TagesdatenTyp& b) {
    const auto Anders = [&](const char* Feld) {
        return ::testing::AssertionFailure() << Zeigen(a.Datum) << ": " << Feld;
    };
    if (a.Datum != b.Datum) return Anders("Datum");
    if (a.Wochentag != b.Wochentag) return Anders("Wochentag");
    if (a.AufgangGefunden != b.AufgangGefunden || a.Aufgang != b.Aufgang) return Anders("Aufgang");
    if (a.UntergangGefunden != b.UntergangGefunden || a.Untergang != b.Untergang) return Anders("Untergang");
    if (a.Sondertage.size() != b.Sondertage.size()) return Anders("Sondertage");
    for (std::size_t i = 0; i < a.Sondertage.size(); ++i) {
        const SondertagEintragTyp &x = a.Sondertage[i], &y = b.Sondertage[i];
        if (x.Nummer != y.Nummer || x.Name != y.Name || x.Feiertag != y.Feiertag) return Anders("Sondertage");
    }
    if (a.Mondphase != b.Mondphase || a.MondphaseZeit != b.MondphaseZeit) return Anders("Mondphase");
    if (a.Jahreszeit != b.Jahreszeit) return Anders("Jahreszeit");
    if (a.EigeneTermine != b.EigeneTermine) return Anders("EigeneTermine");
    if (a.Kalenderwoche != b.Kalenderwoche) return Anders("Kalenderwoche");
    return ::testing::AssertionSuccess();
}

KalenderAnfrageTyp Anfrage(const DatumTyp& Von, const DatumTyp& Bis, int32_t Zeitzone, bool Genau) {
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.Zeitzone = Zeitzone;
    return {Von, Bis, SonnenOrt(e), RegionBY, Genau};
}

}  // namespace

// The moon phases are searched once per lunation; each day still gets what the
// four searches from its own 00:00 give: the years where the stepped method
// hands over to the true one, the calendar change, the clock-change Sundays
// of every year, far years, zones east and west.
TEST(Kalendermodell, EveryDayIsTheRecordOfTheDayAskedAlone) {
    struct Case { uint16_t Jahr; int32_t Zeitzone; bool Genau; };
    const Case cases[] = {
        {2024, 1, false}, {2025, 1, true},  {1403, 1, false}, {1404, 1, false}, {4082, 1, false},
        {4083, 1, false}, {1582, 1, false}, {1582, 1, true},  {1, 1, false},    {9999, 1, true},
        {2026, -5, false}, {2026, 12, false}, {1930, 1, false}, {627, -11, false},
    };
    std::vector<Case> Alle(std::begin(cases), std::end(cases));
    // And a spread over the years of the sheet, in both modes.
    for (int32_t Jahr = 1; Jahr <= 9999; Jahr += 97)
        for (const bool Genau : {false, true}) Alle.push_back({static_cast<uint16_t>(Jahr), 1, Genau});
    for (const Case& c : Alle) {
        const KalenderAnfrageTyp a = Anfrage({1, 1, c.Jahr}, {31, 12, c.Jahr}, c.Zeitzone, c.Genau);
        const KalendermodellTyp m = Kalendermodell(a);
        ASSERT_EQ(m.Tage.size(), static_cast<std::size_t>(c.Jahr == 1582 ? 355 : IstSchaltjahr(c.Jahr) ? 366 : 365))
            << c.Jahr;
        for (const TagesdatenTyp& t : m.Tage)
            EXPECT_TRUE(GleicheTage(t, Tagesdaten(t.Datum, a.Ort, a.Regionen, a.Genau, {})))
                << c.Jahr << " zone " << c.Zeitzone << " genau " << c.Genau;
    }
    SonnenProtokollFreigeben();
}

TEST(Kalendermodell, TheMomentsAreThoseOfTheDaysInTimeOrder) {
    const KalendermodellTyp m = Kalendermodell(Anfrage({1, 1, 2027}, {31, 12, 2027}, 1, false));
    int32_t Phasen = 0, Jahreszeiten = 0;
    for (std::size_t i = 0; i < m.Ereignisse.size(); ++i) {
        const KalenderEreignisTyp& e = m.Ereignisse[i];
        if (i > 0) {
            const KalenderEreignisTyp& v = m.Ereignisse[i - 1];
            EXPECT_TRUE(Datumscode(v.Datum) < Datumscode(e.Datum) ||
                        (v.Datum == e.Datum && Sekunden(v.Zeit) <= Sekunden(e.Zeit)))
                << Zeigen(e.Datum);
        }
        const TagesdatenTyp* t = m.Tag(e.Datum);
        ASSERT_NE(t, nullptr) << Zeigen(e.Datum);
        if (e.Art == EreignisArt::Jahreszeit) {
            ++Jahreszeiten;
            continue;
        }
        ++Phasen;
        // The day shows its highest phase; a lower one of the same day is a moment of the range too.
        EXPECT_GE(t->Mondphase, e.Nummer) << Zeigen(e.Datum);
        if (t->Mondphase == e.Nummer) {
            EXPECT_EQ(t->MondphaseZeit, e.Zeit) << Zeigen(e.Datum);
        }
    }
    for (const TagesdatenTyp& t : m.Tage) {
        if (t.Mondphase == 0) continue;
        bool Da = false;
        for (const KalenderEreignisTyp& e : m.Ereignisse)
            Da = Da || (e.Art == EreignisArt::Mondphase && e.Datum == t.Datum && e.Nummer == t.Mondphase);
        EXPECT_TRUE(Da) << Zeigen(t.Datum);
    }
    EXPECT_GE(Phasen, 48);
    EXPECT_LE(Phasen, 52);
    EXPECT_EQ(Jahreszeiten, 4);
    // The December solstice of 2027 falls on the 22nd (01:42 UTC).
    bool Winter = false;
    for (const KalenderEreignisTyp& e : m.Ereignisse) {
        if (e.Art != EreignisArt::Jahreszeit || e.Nummer != 3) continue;
        Winter = true;
        EXPECT_EQ(e.Datum, (DatumTyp{22, 12, 2027}));
    }
    EXPECT_TRUE(Winter);
    SonnenProtokollFreigeben();
}

// A range over the year's end: each year's own dates on its days, the days in
// order, the lookup by date.
TEST(Kalendermodell, ARangeAcrossTheYearsEndKeepsEachYearsOwnDates) {
    const auto Spanne = [](DatumTyp Beginn, DatumTyp Ende, const char* Text) {
        TerminSpanneTyp t;
        t.Beginn = Beginn;
        t.Ende = Ende;
        t.Text = Text;
        return t;
    };
    const std::vector<TerminSpanneTyp> Termine = {
        Spanne({24, 12, 2026}, {24, 12, 2026}, "Heiligabend"), Spanne({1, 1, 2027}, {1, 1, 2027}, "Neujahrsempfang"),
        Spanne({2, 1, 2027}, {2, 1, 2027}, "Nur 2027"),        Spanne({2, 1, 2026}, {2, 1, 2026}, "Nur 2026"),
        Spanne({30, 12, 2026}, {3, 1, 2027}, "Skifreizeit"),    Spanne({1, 12, 2026}, {19, 12, 2026}, "Davor"),
    };
    const KalendermodellTyp m = Kalendermodell(Anfrage({20, 12, 2026}, {10, 1, 2027}, 1, false), Termine);
    ASSERT_EQ(m.Tage.size(), 22u);
    EXPECT_EQ(m.Tage.front().Datum, (DatumTyp{20, 12, 2026}));
    EXPECT_EQ(m.Tage.back().Datum, (DatumTyp{10, 1, 2027}));
    for (std::size_t i = 1; i < m.Tage.size(); ++i) EXPECT_EQ(m.Tage[i].Datum, Folgetag(m.Tage[i - 1].Datum));
    ASSERT_NE(m.Tag({24, 12, 2026}), nullptr);
    EXPECT_EQ(m.Tag({24, 12, 2026})->EigeneTermine, std::vector<std::string>{"Heiligabend"});
    EXPECT_EQ(m.Tag({1, 1, 2027})->EigeneTermine, (std::vector<std::string>{"Neujahrsempfang", "Skifreizeit"}));
    EXPECT_EQ(m.Tag({2, 1, 2027})->EigeneTermine, (std::vector<std::string>{"Nur 2027", "Skifreizeit"}));
    // A span across the year's end stands on each of its days, in both years.
    for (const DatumTyp d : {DatumTyp{30, 12, 2026}, DatumTyp{31, 12, 2026}, DatumTyp{1, 1, 2027}, DatumTyp{3, 1, 2027}}) {
        const std::vector<std::string>& t = m.Tag(d)->EigeneTermine;
        EXPECT_NE(std::find(t.begin(), t.end(), "Skifreizeit"), t.end()) << Zeigen(d);
    }
    EXPECT_TRUE(m.Tag({4, 1, 2027})->EigeneTermine.empty());
    // The spans that touch the range, in the order read.
    EXPECT_EQ(m.Spannen, (std::vector<int32_t>{0, 1, 2, 4}));
    EXPECT_EQ(m.Tag({19, 12, 2026}), nullptr);
    EXPECT_EQ(m.Tag({11, 1, 2027}), nullptr);
    // The winter solstice of 2026 is the range's one season start.
    int32_t Jahreszeiten = 0;
    for (const KalenderEreignisTyp& e : m.Ereignisse) Jahreszeiten += e.Art == EreignisArt::Jahreszeit;
    EXPECT_EQ(Jahreszeiten, 1);
    SonnenProtokollFreigeben();
}

TEST(Kalendermodell, TheGapOf1582AndAnEmptyRangeHaveNoDays) {
    const KalendermodellTyp Luecke = Kalendermodell(Anfrage({1, 10, 1582}, {31, 10, 1582}, 1, false));
    EXPECT_EQ(Luecke.Tage.size(), 21u);
    EXPECT_NE(Luecke.Tag({4, 10, 1582}), nullptr);
    EXPECT_EQ(Luecke.Tag({5, 10, 1582}), nullptr);
    EXPECT_EQ(Luecke.Tag({14, 10, 1582}), nullptr);
    EXPECT_NE(Luecke.Tag({15, 10, 1582}), nullptr);
    for (const KalenderEreignisTyp& e : Luecke.Ereignisse) EXPECT_NE(Luecke.Tag(e.Datum), nullptr) << Zeigen(e.Datum);
    const KalendermodellTyp Leer = Kalendermodell(Anfrage({2, 1, 2027}, {1, 1, 2027}, 1, false));
    EXPECT_TRUE(Leer.Tage.empty());
    EXPECT_TRUE(Leer.Ereignisse.empty());
    SonnenProtokollFreigeben();
}

// The sheet's request: the stored year read as the sheet reads it, its place and modes.
TEST(Kalendermodell, TheSheetsRequestIsItsYearPlaceAndModes) {
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.Jahr = 27;
    e.Region = RegionBE;
    e.AstroGenau = 1;
    const KalenderAnfrageTyp a = JahresAnfrage(e);
    EXPECT_EQ(a.Von, (DatumTyp{1, 1, 2027}));
    EXPECT_EQ(a.Bis, (DatumTyp{31, 12, 2027}));
    EXPECT_EQ(a.Regionen, RegionBE);
    EXPECT_TRUE(a.Genau);
    EXPECT_EQ(a.Ort.Zeitzone, e.Zeitzone);
    EXPECT_EQ(TageDesJahres(e).size(), 365u);
    SonnenProtokollFreigeben();
}
