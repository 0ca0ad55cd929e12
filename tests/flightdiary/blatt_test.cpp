// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet: its lengths at a given page height, what each scope draws, where,
// in which font, and the picture it leaves on an image.
#include "Flugbuch.h"

#include "platform/QtCanvas.h"
#include "settings/Einstell.h"
#include "text/l_str.h"

#include <QImage>

#include <algorithm>
#include <map>

namespace {

using Art = AufzeichnungsLeinwand::Art;

class BlattTest : public FlugbuchTest {
protected:
    // The sheet of one day, made current.
    static FlugbuchDataTyp& Tag(int32_t t, int32_t m, int32_t j, int32_t Nummer = 1) {
        FlugbuchDataTyp& Job = Bereich(t, m, t, m, j);
        Job.AktSeite = Nummer;
        return Job;
    }
    static AufzeichnungsLeinwand Zeichnen(int32_t H = 2900) {
        AufzeichnungsLeinwand l;
        BlattZeichnen(l, FlugbuchDaten(), H);
        return l;
    }
};

// The sheet is drawn from the job its caller hands over; the dialog's job
// plays no part.
TEST_F(BlattTest, TheSheetIsDrawnFromTheJobItIsGiven) {
    FlugbuchDataTyp Eigener;
    FlugbuchVorgabe(Eigener);
    Eigener.DatumDrucken = true;
    Eigener.DatumVon = Eigener.DatumBis = DatumTyp{26, 6, 2010};
    SeitenErstellen(Eigener);
    ASSERT_EQ(SeitenAnzahl(Eigener), 1);
    ASSERT_EQ(SeitenAnzahl(FlugbuchDaten()), 0);
    AufzeichnungsLeinwand l;
    BlattZeichnen(l, Eigener, 2900);
    EXPECT_NE(l.TextSuchen(NummerText(Eigener, *SeiteSuchen(Eigener, 1))), nullptr);
    AufzeichnungsLeinwand Leer;
    BlattZeichnen(Leer, FlugbuchDaten(), 2900);
    EXPECT_TRUE(Leer.Texte().empty());
}

TEST_F(BlattTest, LengthsAtPageHeight2900) {
    struct Case {
        bool Doppelseitig;
        int32_t AktSeite;
        double Links, Oben;
        int32_t L, T, R, B;
    };
    const Case cases[] = {
        {false, 1, 0.5, 0.5, 102, 100, 1948, 2800},
        {false, 2, 0.5, 0.5, 102, 100, 1948, 2800},
        {true, 1, 0.5, 0.5, 112, 100, 1958, 2800},
        {true, 3, 0.5, 0.5, 112, 100, 1958, 2800},
        {true, 2, 0.5, 0.5, 51, 110, 1897, 2810},
        // The even sheet of a double-sided print ignores the left margin.
        {true, 2, 1.5, 0.5, 51, 110, 1897, 2810},
        // A left margin of 0 still leaves 0.5 cm on the left and 1.5 cm on the right.
        {false, 1, 0.0, 0.0, 51, 50, 1897, 2750},
        {false, 1, 1.0, 1.0, 153, 150, 1999, 2850},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "doppelseitig " << c.Doppelseitig << " Blatt " << c.AktSeite << " Rand "
                                        << c.Links << "/" << c.Oben);
        FlugbuchDataTyp& j = Job();
        j.Doppelseitig = c.Doppelseitig;
        j.AktSeite = c.AktSeite;
        j.LinkerRand = c.Links;
        j.ObererRand = c.Oben;
        const BlattMasseTyp m = BlattMasse(j, 2900);
        EXPECT_EQ(m.P, 2050);
        EXPECT_EQ(m.L, c.L);
        EXPECT_EQ(m.T, c.T);
        EXPECT_EQ(m.R, c.R);
        EXPECT_EQ(m.B, c.B);
        // The margins shift the print area, they never shrink it.
        EXPECT_EQ(m.r, 40);
        EXPECT_EQ(m.c, 23);
        EXPECT_EQ(m.h, 20);
        EXPECT_EQ(m.w, 4);
    }
}

TEST_F(BlattTest, MarginsUpToTheirLimitsKeepTheWholeSheetOnThePage) {
    // At the limits every sheet of a single- or double-sided print lies on its page.
    for (bool Doppelseitig : {false, true})
        for (int32_t AktSeite : {1, 2}) {
            FlugbuchDataTyp& j = Job();
            j.Doppelseitig = Doppelseitig;
            j.AktSeite = AktSeite;
            j.LinkerRand = RandLinksHoechstens(Doppelseitig);
            j.ObererRand = RandObenHoechstens(Doppelseitig);
            const BlattMasseTyp m = BlattMasse(j, 2900);
            EXPECT_TRUE(m.L >= 0 && m.T >= 0 && m.R <= m.P && m.B <= m.H) << Doppelseitig << " " << AktSeite;
        }
    // How far the sheet keeps from the paper's edge: on an image, below.
    EXPECT_EQ(RandBereichText(1.25), "0 bis 1,25 cm");
    EXPECT_EQ(RandBereichText(1.5), "0 bis 1,5 cm");
    EXPECT_EQ(RandBereichText(RandLinksHoechstens(false)), "0 bis 1,1 cm");
    EXPECT_EQ(RandGrundText(), "damit das ganze Blatt 4 mm vom Papierrand bleibt");
}

// Every heading ends before the rule or the border of its column, at the
// preview's, the test's and a printer's page height.
TEST_F(BlattTest, EveryHeadingEndsBeforeTheRuleOfItsColumn) {
    Tag(5, 6, 2010);
    const char* const Koepfe[] = {"Kolbenmotormodelle:", "Turbinenmodelle:", "sonstige Modelle:", "Flugleiter",
                                  "Unterschrift", "Beginn / Ende", "Besondere Vorkommnisse / Gastflieger:",
                                  "Pilot / Modell", "Kanal", "EF", "Start / Landung", "Fortsetzung auf Blatt Nummer:"};
    for (const int32_t H : {1000, 2900, 14031}) {
        SCOPED_TRACE(H);
        const AufzeichnungsLeinwand l = Zeichnen(H);
        const BlattMasseTyp m = BlattMasse(FlugbuchDaten(), H);
        // The left edges of everything upright: rules, and the frames' borders.
        struct Kante { int32_t x, Oben, Unten; };
        std::vector<Kante> Kanten;
        for (const auto& e : l.Linien())
            if (e.Rechts - e.Links == m.w && e.Unten - e.Oben != m.w) Kanten.push_back({e.Links, e.Oben, e.Unten});
        for (const auto& e : l.Rahmen()) {
            Kanten.push_back({e.Links, e.Oben, e.Unten});
            Kanten.push_back({e.Rechts - e.StiftBreite, e.Oben, e.Unten});
        }
        for (const char* Kopf : Koepfe) {
            SCOPED_TRACE(Kopf);
            const auto* t = l.TextSuchen(Kopf);
            ASSERT_NE(t, nullptr);
            EXPECT_LE(-t->SchriftHoehe, m.r);
            int32_t Regel = m.P;
            for (const Kante& k : Kanten)
                if (k.x > t->Links && k.Oben <= t->Oben && t->Oben < k.Unten) Regel = std::min(Regel, k.x);
            EXPECT_LT(t->Rechts, Regel);
        }
    }
}

TEST_F(BlattTest, NarrowPageDrawsWithLineWidthOne) {
    struct Case {
        int32_t H, P, w;
    };
    const Case cases[] = {{592, 418, 1}, {900, 636, 1}, {1000, 707, 1}, {1200, 848, 1}, {1300, 919, 2}, {14031, 9921, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.H);
        const BlattMasseTyp m = BlattMasse(Job(), c.H);
        EXPECT_EQ(m.P, c.P);
        EXPECT_EQ(m.w, c.w);
        EXPECT_EQ(SeitenBreite(c.H), c.P);
    }
}

TEST_F(BlattTest, FontsAreCourierNewAtTheRowUnit) {
    Tag(5, 6, 2010);
    const AufzeichnungsLeinwand l = Zeichnen();
    struct Case {
        const char* Text;
        int32_t x, y, Hoehe;
        bool Fett;
    };
    const Case cases[] = {
        {"FLUGTAGEBUCH rozuvivi", 102, 100, -80, true},
        {"Aerolindt  (Modellfluggruppe)", 102, 180, -40, false},
        {"Kolbenmotormodelle:", 102 + 46, 260, -40, false},
        {"Turbinenmodelle:", 102 + 615 + 46, 260, -40, false},
        {"sonstige Modelle:", 102 + 1230 + 46, 260, -40, false},
        {"Flugleiter", 102 + 46, 400, -40, false},
        {"Unterschrift", 102 + 461 + 46, 400, -40, false},
        {"Beginn / Ende", 102 + 923 + 14 * 23, 400, -40, false},
        {"Besondere Vorkommnisse / Gastflieger:", 102 + 46, 960, -40, false},
        {"Pilot / Modell", 102 + 230, 1200, -40, false},
        {"Kanal", 102 + 692 + 23, 1202, -38, false},  // smaller, so that it ends before the rule
        {"EF", 102 + 836 + 11, 1200, -40, false},
        {"Start / Landung", 102 + 923 + 14 * 23, 1200, -40, false},
        {"Fortsetzung auf Blatt Nummer:", 102 + 46, 2720, -40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto* e = l.TextSuchen(c.Text);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Links, c.x);
        EXPECT_EQ(e->Oben, c.y);
        EXPECT_EQ(e->Schrift, "Courier New");
        EXPECT_EQ(e->SchriftHoehe, c.Hoehe);
        EXPECT_EQ(e->Fett, c.Fett);
        EXPECT_EQ(e->Pinsel, FarbeWeiss);
    }
}

TEST_F(BlattTest, DataTextsAlignToTheRightEdge) {
    Job().DoppelWochenende = true;
    Tag(5, 6, 2010, 2);
    const AufzeichnungsLeinwand l = Zeichnen();
    const auto* Datum = l.TextSuchen("05.06.10");
    ASSERT_NE(Datum, nullptr);
    EXPECT_EQ(Datum->Rechts, 1948);
    EXPECT_EQ(Datum->Oben, 100);
    EXPECT_EQ(Datum->SchriftHoehe, -80);
    EXPECT_TRUE(Datum->Fett);
    const auto* Tag = l.TextSuchen("Fortsetzung (Samstag)");
    ASSERT_NE(Tag, nullptr);
    EXPECT_EQ(Tag->Rechts, 1948);
    EXPECT_EQ(Tag->Oben, 180);
    EXPECT_EQ(Tag->SchriftHoehe, -40);
    EXPECT_TRUE(Tag->Fett);
    // The flying times without their trailing blanks, under their headings.
    const SeiteTyp& s = *SeiteSuchen(FlugbuchDaten(), 2);
    const std::string Texte[3] = {StrTrimRight(s.KolbenText), StrTrimRight(s.TurbineText),
                                  StrTrimRight(s.SonneText)};
    const int32_t x[3] = {148, 763, 1378};
    for (int i = 0; i < 3; ++i) {
        const auto* e = l.TextSuchen(Texte[i]);
        ASSERT_NE(e, nullptr) << Texte[i];
        EXPECT_EQ(e->Links, x[i]);
        EXPECT_EQ(e->Oben, 300);
    }
}

TEST_F(BlattTest, FramesAndRulesOfTheForm) {
    Tag(5, 6, 2010);
    const AufzeichnungsLeinwand l = Zeichnen();
    struct R {
        int32_t l, t, r, b;
    };
    const R Rahmen[] = {
        {102, 240, 1948, 2800},   // outer frame
        {102, 240, 1948, 380},    // model box
        {717, 240, 1332, 380},    // its middle column
        {102, 376, 1948, 460},    // flight directors' heading row
        {102, 936, 1948, 1180},   // special events
        {102, 1176, 1948, 1260},  // pilots' heading row
        {102, 2700, 1948, 2800},  // continuation box
    };
    const auto r = l.Rahmen();
    ASSERT_EQ(r.size(), std::size(Rahmen));
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].Links, Rahmen[i].l);
        EXPECT_EQ(r[i].Oben, Rahmen[i].t);
        EXPECT_EQ(r[i].Rechts, Rahmen[i].r);
        EXPECT_EQ(r[i].Unten, Rahmen[i].b);
        EXPECT_EQ(r[i].StiftBreite, 4);
        EXPECT_EQ(r[i].Stift, FarbeSchwarz);
        EXPECT_EQ(r[i].Pinsel, FarbeWeiss);
    }
    // Grey bars four units thick, centred on their line.
    const auto Linien = l.Linien();
    int32_t Senkrecht = 0, Waagrecht = 0;
    std::map<std::pair<int32_t, int32_t>, int32_t> Spalten;  // (x, top) -> bottom
    for (const auto& e : Linien) {
        if (e.Rechts - e.Links == 4 && e.Unten - e.Oben != 4) {
            ++Senkrecht;
            Spalten[{e.Links + 2, e.Oben}] = e.Unten;
        } else {
            ASSERT_EQ(e.Unten - e.Oben, 4);
            EXPECT_EQ(e.Links, 102);
            EXPECT_EQ(e.Rechts, 1948);
            ++Waagrecht;
        }
    }
    EXPECT_EQ(Senkrecht, 4 + 6 + 1);
    EXPECT_EQ(Waagrecht, 5 + 2 + 17);
    const int32_t W = 1846;
    const int32_t f2 = 102 + W / 2, p3 = 102 + W / 2;
    const std::map<std::pair<int32_t, int32_t>, int32_t> Erwartet = {
        {{102 + W / 4, 380}, 940},  {{f2, 380}, 940},
        {{f2 + (1948 - f2) / 3, 460}, 940}, {{f2 + 2 * (1948 - f2) / 3, 460}, 940},
        {{102 + 3 * W / 8, 1180}, 2700}, {{102 + 29 * W / 64, 1180}, 2700}, {{p3, 1180}, 2700},
        {{p3 + (1948 - p3) / 4, 1260}, 2700}, {{p3 + 2 * (1948 - p3) / 4, 1260}, 2700},
        {{p3 + 3 * (1948 - p3) / 4, 1260}, 2700},
        {{102 + W / 2, 2700}, 2800},
    };
    EXPECT_EQ(Spalten, Erwartet);
    // Slashes: three in each of the six director rows, five in each of the eighteen pilot rows.
    int32_t Striche = 0;
    for (const auto& e : l.Texte()) Striche += e.Text == "/";
    EXPECT_EQ(Striche, 6 * 3 + 18 * 5);
    const auto* Erster = l.TextSuchen("/");
    EXPECT_EQ(Erster->Links, f2 + (f2 + (1948 - f2) / 3 - f2) / 2);
    EXPECT_EQ(Erster->Oben, 460 + 20);
    // Pen and brush as the drawing leaves them.
    EXPECT_EQ(Linien.front().Stift, FarbeSchwarz);
}

TEST_F(BlattTest, EachScopeDrawsItsOwnElements) {
    struct Case {
        bool Daten, Tabelle;
        bool Titel, Datum, Rahmen, Flugzeiten;
    };
    const Case cases[] = {
        {false, false, true, true, true, true},  // komplett
        {true, true, true, true, true, true},    // both flags: komplett as well
        {true, false, false, true, false, true}, // Vorlage ausfüllen
        {false, true, true, false, true, false}, // Vorlage erstellen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Daten " << c.Daten << " Tabelle " << c.Tabelle);
        Job().DatenDrucken = c.Daten;
        Job().TabelleDrucken = c.Tabelle;
        Job().DoppelWochenende = true;
        Tag(5, 6, 2010, 1);
        const AufzeichnungsLeinwand l = Zeichnen();
        const SeiteTyp& s = *SeiteSuchen(FlugbuchDaten(), 1);
        EXPECT_EQ(l.TextSuchen("FLUGTAGEBUCH rozuvivi") != nullptr, c.Titel);
        EXPECT_EQ(l.TextSuchen("Aerolindt  (Modellfluggruppe)") != nullptr, c.Titel);
        EXPECT_EQ(l.TextSuchen("05.06.10") != nullptr, c.Datum);
        EXPECT_EQ(l.TextSuchen("Samstag") != nullptr, c.Datum);
        EXPECT_EQ(l.TextSuchen(StrTrimRight(s.KolbenText)) != nullptr, c.Flugzeiten);
        EXPECT_EQ(l.TextSuchen(StrTrimRight(s.SonneText)) != nullptr, c.Flugzeiten);
        EXPECT_EQ(!l.Rahmen().empty(), c.Rahmen);
        EXPECT_EQ(!l.Linien().empty(), c.Rahmen);
        EXPECT_EQ(l.TextSuchen("Kolbenmotormodelle:") != nullptr, c.Rahmen);
        EXPECT_EQ(l.TextSuchen("\"nächste Seite\"") != nullptr, c.Rahmen);
        // The sun and moon line is printed in every scope of a dated sheet.
        EXPECT_NE(l.TextSuchen(SonneMondText(s)), nullptr);
        // Whatever the scope: the page starts white, the pen ends at the line width.
        ASSERT_FALSE(l.Eintraege.empty());
        const auto& Erste = l.Eintraege.front();
        EXPECT_EQ(Erste.Was, Art::Fuellung);
        EXPECT_EQ(Erste.Pinsel, FarbeWeiss);
        EXPECT_EQ(Erste.Rechts, 2050);
        EXPECT_EQ(Erste.Unten, 2900);
        EXPECT_EQ(l.PenWidth(), 4);
        EXPECT_EQ(l.PenColor(), FarbeSchwarz);
    }
}

TEST_F(BlattTest, ContinuationNoteOnlyOnTheMainSheet) {
    struct Case {
        bool Rueckwaerts;
        int32_t Blatt;
        bool Hinweis;
    };
    const Case cases[] = {{false, 1, true}, {false, 2, false}, {true, 1, false}, {true, 2, true}};
    Job().DoppelWochenende = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rueckwaerts " << c.Rueckwaerts << " Blatt " << c.Blatt);
        Job().Rueckwaerts = c.Rueckwaerts;
        Tag(5, 6, 2010, c.Blatt);
        const AufzeichnungsLeinwand l = Zeichnen();
        const auto* e = l.TextSuchen("\"nächste Seite\"");
        ASSERT_EQ(e != nullptr, c.Hinweis);
        if (e) {
            EXPECT_EQ(e->Links, 102 + 923 + 46);
            EXPECT_EQ(e->Oben, 2720);
        }
        EXPECT_NE(l.TextSuchen("Fortsetzung auf Blatt Nummer:"), nullptr);
    }
}

TEST_F(BlattTest, NumberTextOfBothNumberings) {
    struct Case {
        bool DatumDrucken;
        int32_t Tag, Monat;
        const char* Text;
    };
    const Case cases[] = {
        {true, 5, 6, "05.06.10"},
        {true, 31, 12, "31.12.10"},
        {false, 5, 6, "  Nr.: 005"},
        {false, 40, 1, "  Nr.: 040"},
        {false, 123, 1, "  Nr.: 123"},
        {false, 255, 2, "  Nr.: 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Job().DatumDrucken = c.DatumDrucken;
        Tag(c.Tag, c.Monat, 2010);
        ASSERT_EQ(SeitenAnzahl(FlugbuchDaten()), 1);
        EXPECT_EQ(NummerText(FlugbuchDaten(), *SeiteSuchen(FlugbuchDaten(), 1)), c.Text);
        const AufzeichnungsLeinwand l = Zeichnen();
        const auto* e = l.TextSuchen(c.Text);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Rechts, 1948);
        // Counter sheets have no sun and moon line.
        bool SonnenZeile = false;
        for (const auto& t : l.Texte()) SonnenZeile |= t.Text.find("Sonnenaufgang: ") != std::string::npos;
        EXPECT_EQ(SonnenZeile, c.DatumDrucken);
    }
}

TEST_F(BlattTest, SunAndMoonLine) {
    struct Case {
        int32_t Tag, Monat, Jahr;
        const char *Anfang, *Ende;
    };
    const Case cases[] = {
        // No special day, no moon phase.
        {2, 6, 2010, "Sonnenaufgang: ", ""},
        {1, 1, 2010, "Neujahr - Sonnenaufgang: ", ""},
        // Full moon on 22 June 2024 at 03:08 (summer time, shown in winter time).
        {22, 6, 2024, "Sonnenaufgang: ", " - Vollmond: 3:08"},
        {25, 1, 2024, "Sonnenaufgang: ", " - Vollmond: 18:53"},
        {11, 1, 2024, "Sonnenaufgang: ", " - Neumond: 12:56"},
        {18, 1, 2024, "Sonnenaufgang: ", " - zunehmender Mond: 4:52"},
        {4, 1, 2024, "Sonnenaufgang: ", " - abnehmender Mond: 4:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tag << "." << c.Monat << "." << c.Jahr);
        Tag(c.Tag, c.Monat, c.Jahr);
        const SeiteTyp& s = *SeiteSuchen(FlugbuchDaten(), 1);
        const std::string Zeile = SonneMondText(s);
        EXPECT_EQ(Zeile.rfind(c.Anfang, 0), 0u) << Zeile;
        const std::string Sonne = "Sonnenaufgang: " + StrTrim(ZeitText(s.Tagesdaten.Aufgang)) + " - Sonnenuntergang: " +
                                  StrTrim(ZeitText(s.Tagesdaten.Untergang));
        EXPECT_EQ(Zeile, std::string(c.Anfang) + Sonne.substr(15) + c.Ende);
        const AufzeichnungsLeinwand l = Zeichnen();
        const auto* e = l.TextSuchen(Zeile);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Links, 102);
        EXPECT_EQ(e->Oben, 2800);
        EXPECT_EQ(e->SchriftHoehe, -30);
        EXPECT_FALSE(e->Fett);
    }
}

TEST_F(BlattTest, MissingSheetDrawsOnlyTheWhitePage) {
    struct Case {
        int32_t AktSeite;
    };
    const Case cases[] = {{0}, {91}, {-1}};
    Bereich(1, 1, 31, 3, 2010);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.AktSeite);
        Job().AktSeite = c.AktSeite;
        const AufzeichnungsLeinwand l = Zeichnen();
        ASSERT_EQ(l.Eintraege.size(), 1u);
        EXPECT_EQ(l.Eintraege[0].Pinsel, FarbeWeiss);
    }
}

TEST_F(BlattTest, PreviewHookHearsOfEveryDrawing) {
    std::vector<std::string> Gehoert;
    VorschauHakenSetzen({[&] { Gehoert.push_back("anordnen"); },
                         [&](int32_t n) { Gehoert.push_back("Seite " + std::to_string(n)); }});
    Tag(5, 6, 2010);
    Zeichnen();
    Job().AktSeite = 3;
    Zeichnen();
    VorschauHakenSetzen({});
    Zeichnen();
    EXPECT_EQ(Gehoert, (std::vector<std::string>{"anordnen", "Seite 1", "anordnen", "Seite 3"}));
}

TEST_F(BlattTest, RulesKeepPenAndBrush) {
    AufzeichnungsLeinwand l;
    l.SetPenWidth(5);
    l.SetBrushColor(FarbeRot);
    l.SetPenColor(FarbeSilber);
    LinieWaagrecht(l, 10, 100, 50);
    LinieSenkrecht(l, 40, 20, 80);
    ASSERT_EQ(l.Eintraege.size(), 2u);
    EXPECT_EQ(l.Eintraege[0].Pinsel, FarbeGrau);
    EXPECT_EQ(l.Eintraege[0].Links, 10);
    EXPECT_EQ(l.Eintraege[0].Rechts, 100);
    EXPECT_EQ(l.Eintraege[0].Oben, 48);
    EXPECT_EQ(l.Eintraege[0].Unten, 53);
    EXPECT_EQ(l.Eintraege[1].Links, 38);
    EXPECT_EQ(l.Eintraege[1].Rechts, 43);
    EXPECT_EQ(l.Eintraege[1].Oben, 20);
    EXPECT_EQ(l.Eintraege[1].Unten, 80);
    EXPECT_EQ(l.BrushColor(), FarbeRot);
    EXPECT_EQ(l.PenColor(), FarbeSilber);
    EXPECT_EQ(l.PenWidth(), 5);
}

// ---- On a real image --------------------------------------------------------

class BlattBildTest : public BlattTest {
protected:
    static QImage Bild(int32_t H) {
        QImage b(SeitenBreite(H), H, QImage::Format_RGB32);
        b.fill(QColor(255, 0, 0));
        QtCanvas l(b);
        BlattZeichnen(l, FlugbuchDaten(), H);
        return b;
    }
};


TEST_F(BlattBildTest, ImageShowsFramesRulesAndText) {
    Tag(5, 6, 2010);
    const QImage b = Bild(2900);
    struct Case {
        int32_t x, y;
        QRgb Farbe;
        const char* Was;
    };
    const QRgb Weiss = qRgb(255, 255, 255), Schwarz = qRgb(0, 0, 0), Grau = qRgb(128, 128, 128);
    const Case cases[] = {
        {0, 0, Weiss, "page corner"},
        {2049, 2899, Weiss, "opposite corner"},
        {102, 2000, Schwarz, "outer frame, left"},
        {105, 2000, Schwarz, "outer frame, inner column"},
        {106, 2000, Weiss, "inside the frame"},
        {1944, 2000, Schwarz, "outer frame, right"},
        {1000, 2799, Schwarz, "outer frame, bottom"},
        {1000, 240, Schwarz, "model box top"},
        {717, 330, Schwarz, "middle column"},
        {102 + 461, 730, Grau, "director rule"},
        {102 + 461 - 2, 730, Grau, "rule, first column"},
        {102 + 461 + 1, 730, Grau, "rule, last column"},
        {102 + 461 + 2, 730, Weiss, "beside the rule"},
        {1000, 1338, Grau, "pilot row rule, top"},
        {1000, 1341, Grau, "pilot row rule, bottom"},
        {1000, 1342, Weiss, "below the pilot row rule"},
    };
    for (const Case& c : cases) EXPECT_EQ(b.pixel(c.x, c.y), c.Farbe) << c.Was;
    // Some ink in the title, none beside the page number.
    auto Tinte = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        int32_t n = 0;
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) n += qGray(b.pixel(x, y)) < 128;
        return n;
    };
    EXPECT_GT(Tinte(102, 100, 1000, 180), 1000);
    EXPECT_GT(Tinte(1500, 100, 1948, 180), 500);
    EXPECT_EQ(Tinte(1150, 100, 1500, 180), 0);
    EXPECT_GT(Tinte(102, 2800, 1000, 2830), 200);
}

// At the margins' limits every sheet of a single- and a double-sided print keeps
// 4 mm of paper on every side, the line below the frame included; just beyond
// them the side they move comes closer. A4 at 100 units per centimetre.
TEST_F(BlattBildTest, AtTheirLimitsTheMarginsKeepFourMillimetresOfPaper) {
    struct Case {
        bool Doppelseitig;
        int32_t AktSeite;
        double Mehr;  // beyond the limit, in centimetres
    };
    for (const Case& c : {Case{false, 1, 0}, Case{true, 1, 0}, Case{true, 2, 0}, Case{false, 1, 0.1},
                          Case{true, 1, 0.1}, Case{true, 2, 0.1}}) {
        SCOPED_TRACE(testing::Message() << c.Doppelseitig << " " << c.AktSeite << " " << c.Mehr);
        FlugbuchDataTyp& j = Bereich(5, 6, 6, 6, 2010);
        j.Doppelseitig = c.Doppelseitig;
        j.DatumDrucken = true;
        j.LinkerRand = RandLinksHoechstens(c.Doppelseitig) + c.Mehr;
        j.ObererRand = RandObenHoechstens(c.Doppelseitig) + c.Mehr;
        j.AktSeite = c.AktSeite;
        const QImage b = Bild(2970);
        int32_t Links = b.width(), Oben = b.height(), Rechts = -1, Unten = -1;
        for (int32_t y = 0; y < b.height(); ++y)
            for (int32_t x = 0; x < b.width(); ++x)
                if (b.pixel(x, y) != qRgb(255, 255, 255)) {
                    Links = std::min(Links, x), Rechts = std::max(Rechts, x);
                    Oben = std::min(Oben, y), Unten = std::max(Unten, y);
                }
        ASSERT_GT(Rechts, Links);
        const int32_t Rand = 40;
        EXPECT_GE(Links, Rand);
        EXPECT_GE(Oben, Rand);
        if (c.Mehr == 0) {
            EXPECT_GE(b.width() - 1 - Rechts, Rand);
            EXPECT_GE(b.height() - 1 - Unten, Rand);
        } else {
            // A double-sided print moves its odd sheets right, its even ones down.
            if (!c.Doppelseitig || c.AktSeite == 1) {
                EXPECT_LT(b.width() - 1 - Rechts, Rand);
            }
            if (!c.Doppelseitig || c.AktSeite == 2) {
                EXPECT_LT(b.height() - 1 - Unten, Rand);
            }
        }
    }
}

TEST_F(BlattBildTest, PreviewAndPrinterGetTheSameDrawing) {
    // Half the page height gives the same sheet at half the size, to within the
    // rounding of the row unit.
    Tag(5, 6, 2010);
    const QImage Gross = Bild(2900);
    const QImage Klein = Bild(1450);
    const BlattMasseTyp g = BlattMasse(FlugbuchDaten(), 2900), k = BlattMasse(FlugbuchDaten(), 1450);
    EXPECT_EQ(k.r, g.r / 2);
    EXPECT_EQ(k.c * 2 + 1, g.c);
    EXPECT_EQ(Klein.pixel(k.L, (k.T + 10 * k.r)), qRgb(0, 0, 0));
    EXPECT_EQ(Gross.pixel(g.L, (g.T + 10 * g.r)), qRgb(0, 0, 0));
}

}  // namespace

TEST_F(BlattTest, MoonLineFollowsTheExactMode) {
    // The full moon of 27 June 1991, 02:58 UT, which the stepped search puts on 26 June.
    struct Case {
        int32_t AstroGenau, Tag;
        std::string Ende;
    };
    const Case cases[] = {{0, 26, " - Vollmond: 23:08"}, {0, 27, ""}, {1, 26, ""}, {1, 27, " - Vollmond: 4:58"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tag << " genau " << c.AstroGenau);
        Job().AstroGenau = c.AstroGenau != 0;
        Tag(c.Tag, 6, 1991);
        const std::string Zeile = SonneMondText(*SeiteSuchen(FlugbuchDaten(), 1));
        if (c.Ende.empty())
            EXPECT_EQ(Zeile.find("Vollmond"), std::string::npos) << Zeile;
        else
            EXPECT_EQ(Zeile.substr(Zeile.size() - std::min(Zeile.size(), c.Ende.size())), c.Ende);
    }
}
