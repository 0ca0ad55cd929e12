// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blatt.h"

#include "calendar/L_CALEND.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>

namespace {

bool ZeileIstSchwarz(const QImage& b, int y, int Von, int Bis) {
    for (int x = Von; x < Bis; ++x)
        if (Punkt(b, x, y) != FarbeSchwarz) return false;
    return true;
}

bool FlaecheIst(const QImage& b, int Links, int Oben, int Rechts, int Unten, Farbe f) {
    for (int y = Oben; y < Unten; ++y)
        for (int x = Links; x < Rechts; ++x)
            if (Punkt(b, x, y) != f) return false;
    return true;
}

// Ink of a text in the rectangle.
bool HatSchwarz(const QImage& b, int Links, int Oben, int Rechts, int Unten) {
    for (int y = Oben; y < Unten; ++y)
        for (int x = Links; x < Rechts; ++x)
            if (Dunkel(Punkt(b, x, y))) return true;
    return false;
}

int Tage(int Monat, int Jahr) {
    return TageImMonat(DatumTyp{1, static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)});
}

}  // namespace

TEST(Jahresblatt, MonthBoxesShareTheirBordersAndCloseInsideTheSheet) {
    const QImage b = BlattZeichnen(NurRaster(2024));
    // Nothing is drawn outside the 1386 x 950 surface, and all of it is drawn.
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ASSERT_EQ(Punkt(b, x, y) == (Farbe{0, 255, 255}), x == 1386 || y == 950) << x << "," << y;
    // The border lines of the boxes: columns 0, 231, ... 1155 and, as the sheet's last
    // column, 1385; rows 0, 475 and 949; each one pixel wide.
    for (int x : {0, 231, 462, 693, 924, 1155, 1385}) {
        for (int y = 0; y < 950; ++y) ASSERT_EQ(Punkt(b, x, y), FarbeSchwarz) << x << "," << y;
    }
    for (int y : {0, 475, 949}) EXPECT_TRUE(ZeileIstSchwarz(b, y, 0, 1386)) << y;
    // Beside a shared border lies the white inside of both boxes (row 460 is an empty row);
    // the right and bottom edges are single lines.
    for (int x : {230, 232, 461, 463, 1154, 1156, 1384})
        for (int y : {17, 460, 474, 476, 935, 948}) EXPECT_EQ(Punkt(b, x, y), FarbeWeiss) << x << "," << y;

    // Whatever the width, every box is closed on the surface and its right edge is one line.
    for (int Breite : {1386, 1387, 1390, 1391, 1811}) {
        const QImage c = BlattZeichnen(NurRaster(2024), Breite, 950);
        const int Rechts = std::min(6 * (Breite / 6), Breite - 1);
        for (int y = 0; y < 950; ++y) ASSERT_EQ(Punkt(c, Rechts, y), FarbeSchwarz) << Breite << ": " << y;
        for (int x = Rechts + 1; x < Breite; ++x)
            for (int y : {1, 200, 700, 948}) ASSERT_EQ(Punkt(c, x, y), FarbeWeiss) << Breite << ": " << x << "," << y;
        for (int x = 0; x <= Rechts; ++x) ASSERT_EQ(Punkt(c, x, 949), FarbeSchwarz) << Breite << ": " << x;
    }
}

TEST(Jahresblatt, HeadersAndDayTextsStandInTheirRows) {
    const QImage b = BlattZeichnen(NurRaster(2024));
    for (int Monat = 1; Monat <= 12; ++Monat) {
        const Monatsbox m = Box(Monat);
        // The header row begins two pixels below the box top; its text is centred.
        EXPECT_TRUE(HatSchwarz(b, m.x0 + 40, m.y0 + 2, m.x0 + 115, m.y0 + 15)) << Monat;
        EXPECT_TRUE(HatSchwarz(b, m.x0 + 116, m.y0 + 2, m.x0 + 191, m.y0 + 15)) << Monat;
        EXPECT_FALSE(HatSchwarz(b, m.x0 + 1, m.y0 + 1, m.x0 + 30, m.y0 + 26)) << Monat;
        EXPECT_FALSE(HatSchwarz(b, m.x0 + 201, m.y0 + 1, m.InhaltRechts(), m.y0 + 26)) << Monat;
        // Row 1 stays empty.
        EXPECT_TRUE(FlaecheIst(b, m.x0 + 1, m.y0 + 15, m.InhaltRechts(), m.y0 + 26, FarbeWeiss)) << Monat;
        for (int Tag = 1; Tag <= Tage(Monat, 2024); ++Tag) {
            const int y = m.ZeileOben(Tag);
            // Day number from 1 % (x0 + 2), weekday from 9 % (x0 + 20).
            EXPECT_TRUE(HatSchwarz(b, m.x0 + 2, y, m.x0 + 19, y + 12)) << Monat << "/" << Tag;
            EXPECT_TRUE(HatSchwarz(b, m.x0 + 20, y, m.x0 + 39, y + 12)) << Monat << "/" << Tag;
            EXPECT_FALSE(HatSchwarz(b, m.x0 + 1, y, m.x0 + 2, y + 13)) << Monat << "/" << Tag;
        }
    }
}

TEST(Jahresblatt, RowLinesRunUnderTheContentAreaOfExistingDaysOnly) {
    struct Case {
        int Jahr;
    };
    for (const Case c : {Case{2023}, Case{2024}, Case{1900}}) {
        const QImage b = BlattZeichnen(NurRaster(c.Jahr));
        for (int Monat = 1; Monat <= 12; ++Monat) {
            const Monatsbox m = Box(Monat);
            const int n = Tage(Monat, c.Jahr);
            for (int Tag = 1; Tag <= 31; ++Tag) {
                const int y = m.Zeilenlinie(Tag);
                if (Tag <= n) {
                    EXPECT_TRUE(ZeileIstSchwarz(b, y, m.InhaltLinks(), m.InhaltRechts()))
                        << c.Jahr << "-" << Monat << "-" << Tag;
                    EXPECT_FALSE(HatSchwarz(b, m.x0 + 1, y, m.InhaltLinks(), y + 1))
                        << c.Jahr << "-" << Monat << "-" << Tag;
                } else {
                    EXPECT_TRUE(FlaecheIst(b, m.x0 + 1, m.ZeileOben(Tag), m.InhaltRechts(), y + 1, FarbeWeiss))
                        << c.Jahr << "-" << Monat << "-" << Tag;
                }
            }
            // Row 33 below day 31 stays empty.
            EXPECT_TRUE(FlaecheIst(b, m.x0 + 1, m.y0 + 33 * 13, m.InhaltRechts(), std::min(m.y0 + 475, 949), FarbeWeiss))
                << Monat;
        }
    }
}

TEST(Jahresblatt, TheFirstAndLastDayOfJanuaryLieWhereTheGeometrySays) {
    const QImage b = BlattZeichnen(NurRaster(2024));
    // Day 1 from y = 26 (its row line at 38), day 31 from y = 416 (its row line at 428),
    // the content area from x = 39 to 231.
    for (int y : {38, 428}) {
        EXPECT_EQ(Punkt(b, 38, y), FarbeWeiss);
        EXPECT_EQ(Punkt(b, 39, y), FarbeSchwarz);
        EXPECT_EQ(Punkt(b, 230, y), FarbeSchwarz);
        EXPECT_EQ(Punkt(b, 100, y - 1), FarbeWeiss);
        EXPECT_EQ(Punkt(b, 100, y + 1), FarbeWeiss);
    }
    EXPECT_TRUE(HatSchwarz(b, 2, 26, 19, 38));
    EXPECT_FALSE(HatSchwarz(b, 2, 15, 39, 26));
    EXPECT_TRUE(HatSchwarz(b, 2, 416, 19, 428));
    EXPECT_FALSE(HatSchwarz(b, 1, 429, 230, 475));
}

TEST(Jahresblatt, OctoberOf1582LeavesTenEmptyRows) {
    struct Case {
        int Jahr, Monat, Tag;
        bool Gezeichnet;
    };
    const Case cases[] = {
        {1582, 10, 4, true},  {1582, 10, 5, false}, {1582, 10, 10, false}, {1582, 10, 14, false},
        {1582, 10, 15, true}, {1582, 10, 31, true}, {1582, 9, 5, true},    {1582, 11, 10, true},
        {1583, 10, 5, true},  {1581, 10, 14, true},
    };
    std::map<int, QImage> Blaetter;
    for (int Jahr : {1581, 1582, 1583}) Blaetter[Jahr] = BlattZeichnen(NurRaster(Jahr));
    for (const Case& c : cases) {
        const QImage& b = Blaetter.at(c.Jahr);
        const Monatsbox m = Box(c.Monat);
        const int y = m.ZeileOben(c.Tag);
        if (c.Gezeichnet) {
            EXPECT_TRUE(ZeileIstSchwarz(b, y + 12, m.InhaltLinks(), m.InhaltRechts())) << c.Jahr << "-" << c.Monat << "-" << c.Tag;
            EXPECT_TRUE(HatSchwarz(b, m.x0 + 2, y, m.InhaltLinks(), y + 12)) << c.Jahr << "-" << c.Monat << "-" << c.Tag;
        } else {
            EXPECT_TRUE(FlaecheIst(b, m.x0 + 1, y, m.InhaltRechts(), y + 13, FarbeWeiss)) << c.Jahr << "-" << c.Monat << "-" << c.Tag;
        }
    }
}

TEST(Jahresblatt, SilverLiesExactlyOnTheMarkedWeekdays) {
    struct Case {
        bool Samstage, Sonntage;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        EinstellTyp e = NurRaster(2024);
        e.MarkSamstage = c.Samstage;
        e.MarkSonntage = c.Sonntage;
        const QImage b = BlattZeichnen(e);
        for (int Monat = 1; Monat <= 12; ++Monat) {
            const Monatsbox m = Box(Monat);
            for (int Tag = 1; Tag <= Tage(Monat, 2024); ++Tag) {
                const int w = Wochentag(DatumTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), 2024});
                const bool Markiert = (w == 6 && c.Samstage) || (w == 7 && c.Sonntage);
                const int y = m.ZeileOben(Tag);
                // The whole content area but the moon icon's square at its right end.
                EXPECT_TRUE(FlaecheIst(b, m.InhaltLinks(), y, m.InhaltRechts() - 13, y + 12,
                                       Markiert ? FarbeSilber : FarbeWeiss))
                    << Monat << "/" << Tag;
                // Day number and weekday are never shaded.
                EXPECT_TRUE(FlaecheIst(b, m.x0 + 1, y + 12, m.InhaltLinks(), y + 13, FarbeWeiss)) << Monat << "/" << Tag;
            }
        }
    }
}

TEST(Jahresblatt, ShortYearsDrawTheDatesOfTheirCenturyUnderTheYearAsGiven) {
    // 1 January is a Monday in 2024 and a Friday in 1999: the silver Sunday of the first
    // week falls on day 7 and day 3.
    struct Case {
        int Jahr, ErsterSonntag;
    };
    // A year outside 0..65535 keeps its low 16 bits: -65512 is 24.
    for (const Case c : {Case{24, 7}, Case{2024, 7}, Case{99, 3}, Case{1999, 3}, Case{0, 2}, Case{-65512, 7}, Case{65560, 7}}) {
        EinstellTyp e = NurRaster(c.Jahr);
        e.MarkSonntage = true;
        const QImage b = BlattZeichnen(e);
        for (int Tag = 1; Tag <= 7; ++Tag)
            EXPECT_EQ(Punkt(b, 100, Box(1).ZeileOben(Tag) + 5) == FarbeSilber, Tag == c.ErsterSonntag) << c.Jahr << " " << Tag;
    }
}

TEST(Jahresblatt, TheHeaderShowsTheYearAsGiven) {
    // "Januar  24" is narrower than "Januar  2024": its ink starts further right.
    auto ErsteSpalte = [](const QImage& b) {
        for (int x = 1; x < 231; ++x)
            if (HatSchwarz(b, x, 2, x + 1, 15)) return x;
        return -1;
    };
    const int Kurz = ErsteSpalte(BlattZeichnen(NurRaster(24)));
    const int Lang = ErsteSpalte(BlattZeichnen(NurRaster(2024)));
    EXPECT_GT(Kurz, Lang + 5);
}

TEST(Jahresblatt, LeavesTheCanvasWithBlackPenWhiteBrushAndTheSheetFont) {
    QImage Bild(1386, 950, QImage::Format_RGB32);
    QtCanvas c(Bild);
    c.SetPenColor(FarbeRot);
    c.SetBrushColor(FarbeRot);
    JahresblattZeichnen(c, 1386, 950, NurRaster(2024), TestSymbole());
    EXPECT_EQ(c.PenColor(), FarbeSchwarz);
    EXPECT_EQ(c.BrushColor(), FarbeWeiss);
    EXPECT_LE(c.TextHeight(), 13);
    EXPECT_GE(c.TextHeight(), 11);
}

TEST(Jahresblatt, TinySheetsGiveDegenerateButHarmlessPictures) {
    // Below 68 pixels the row height is 0 and every day of a month lies on one row.
    struct Case {
        int Breite, Hoehe;
    };
    for (const Case c : {Case{1, 1}, Case{6, 2}, Case{60, 67}, Case{120, 68}, Case{30, 500}, Case{500, 30}}) {
        QImage b;
        EXPECT_NO_THROW(b = BlattZeichnen(NurRaster(2024), c.Breite, c.Hoehe)) << c.Breite << "x" << c.Hoehe;
        EXPECT_EQ(b.width(), c.Breite + 1);
    }
}

TEST(Jahresblatt, HolidaysOfTheRegionAreSilverWhenMarked) {
    struct Case {
        int32_t Region;
        int Tag, Monat;
        bool Markiert;
    };
    const Case cases[] = {
        {RegionBY, 1, 1, true}, {RegionBY, 6, 1, true}, {RegionBY, 29, 3, true},
        {RegionBY, 1, 4, true}, {RegionBY, 30, 5, true}, {RegionBY, 3, 10, true},
        {RegionBY, 1, 11, true}, {RegionBY, 15, 8, false}, {RegionBY, 31, 10, false},
        {RegionBY, 20, 11, false}, {RegionBY, 24, 12, false}, {RegionBY, 2, 1, false},
        {RegionBYKatholisch, 15, 8, true}, {RegionSN, 31, 10, true}, {RegionSN, 20, 11, true},
        {RegionSN, 6, 1, false}, {RegionSN, 1, 11, false}, {RegionBE, 8, 3, true},
        {RegionBE, 1, 11, false}, {0, 24, 12, true}, {0, 2, 1, true},
        {0, 14, 2, true}, {0, 16, 2, false},
    };
    for (const Case& c : cases) {
        EinstellTyp e = NurRaster(2024);
        e.MarkFeiertage = true;
        e.Region = c.Region;
        const QImage b = BlattZeichnen(e);
        const Monatsbox m = Box(c.Monat);
        const int y = m.ZeileOben(c.Tag);
        EXPECT_TRUE(FlaecheIst(b, m.InhaltLinks(), y, m.InhaltRechts() - 13, y + 12, c.Markiert ? FarbeSilber : FarbeWeiss))
            << c.Region << ": " << c.Tag << "." << c.Monat;
    }
    // Without MarkFeiertage no holiday is silver.
    const QImage b = BlattZeichnen(NurRaster(2024));
    EXPECT_EQ(Punkt(b, 100, Box(1).ZeileOben(1) + 5), FarbeWeiss);
}

namespace {

// The month box and the line of a point on the sheet, as the layout puts them:
// six boxes of Breite / 6 side by side, two rows of Hoehe / 2, lines of
// (Hoehe / 2) / 34 from the box's top; the rest of a box belongs to its last line.
struct Stelle {
    int32_t Monat, Zeile;
    bool operator==(const Stelle& o) const { return Monat == o.Monat && Zeile == o.Zeile; }
};
Stelle StelleAuf(int32_t Breite, int32_t Hoehe, int32_t x, int32_t y) {
    const int32_t mb = Breite / 6, mh = Hoehe / 2, zh = mh / 34;
    const int32_t Spalte = std::min(x / mb, 5), Reihe = std::min(y / mh, 1);
    return {Reihe * 6 + Spalte + 1, std::min((y - Reihe * mh) / zh, 33)};
}

}  // namespace

TEST(Jahresblatt, APointOnTheSheetKeepsItsDayAndItsPlaceInTheLineAtEveryZoomStep) {
    // The panel heights of the zoom steps and their widths at the factor of a 1024 x 768 screen.
    const int32_t Hoehen[] = {388, 486, 608, 760, 950, 1140, 1368, 1641, 1969, 2362, 2834};
    const auto Breite = [](int32_t h) { return h * 1459 / 1000; };
    for (std::size_t i = 0; i + 1 < std::size(Hoehen); ++i) {
        for (const bool Hinein : {true, false}) {
            const int32_t h = Hinein ? Hoehen[i] : Hoehen[i + 1], Neu = Hinein ? Hoehen[i + 1] : Hoehen[i];
            const int32_t b = Breite(h), NeuB = Breite(Neu);
            const int32_t zh = (h / 2) / 34, NeuZh = (Neu / 2) / 34;
            // Every line of the lower half, where the drift of whole-pixel lines adds up,
            // in the box of December and of July, at the top, middle and bottom of the line.
            for (int32_t Zeile = 0; Zeile < 34; ++Zeile)
                for (const int32_t Monat : {7, 12})
                    for (const int32_t Anteil : {0, zh / 2, zh - 1}) {
                        int32_t x = (Monat - 7) * (b / 6) + b / 12, y = h / 2 + Zeile * zh + Anteil;
                        const Stelle Vorher = StelleAuf(b, h, x, y);
                        BlattstelleUmrechnen(b, h, NeuB, Neu, x, y);
                        const Stelle Nachher = StelleAuf(NeuB, Neu, x, y);
                        EXPECT_TRUE(Vorher == Nachher) << h << " -> " << Neu << ", month " << Monat << " line " << Zeile;
                        // The last line takes the box's rest as well: its share is of that.
                        const int32_t Rest = y - Neu / 2 - Nachher.Zeile * NeuZh;
                        if (Zeile < 33) {
                            EXPECT_NEAR(Rest, Anteil * NeuZh / double(zh), 1.0) << h << " -> " << Neu;
                        }
                    }
        }
    }
    // Beside and below the boxes' grid the point stays on the sheet.
    int32_t x = 2000, y = 949;
    BlattstelleUmrechnen(1386, 950, 1663, 1140, x, y);
    EXPECT_LE(x, 1663);
    EXPECT_LE(y, 1140);
    EXPECT_GE(y, 1140 / 2 + 33 * ((1140 / 2) / 34));
}

// The sheet asks the calendar model once, for the days of its boxes' months.
TEST(Jahresblatt, TheSheetAsksTheModelForTheDaysOfItsBoxes) {
    struct Case { int32_t Jahr; int32_t ErsterMonat, Quer, Hoch; DatumTyp Von, Bis; };
    const Case cases[] = {
        {2024, 1, 6, 2, {1, 1, 2024}, {31, 12, 2024}},
        {27, 1, 6, 2, {1, 1, 2027}, {31, 12, 2027}},
        {2026, 8, 6, 2, {1, 8, 2026}, {31, 7, 2027}},
        {2027, 9, 3, 2, {1, 9, 2027}, {29, 2, 2028}},
        {2025, 12, 1, 1, {1, 12, 2025}, {31, 12, 2025}},
    };
    for (const Case& c : cases) {
        EinstellTyp e = NurRaster(c.Jahr);
        BlattGitterTyp g;
        g.ErsterMonat = c.ErsterMonat;
        g.MonateQuer = c.Quer;
        g.MonateHoch = c.Hoch;
        const KalenderAnfrageTyp a = BlattAnfrage(e, g);
        EXPECT_EQ(a.Von, c.Von) << c.Jahr << " from " << c.ErsterMonat;
        EXPECT_EQ(a.Bis, c.Bis) << c.Jahr << " from " << c.ErsterMonat;
        EXPECT_EQ(a.Regionen, e.Region);
    }
}
