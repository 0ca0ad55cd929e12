// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's grid as a value: other numbers of boxes across and down, other
// numbers of lines, a first month after January.
#include "Blatt.h"

#include "calendar/L_CALEND.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

QImage GitterZeichnen(const EinstellTyp& e, const BlattGitterTyp& g, int32_t Breite, int32_t Hoehe) {
    QImage Bild(Breite + 1, Hoehe + 1, QImage::Format_RGB32);
    Bild.fill(QColor(0, 255, 255));
    QtCanvas c(Bild);
    JahresblattZeichnen(c, Breite, Hoehe, e, TestSymbole(), {}, g);
    return Bild;
}

bool Senkrecht(const QImage& b, int x, int Oben, int Unten) {
    for (int y = Oben; y < Unten; ++y)
        if (Punkt(b, x, y) != FarbeSchwarz) return false;
    return true;
}

// Whether the row line of a day runs under the content area of a box at x0, y0.
bool Zeilenlinie(const QImage& b, const BlattRasterTyp& r, const BlattGitterTyp& g, int x0, int y0, int Tag) {
    const int y = y0 + (Tag + ErsteTageszeile(g) - 1) * r.Zeilenhoehe + r.Zeilenhoehe - 1;
    const int Links = x0 + r.MonatsBreite * 17 / 100;
    for (int x = Links; x < x0 + r.MonatsBreite - 1; ++x)
        if (Punkt(b, x, y) != FarbeSchwarz) return false;
    return true;
}

}  // namespace

TEST(Blattgitter, TheBoxesStandInTheGridGivenAndCloseInsideTheSheet) {
    struct Case {
        int32_t Quer, Hoch, Breite, Hoehe;
    };
    for (const Case c : {Case{4, 3, 1000, 1414}, Case{3, 4, 1000, 1414}, Case{3, 2, 1414, 1000}, Case{6, 2, 1386, 950}}) {
        BlattGitterTyp g;
        g.MonateQuer = c.Quer;
        g.MonateHoch = c.Hoch;
        const QImage b = GitterZeichnen(NurRaster(2024), g, c.Breite, c.Hoehe);
        const BlattRasterTyp r = BlattRaster(c.Breite, c.Hoehe, g);
        EXPECT_EQ(r.MonatsBreite, c.Breite / c.Quer);
        EXPECT_EQ(r.Zeilenhoehe, c.Hoehe / c.Hoch / 34);
        const int Unten = std::min(r.MonatsHoehe * c.Hoch, c.Hoehe - 1);
        for (int k = 0; k <= c.Quer; ++k)
            EXPECT_TRUE(Senkrecht(b, std::min(k * r.MonatsBreite, c.Breite - 1), 0, Unten)) << c.Quer << "x" << c.Hoch << " " << k;
        // Nothing on the surface's extra column and row.
        for (int y = 0; y <= c.Hoehe; ++y) ASSERT_EQ(Punkt(b, c.Breite, y), (Farbe{0, 255, 255}));
        // Every box holds a month: its first day's row line is there, in every box.
        for (int Box = 0; Box < c.Quer * c.Hoch; ++Box)
            EXPECT_TRUE(Zeilenlinie(b, r, g, Box % c.Quer * r.MonatsBreite, Box / c.Quer * r.MonatsHoehe, 1))
                << c.Quer << "x" << c.Hoch << " box " << Box;
    }
}

TEST(Blattgitter, ASheetFromAugustShowsEachMonthWithItsOwnYear) {
    // August to July: February is the seventh box and belongs to the next year,
    // so its 29th exists on the sheet of 2027/28 and not on that of 2028/29.
    struct Case {
        int32_t Jahr;
        bool Schalttag;
    };
    BlattGitterTyp g;
    g.ErsterMonat = 8;
    for (const Case c : {Case{2027, true}, Case{2028, false}, Case{2023, true}}) {
        const QImage b = GitterZeichnen(NurRaster(c.Jahr), g, 1386, 950);
        const BlattRasterTyp r = BlattRaster(1386, 950, g);
        // Box 6 (February) in the lower row's first column; box 0 is August with 31 days.
        EXPECT_EQ(Zeilenlinie(b, r, g, 0, r.MonatsHoehe, 29), c.Schalttag) << c.Jahr;
        EXPECT_TRUE(Zeilenlinie(b, r, g, 0, r.MonatsHoehe, 28)) << c.Jahr;
        EXPECT_TRUE(Zeilenlinie(b, r, g, 0, 0, 31)) << c.Jahr;
        // September, box 1, has 30 days.
        EXPECT_FALSE(Zeilenlinie(b, r, g, r.MonatsBreite, 0, 31)) << c.Jahr;
    }
    // The sheet drawn from January is the year's sheet, whatever else the grid says.
    BlattGitterTyp Januar;
    EXPECT_EQ(GitterZeichnen(NurRaster(2027), Januar, 1386, 950), BlattZeichnen(NurRaster(2027)));
}

TEST(Blattgitter, FewerLinesMoveTheDaysUpUnderTheHeading) {
    BlattGitterTyp g;
    g.MonateQuer = 4;
    g.MonateHoch = 3;
    for (const int32_t Zeilen : {32, 33, 34}) {
        g.ZeilenJeMonat = Zeilen;
        const QImage b = GitterZeichnen(NurRaster(2024), g, 1000, 1414);
        const BlattRasterTyp r = BlattRaster(1000, 1414, g);
        EXPECT_EQ(r.Zeilenhoehe, 1414 / 3 / Zeilen);
        EXPECT_EQ(ErsteTageszeile(g), Zeilen == 32 ? 1 : 2);
        for (int Tag = 1; Tag <= 31; ++Tag) EXPECT_TRUE(Zeilenlinie(b, r, g, 0, 0, Tag)) << Zeilen << " " << Tag;
    }
}

TEST(Blattgitter, AGridThatCannotHoldTheMonthsIsRefused) {
    const auto Mit = [](int32_t Quer, int32_t Hoch, int32_t Zeilen, int32_t Erster) {
        BlattGitterTyp g;
        g.MonateQuer = Quer;
        g.MonateHoch = Hoch;
        g.ZeilenJeMonat = Zeilen;
        g.ErsterMonat = Erster;
        return g;
    };
    for (const BlattGitterTyp& g : {Mit(0, 2, 34, 1), Mit(6, 0, 34, 1), Mit(5, 3, 34, 1), Mit(6, 2, 31, 1),
                                    Mit(6, 2, 34, 0), Mit(6, 2, 34, 25)})
        EXPECT_THROW(BlattRaster(1386, 950, g), ERangeError) << g.MonateQuer << "x" << g.MonateHoch;
}

TEST(Blattgitter, APointKeepsItsBoxAndLineInAGridOfThreeRows) {
    BlattGitterTyp g;
    g.MonateQuer = 4;
    g.MonateHoch = 3;
    for (const auto& [h, Neu] : {std::pair{1000, 1200}, std::pair{1200, 1000}}) {
        const int32_t b = h * 707 / 1000, NeuB = Neu * 707 / 1000;
        const BlattRasterTyp Alt = BlattRaster(b, h, g), Jetzt = BlattRaster(NeuB, Neu, g);
        for (int Box = 0; Box < 12; ++Box)
            for (int Zeile = 0; Zeile < 34; ++Zeile) {
                int32_t x = Box % 4 * Alt.MonatsBreite + Alt.MonatsBreite / 2;
                int32_t y = Box / 4 * Alt.MonatsHoehe + Zeile * Alt.Zeilenhoehe + Alt.Zeilenhoehe / 2;
                BlattstelleUmrechnen(b, h, NeuB, Neu, x, y, g);
                EXPECT_EQ(x / Jetzt.MonatsBreite, Box % 4) << h << " box " << Box;
                EXPECT_EQ(std::min(y / Jetzt.MonatsHoehe, 2), Box / 4) << h << " box " << Box;
                EXPECT_EQ((y - Box / 4 * Jetzt.MonatsHoehe) / Jetzt.Zeilenhoehe, Zeile) << h << " box " << Box;
            }
    }
}

TEST(Blattgitter, TheSchoolYearAcrossNewYearHasEachYearsHolidaysWeeksMoonAndLeapDay) {
    // August 2027 to July 2028 on one sheet: the days of 2028 with 2028's own.
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2027;
    e.Region = RegionBY;
    e.Kalenderwochen = true;
    BlattGitterTyp g;
    g.ErsterMonat = 8;
    const int32_t Breite = 2772, Hoehe = 1900;
    QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
    Aufzeichnung a(Bild);
    JahresblattZeichnen(a, Breite, Hoehe, e, TestSymbole(), {}, g);
    const BlattRasterTyp r = BlattRaster(Breite, Hoehe, g);
    // Texts by box (0 August .. 11 July) and line of the box.
    std::map<std::pair<int, int>, std::string> Zeilen;
    for (const Aufzeichnung::Text& t : a.Texte) {
        const int Box = t.X / r.MonatsBreite + 6 * (t.Y / r.MonatsHoehe);
        Zeilen[{Box, (t.Y % r.MonatsHoehe) / r.Zeilenhoehe}] += t.Inhalt + "|";
    }
    const auto Tag = [&](int Box, int Nummer) { return Zeilen[{Box, Nummer + 1}]; };
    const auto Kopf = [&](int Box) { return Zeilen[std::make_pair(Box, 0)]; };
    EXPECT_NE(Kopf(0).find("August  2027"), std::string::npos) << Kopf(0);
    EXPECT_NE(Kopf(4).find("Dezember  2027"), std::string::npos);
    EXPECT_NE(Kopf(5).find("Januar  2028"), std::string::npos);
    EXPECT_NE(Kopf(11).find("Juli  2028"), std::string::npos);
    // Holidays of both years, each on its own year's day.
    EXPECT_NE(Tag(2, 3).find("Einheit"), std::string::npos) << Tag(2, 3);     // 3 October 2027
    EXPECT_NE(Tag(5, 1).find("Neujahr"), std::string::npos) << Tag(5, 1);     // 1 January 2028
    EXPECT_NE(Tag(8, 14).find("Karfreitag"), std::string::npos) << Tag(8, 14);  // Easter 2028 is 16 April
    EXPECT_NE(Tag(7, 20).find("Frühlingsanf"), std::string::npos) << Tag(7, 20);  // 20 March 2028
    // The weeks across the year's change: 27 December 2027 is week 52, 3 January 2028 week 1.
    EXPECT_NE(Tag(4, 27).find("KW 52"), std::string::npos) << Tag(4, 27);
    EXPECT_NE(Tag(5, 3).find("KW 1|"), std::string::npos) << Tag(5, 3);
    EXPECT_EQ(Tag(5, 2).find("KW"), std::string::npos) << Tag(5, 2);
    // 29 February 2028, a Tuesday, and no 30th.
    EXPECT_NE(Tag(6, 29).find("29.|Di|"), std::string::npos) << Tag(6, 29);
    EXPECT_EQ(Tag(6, 30), "");
    // Every day of the twelve months once: 366 day numbers.
    int Tage = 0;
    for (int Box = 0; Box < 12; ++Box)
        for (int n = 1; n <= 31; ++n) Tage += Tag(Box, n).rfind(std::to_string(n) + ".|", 0) == 0;
    EXPECT_EQ(Tage, 366);
    // Moon phases of both years: 2028's first full moon on 12 January.
    bool Vollmond = false;
    for (const Aufzeichnung::Symbol& s : a.Symbole)
        Vollmond |= s.X / r.MonatsBreite == 5 && s.Y / r.MonatsHoehe == 0 && (s.Y % r.MonatsHoehe) / r.Zeilenhoehe == 13;
    EXPECT_TRUE(Vollmond);
}
