// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blatt.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

namespace {

// The 1386 x 950 sheet's legend: the line below the lower boxes' last line
// (475 + 33 x 13) to the sheet's bottom.
constexpr int LegendeOben = 475 + 33 * 13;

EinstellTyp MitLegende() {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2027;
    e.Legende = true;
    return e;
}

int Anzahl(const QImage& b, int Oben, int Unten, Farbe f) {
    int n = 0;
    for (int y = Oben; y < Unten; ++y)
        for (int x = 0; x < b.width() - 1; ++x) n += Punkt(b, x, y) == f;
    return n;
}

}  // namespace

TEST(Legende, NamesTheSeasonsTheShadingAndTheMoonPhasesInBlackAndWhiteWithoutTheSeasons) {
    struct Case {
        bool Samstage, Sonntage, Feiertage, Schwarzweiss;
        std::vector<std::string> Texte;
    };
    const std::vector<std::string> Mond = {"Neumond", "Erstes Viertel", "Vollmond", "Letztes Viertel"};
    const auto Mit = [&](std::vector<std::string> v) {
        v.insert(v.end(), Mond.begin(), Mond.end());
        return v;
    };
    const Case Cases[] = {
        {false, true, true, false, Mit({"Frühling", "Sommer", "Herbst", "Winter", "Sonntage und Feiertage"})},
        {true, true, true, false, Mit({"Frühling", "Sommer", "Herbst", "Winter", "Samstage, Sonntage und Feiertage"})},
        {true, false, false, true, Mit({"Samstage"})},
        {false, false, false, true, Mond},
    };
    for (const Case& c : Cases) {
        EinstellTyp e = MitLegende();
        e.MarkSamstage = c.Samstage;
        e.MarkSonntage = c.Sonntage;
        e.MarkFeiertage = c.Feiertage;
        e.Schwarzweiss = c.Schwarzweiss;
        std::vector<std::string> Texte;
        for (const LegendenEintragTyp& l : LegendenEintraege(e)) {
            Texte.push_back(l.Text);
            if (l.Mondphase == 0 && l.Text.find("tage") != std::string::npos) {
                EXPECT_EQ(l.Flaeche, c.Schwarzweiss ? FarbeMarkiertSchwarzweiss : FarbeSilber);
            }
        }
        EXPECT_EQ(Texte, c.Texte);
    }
}

// The legend stands in the lower boxes' last line, which no day uses: the sheet
// above it is the sheet without the legend, pixel for pixel, and the boxes'
// borders between the months end above it.
TEST(Legende, TakesTheLastLineBelowEveryMonthAndHidesNothingOfTheSheet) {
    EinstellTyp e = MitLegende();
    const QImage Mit = BlattZeichnen(e);
    e.Legende = false;
    const QImage Ohne = BlattZeichnen(e);
    EXPECT_EQ(Mit.copy(0, 0, Mit.width(), LegendeOben), Ohne.copy(0, 0, Ohne.width(), LegendeOben));
    // The squares of the three season colours, the silver and the moon's pixels.
    const Farbe Farben[] = {JahreszeitFarbe(0), JahreszeitFarbe(1), JahreszeitFarbe(2), FarbeSilber};
    for (const Farbe f : Farben) {
        EXPECT_GT(Anzahl(Mit, LegendeOben, 950, f), 40) << int(f.Rot) << "," << int(f.Gruen) << "," << int(f.Blau);
        EXPECT_EQ(Anzahl(Ohne, LegendeOben + 1, 949, f), 0);
    }
    // A line closes the boxes above it; the borders between them stop there,
    // the sheet's frame goes on to its bottom.
    for (int x = 1; x < 1385; x += 97) EXPECT_EQ(Punkt(Mit, x, LegendeOben), FarbeSchwarz) << x;
    for (const int x : {231, 462, 693, 924, 1155}) {
        EXPECT_EQ(Punkt(Mit, x, 946), FarbeWeiss) << x;
        EXPECT_EQ(Punkt(Ohne, x, 946), FarbeSchwarz) << x;
    }
    EXPECT_EQ(Punkt(Mit, 0, 946), FarbeSchwarz);
    EXPECT_EQ(Punkt(Mit, 1385, 946), FarbeSchwarz);
    EXPECT_EQ(Punkt(Mit, 700, 949), FarbeSchwarz);
}

// On a narrow sheet what does not fit ends with "…", never beyond the frame.
TEST(Legende, OnANarrowSheetTheLineEndsWithTheMarkInsideTheFrame) {
    EinstellTyp e = MitLegende();
    const QImage b = BlattZeichnen(e, 700, 950);
    // Ink reaches far, and stops before the frame.
    int Rechts = 0;
    for (int y = LegendeOben + 2; y < 948; ++y)
        for (int x = 1; x < 698; ++x)
            if (Dunkel(Punkt(b, x, y))) Rechts = std::max(Rechts, x);
    EXPECT_GT(Rechts, 500);
    EXPECT_LT(Rechts, 700 - 2);
}

// Each source with bands on the sheet stands in the legend by its file's name,
// in its bands' colour, and only those.
TEST(Legende, NamesEachSourceOfTheSheetsBandsInItsColour) {
    EinstellTyp e = MitLegende();
    e.QuellenZusatz = {DateiQuelle("/home/anna/Schulferien NRW.ics", 0), DateiQuelle("C:\\Daten\\Geburtstage.txt", 1),
                       DateiQuelle("Urlaub.ics", 2)};
    std::vector<std::string> Namen;
    for (const LegendenEintragTyp& l : LegendenEintraege(e, {0, 2}))
        if (l.Quelle >= 0) {
            Namen.push_back(l.Text);
            EXPECT_EQ(l.Flaeche, BandFarbe(e.QuellenZusatz, l.Quelle));
        }
    EXPECT_EQ(Namen, (std::vector<std::string>{"Schulferien NRW.ics", "Urlaub.ics"}));
    TerminSpanneTyp Ferien, Urlaub, Geburtstag;
    Ferien.Beginn = {11, 10, 2027};
    Ferien.Ende = {23, 10, 2027};
    Ferien.Text = "Herbstferien";
    Urlaub = Ferien;
    Urlaub.Beginn = {2, 8, 2027};
    Urlaub.Quelle = 2;
    Geburtstag.Beginn = Geburtstag.Ende = {14, 1, 2027};
    Geburtstag.Text = "Anna";
    Geburtstag.Quelle = 1;
    const QImage b = BlattZeichnen(e, 1386, 950, {Ferien, Urlaub, Geburtstag});
    EXPECT_GT(Anzahl(b, LegendeOben, 950, BandFarbe(e.QuellenZusatz, 0)), 10);
    EXPECT_GT(Anzahl(b, LegendeOben, 950, BandFarbe(e.QuellenZusatz, 2)), 10);
    EXPECT_EQ(Anzahl(b, LegendeOben, 950, BandFarbe(e.QuellenZusatz, 1)), 0) << "a source of one-day dates has no band";
    // In black and white no colour: the hatchings on white.
    e.Schwarzweiss = true;
    for (const LegendenEintragTyp& l : LegendenEintraege(e, {0, 2})) EXPECT_NE(l.Flaeche, BandFarbe(e.QuellenZusatz, l.Quelle)) << l.Text;
    const QImage sw = BlattZeichnen(e, 1386, 950, {Ferien, Urlaub, Geburtstag});
    for (int y = LegendeOben; y < 949; ++y)
        for (int x = 0; x < 1385; ++x) {
            const Farbe f = Punkt(sw, x, y);
            ASSERT_TRUE(f.Rot == f.Gruen && f.Gruen == f.Blau) << x << "," << y;
        }
}
