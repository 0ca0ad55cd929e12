// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's shapes: which grid each paper and layout gets, the rule of the
// text's size, and the school year's pages.
#include "Blatt.h"

#include "yearsheet/Blattform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BlattFormTyp Form(PapierTyp p, bool Hoch, AufteilungTyp a = AufteilungTyp::Jahr, int32_t AbMonat = 1) {
    EinstellTyp e = NurRaster(2027);
    e.Papier = static_cast<int32_t>(p);
    e.Hochformat = Hoch;
    e.Aufteilung = static_cast<int32_t>(a);
    e.AbMonat = AbMonat;
    return BlattForm(e);
}

}  // namespace

TEST(Blattform, EachPaperAndLayoutGetsItsGridOrIsRefused) {
    using P = PapierTyp;
    using A = AufteilungTyp;
    struct Case {
        P Papier;
        bool Hoch;
        A Aufteilung;
        int32_t Quer, Hoch_, Zeilen, Seiten, Strich;  // Seiten 0: refused
    };
    const Case cases[] = {
        {P::A4, false, A::Jahr, 6, 2, 34, 1, 1},          // today's sheet
        {P::A4, true, A::Jahr, 4, 3, 32, 1, 1},           // only without the blank lines as large as A4 across
        {P::A4, true, A::JahrDreiSpalten, 0, 0, 0, 0, 0}, // far smaller text
        {P::A4, false, A::JahrDreiSpalten, 0, 0, 0, 0, 0},
        {P::A4, true, A::Halbjahr, 3, 2, 34, 2, 1},
        {P::A4, false, A::Halbjahr, 3, 2, 34, 2, 1},
        {P::A3, false, A::Jahr, 6, 2, 34, 1, 1},
        {P::A3, true, A::JahrDreiSpalten, 3, 4, 34, 1, 1},  // exactly A4's text
        {P::A3, true, A::Halbjahr, 3, 2, 34, 2, 2},
        {P::A2, false, A::Jahr, 6, 2, 34, 1, 2},
        {P::A1, false, A::Jahr, 6, 2, 34, 1, 3},
        {P::A0, false, A::Jahr, 6, 2, 34, 1, 4},
        {P::A0, true, A::Jahr, 4, 3, 34, 1, 4},
        {P::Letter, false, A::Jahr, 6, 2, 34, 1, 1},
        {P::Letter, true, A::Jahr, 0, 0, 0, 0, 0},
        {P::Letter, true, A::Halbjahr, 3, 2, 34, 2, 1},
        {P::Legal, true, A::Jahr, 4, 3, 34, 1, 1},
        {P::Tabloid, true, A::JahrDreiSpalten, 3, 4, 34, 1, 1},
        {P::Tabloid, false, A::Jahr, 6, 2, 34, 1, 1},
    };
    for (const Case& c : cases) {
        const std::string Name = std::string(PapierMass(c.Papier).Name) + (c.Hoch ? " hoch " : " quer ") +
                                 std::to_string(static_cast<int>(c.Aufteilung));
        const BlattSeitenTyp s = BlattSeiten(Form(c.Papier, c.Hoch, c.Aufteilung));
        ASSERT_EQ(static_cast<int32_t>(s.Seiten.size()), c.Seiten) << Name << ": " << s.Fehler;
        EXPECT_EQ(s.Fehler.empty(), c.Seiten > 0) << Name;
        for (std::size_t i = 0; i < s.Seiten.size(); ++i) {
            const BlattGitterTyp& g = s.Seiten[i];
            EXPECT_EQ(g.MonateQuer, c.Quer) << Name;
            EXPECT_EQ(g.MonateHoch, c.Hoch_) << Name;
            EXPECT_EQ(g.ZeilenJeMonat, c.Zeilen) << Name;
            EXPECT_EQ(g.Strichfaktor, c.Strich) << Name;
            EXPECT_EQ(g.ErsterMonat, 1 + static_cast<int32_t>(i) * 6) << Name;
            EXPECT_EQ(g.SeitenHoehe > g.SeitenBreite, c.Hoch) << Name;
        }
    }
    // Today's sheet is the default grid.
    const BlattGitterTyp Heute = BlattSeiten(BlattFormTyp{}).Seiten.at(0), Vorgabe;
    EXPECT_EQ(std::make_tuple(Heute.MonateQuer, Heute.MonateHoch, Heute.ZeilenJeMonat, Heute.SeitenBreite,
                              Heute.SeitenHoehe, Heute.ErsterMonat, Heute.Strichfaktor),
              std::make_tuple(Vorgabe.MonateQuer, Vorgabe.MonateHoch, Vorgabe.ZeilenJeMonat, Vorgabe.SeitenBreite,
                              Vorgabe.SeitenHoehe, Vorgabe.ErsterMonat, Vorgabe.Strichfaktor));
}

TEST(Blattform, NoShapeGivesSmallerTextThanTheLandscapeA4Sheet) {
    // A line of every shape drawn is at least 2100 / 68 tenths of a millimetre,
    // and the lines grow with it.
    for (int32_t p = 0; p < PapierAnzahl; ++p)
        for (const bool Hoch : {false, true})
            for (int32_t a = 0; a < AufteilungAnzahl; ++a)
                for (const int32_t Ab : {1, 8}) {
                    const BlattSeitenTyp s = BlattSeiten(Form(static_cast<PapierTyp>(p), Hoch, static_cast<AufteilungTyp>(a), Ab));
                    for (const BlattGitterTyp& g : s.Seiten) {
                        const double Zeile = double(g.SeitenHoehe) / g.MonateHoch / g.ZeilenJeMonat;
                        EXPECT_GE(Zeile, 2100.0 / 68 - 1e-9) << p << " " << Hoch << " " << a;
                        EXPECT_NEAR(g.Strichfaktor, std::max(1.0, Zeile / (2100.0 / 68)), 0.5) << p << " " << Hoch << " " << a;
                        EXPECT_GE(g.ZeilenJeMonat, 32);
                    }
                }
}

TEST(Blattform, ASchoolYearBeginsInItsMonthAndItsTitleNamesBothYears) {
    const BlattSeitenTyp Jahr = BlattSeiten(Form(PapierTyp::A4, false, AufteilungTyp::Jahr, 8));
    ASSERT_EQ(Jahr.Seiten.size(), 1u);
    EXPECT_EQ(Jahr.Seiten[0].ErsterMonat, 8);
    EXPECT_EQ(BlattJahreText(2027, Jahr.Seiten), " 2027/2028");
    const BlattSeitenTyp Halb = BlattSeiten(Form(PapierTyp::A3, true, AufteilungTyp::Halbjahr, 9));
    ASSERT_EQ(Halb.Seiten.size(), 2u);
    EXPECT_EQ(Halb.Seiten[0].ErsterMonat, 9);
    EXPECT_EQ(Halb.Seiten[1].ErsterMonat, 15);  // March of the next year
    EXPECT_EQ(BlattJahreText(2027, Halb.Seiten), " 2027/2028");
    EXPECT_EQ(BlattJahreText(2027, BlattSeiten(Form(PapierTyp::A3, true, AufteilungTyp::Halbjahr)).Seiten), "");
    EXPECT_EQ(BlattJahreText(2027, {BlattGitterTyp{}}), "");
}

TEST(Blattform, PapersAreNamedAsTypedInAnyCase) {
    EXPECT_EQ(PapierAusName("a3"), PapierTyp::A3);
    EXPECT_EQ(PapierAusName("LETTER"), PapierTyp::Letter);
    EXPECT_EQ(PapierAusName("Tabloid"), PapierTyp::Tabloid);
    EXPECT_EQ(PapierAusName("A5"), std::nullopt);
    EXPECT_EQ(PapierAusName(""), std::nullopt);
    EXPECT_THROW(PapierMass(static_cast<PapierTyp>(8)), ERangeError);
    // A0 is 841 x 1189 mm; the others as their standards say.
    EXPECT_EQ(PapierMass(PapierTyp::A0).Breite, 8410);
    EXPECT_EQ(PapierMass(PapierTyp::A0).Hoehe, 11890);
    EXPECT_EQ(PapierMass(PapierTyp::Tabloid).Breite, 2794);
}

TEST(Blattform, ThePostersPagesCoverItWithTheirOverlapAndNoPageMore) {
    struct Case {
        int32_t PosterBreite, PosterHoehe, Breite, Hoehe, Ueber;
        int32_t Zeilen, Spalten;
    };
    const Case cases[] = {
        {5940, 4200, 2000, 2810, 100, 2, 4},   // A2 across on upright A4, tenths of a millimetre
        {4200, 5940, 2000, 2810, 100, 3, 3},   // A2 upright
        {2970, 4200, 2000, 2810, 100, 2, 2},   // A3 upright
        {8410, 5940, 2000, 2810, 100, 3, 5},   // A1 across
        {2000, 2810, 2000, 2810, 100, 1, 1},   // exactly one page
        {2001, 2810, 2000, 2810, 100, 1, 2},   // a tenth of a millimetre more
        {3900, 2810, 2000, 2810, 100, 1, 2},   // two pages exactly, with their overlap
        {3901, 2810, 2000, 2810, 100, 1, 3},
    };
    for (const Case& c : cases) {
        const KachelnTyp k = Kacheln(c.PosterBreite, c.PosterHoehe, c.Breite, c.Hoehe, c.Ueber);
        const std::string Fall = std::to_string(c.PosterBreite) + "x" + std::to_string(c.PosterHoehe);
        EXPECT_EQ(k.Zeilen, c.Zeilen) << Fall;
        EXPECT_EQ(k.Spalten, c.Spalten) << Fall;
        ASSERT_EQ(k.Seiten.size(), static_cast<size_t>(c.Zeilen * c.Spalten)) << Fall;
        for (const KachelTyp& t : k.Seiten) {
            EXPECT_EQ(&t - k.Seiten.data(), t.Zeile * k.Spalten + t.Spalte) << Fall;  // row by row
            // A page's neighbours begin where its last Ueber begins: they overlap by exactly that.
            EXPECT_EQ(t.Links, t.Spalte * (c.Breite - c.Ueber)) << Fall;
            EXPECT_EQ(t.Oben, t.Zeile * (c.Hoehe - c.Ueber)) << Fall;
            EXPECT_LT(t.Links, c.PosterBreite) << Fall;
            EXPECT_LT(t.Oben, c.PosterHoehe) << Fall;
        }
        // The last ones reach the poster's edge, and one column or row fewer would not.
        const KachelTyp& Letzte = k.Seiten.back();
        EXPECT_GE(Letzte.Links + c.Breite, c.PosterBreite) << Fall;
        EXPECT_GE(Letzte.Oben + c.Hoehe, c.PosterHoehe) << Fall;
        EXPECT_LT(Letzte.Links - (c.Breite - c.Ueber) + c.Breite, k.Spalten > 1 ? c.PosterBreite : INT32_MAX) << Fall;
        EXPECT_LT(Letzte.Oben - (c.Hoehe - c.Ueber) + c.Hoehe, k.Zeilen > 1 ? c.PosterHoehe : INT32_MAX) << Fall;
    }
    EXPECT_THROW(Kacheln(5940, 4200, 100, 2810, 100), ERangeError);
    // A2 across goes on upright A4 (8 pages) rather than across (9).
    BlattGitterTyp A2;
    A2.SeitenBreite = 5940;
    A2.SeitenHoehe = 4200;
    EXPECT_EQ(KachelSeite(A2, PapierTyp::A4), (std::pair<int32_t, int32_t>{2100, 2970}));
    EXPECT_EQ(PosterName(NurRaster(2027), PapierTyp::Letter), "Jahrbogen 2027, A4 quer auf Letter");
}
