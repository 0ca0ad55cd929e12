// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blatt.h"

#include "calendar/L_CALEND.h"
#include "text/l_str.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>

#include <string>

namespace {

enum class Art { Sonne, Duesen, Beide, Keine };

// Nürnberg with the official table unless a case says otherwise.
EinstellTyp Einstellung(Art a, bool Namen, int32_t Region = RegionBY) {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Rechenmode = 1;
    e.Region = Region;
    e.SonnenAufUnterGang = a == Art::Sonne || a == Art::Beide;
    e.DuesenStartEnde = a == Art::Duesen || a == Art::Beide;
    e.Tagesbezeichungen = Namen;
    return e;
}

// 80 degrees north: polar night in winter, midnight sun in summer.
EinstellTyp Polar(bool Namen) {
    EinstellTyp e = Einstellung(Art::Sonne, Namen);
    e.Rechenmode = 3;
    e.Breite = 8000000;
    e.Laenge = 1500000;
    return e;
}

DatumTyp D(int Tag, int Monat, int Jahr) {
    return DatumTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)};
}

const std::string Siebzehn(17, ' ');

struct TextCase {
    const char* Was;
    EinstellTyp e;
    DatumTyp Datum;
    std::string Text;
    int32_t Phase;
};

void Pruefen(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        const TagesdatenTyp Tag = Tagesdaten(c.Datum, c.e, {});
        EXPECT_EQ(TageszeileText(Tag, c.e), c.Text) << c.Was;
        EXPECT_EQ(Tag.Mondphase, c.Phase) << c.Was;
    }
}

}  // namespace

TEST(Tageszeile, SunTimesShowSunriseSunsetAndTheName) {
    Pruefen({
        {"1 January with names", Einstellung(Art::Sonne, true), D(1, 1, 2024), " 8:21-16:17 Neujahr ", 0},
        {"1 January without names", Einstellung(Art::Sonne, false), D(1, 1, 2024), " 8:21-16:17 ", 0},
        {"an empty name still gets its blank", Einstellung(Art::Sonne, true), D(1, 3, 2024), " 7:02-17:55  ", 0},
        {"a common year's 1 March", Einstellung(Art::Sonne, false), D(1, 3, 2023), " 7:04-17:53 ", 0},
        {"summer time", Einstellung(Art::Sonne, false), D(21, 6, 2024), " 4:59-21:36 ", 0},
        {"both calendar types give sun times", Einstellung(Art::Beide, true), D(1, 1, 2024), " 8:21-16:17 Neujahr ", 0},
    });
}

TEST(Tageszeile, PolarDayAndNightShowDashes) {
    Pruefen({
        {"midnight sun", Polar(false), D(21, 6, 2024), " --.--.-- ", 0},
        {"polar night", Polar(false), D(21, 12, 2024), " --.--.-- ", 0},
        {"polar night with a moon phase", Polar(true), D(25, 1, 2024), " --.--.--" + Siebzehn + "   18:53  ", 3},
    });
}

TEST(Tageszeile, TheMoonPhaseTimeFollowsSeventeenBlanksOnlyOnDaysWithoutName) {
    Pruefen({
        {"full moon", Polar(true), D(25, 1, 2024), " --.--.--" + Siebzehn + "   18:53  ", 3},
        {"new moon", Polar(true), D(11, 1, 2024), " --.--.--" + Siebzehn + "   12:56  ", 1},
        {"first quarter", Polar(true), D(18, 1, 2024), " --.--.--" + Siebzehn + "    4:52  ", 2},
        {"last quarter", Polar(true), D(4, 1, 2024), " --.--.--" + Siebzehn + "    4:30  ", 4},
        {"without names too", Polar(false), D(25, 1, 2024), " --.--.--" + Siebzehn + "   18:53 ", 3},
        {"summer time", Polar(false), D(22, 6, 2024), " --.--.--" + Siebzehn + "    3:08 ", 3},
        {"a named day shows its name instead", Einstellung(Art::Sonne, true), D(1, 11, 2024),
         " 7:08-16:51 Allerheiligen ", 1},
        {"a named day without names shows nothing more", Einstellung(Art::Sonne, false), D(1, 11, 2024),
         " 7:08-16:51 ", 1},
        {"jet times never show it", Einstellung(Art::Duesen, false, 8), D(1, 11, 2024), " 10:21-16:21 ", 1},
        {"nor does a sheet without times", Einstellung(Art::Keine, false), D(25, 1, 2024), "  ", 3},
    });
}

TEST(Tageszeile, JetTimesFollowTheSunsetOutsideTheSummerMonths) {
    Pruefen({
        {"December, start below 10 padded", Einstellung(Art::Duesen, false), D(1, 12, 2036), "  9:42-15:42 ", 0},
        {"February", Einstellung(Art::Duesen, false), D(1, 2, 2024), " 10:33-16:33 ", 0},
        {"March", Einstellung(Art::Duesen, false), D(1, 3, 2024), " 11:25-17:25 ", 0},
        {"September, summer time", Einstellung(Art::Duesen, false), D(1, 9, 2028), " 13:35-19:35 ", 0},
        {"a Sunday in September", Einstellung(Art::Duesen, false), D(1, 9, 2024), " 15:00-19:35 ", 0},
        {"a holiday of the region", Einstellung(Art::Duesen, false, 2), D(1, 11, 2024), " 15:00-16:21 ", 1},
        {"not a holiday there", Einstellung(Art::Duesen, false, 8), D(1, 11, 2024), " 10:21-16:21 ", 1},
        {"with the name", Einstellung(Art::Duesen, true, 2), D(1, 1, 2024), " 15:00-15:47 Neujahr ", 0},
    });
}

TEST(Tageszeile, JetTimesAreFixedFromAprilToAugust) {
    Pruefen({
        {"first of April, Easter Monday", Einstellung(Art::Duesen, false), D(1, 4, 2024), " 15:00-19:00 ", 0},
        {"a Tuesday", Einstellung(Art::Duesen, false), D(2, 4, 2024), " 13:00-19:00 ", 4},
        {"a Saturday", Einstellung(Art::Duesen, false), D(6, 4, 2024), " 13:00-19:00 ", 0},
        {"a Sunday", Einstellung(Art::Duesen, false), D(7, 4, 2024), " 15:00-19:00 ", 0},
        {"a Sunday in June", Einstellung(Art::Duesen, false), D(23, 6, 2024), " 15:00-19:00 ", 0},
        {"last of August, a Saturday", Einstellung(Art::Duesen, false), D(31, 8, 2024), " 13:00-19:00 ", 0},
        {"with a name", Einstellung(Art::Duesen, true), D(1, 5, 2024), " 15:00-19:00 Maifeiertag ", 4},
    });
    // 31 March and 1 September follow the sunset.
    for (const DatumTyp d : {D(31, 3, 2025), D(1, 9, 2025)}) {
        const EinstellTyp e = Einstellung(Art::Duesen, false);
        const std::string Text = TageszeileText(Tagesdaten(d, e, {}), e);
        EXPECT_EQ(Text.size(), 13u) << Text;
        EXPECT_EQ(Text.find("19:00"), std::string::npos) << Text;
    }
}

TEST(Tageszeile, WithoutTimesOnlyTheNameIsShown) {
    Pruefen({
        {"a name", Einstellung(Art::Keine, true), D(1, 1, 2024), " Neujahr ", 0},
        {"the first row of the whole table, whatever the region", Einstellung(Art::Keine, true, 8), D(2, 1, 2024),
         " St. Berchtold ", 0},
        {"no name", Einstellung(Art::Keine, true), D(16, 2, 2024), "  ", 2},
        {"names off", Einstellung(Art::Keine, false), D(1, 1, 2024), "  ", 0},
    });
}

TEST(Tageszeile, SeasonColours) {
    struct Case {
        int32_t Jahreszeit;
        Farbe f;
    };
    const Case cases[] = {
        {0, {221, 255, 221}}, {1, {255, 255, 221}}, {2, {255, 221, 221}},
        {3, {255, 255, 255}}, {-1, {255, 0, 0}},    {4, {255, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(JahreszeitFarbe(c.Jahreszeit), c.f) << c.Jahreszeit;
}

// ---- Drawn on the sheet ----------------------------------------------------

namespace {

// The colour of the content area just left of where a moon icon would stand.
Farbe Hintergrund(const QImage& b, int Tag, int Monat) {
    const Monatsbox m = Box(Monat);
    return Punkt(b, m.InhaltRechts() - Zeilenhoehe - 3, m.ZeileOben(Tag) + 2);
}

}  // namespace

TEST(TageszeileBlatt, TheBackgroundIsTheSeasonInWhichTheDayEnds) {
    EinstellTyp e = Einstellung(Art::Duesen, false);
    e.MarkFeiertage = e.MarkSamstage = e.MarkSonntage = false;
    e.Jahr = 2024;
    const QImage b = BlattZeichnen(e);
    const Farbe Fruehling{221, 255, 221}, Sommer{255, 255, 221}, Herbst{255, 221, 221};
    struct Case {
        int Tag, Monat;
        Farbe f;
    };
    const Case cases[] = {
        {1, 1, FarbeWeiss},   {19, 3, FarbeWeiss}, {20, 3, Fruehling},  {15, 4, Fruehling},
        {19, 6, Fruehling},   {20, 6, Sommer},     {15, 7, Sommer},     {21, 9, Sommer},
        {22, 9, Herbst},      {15, 10, Herbst},    {20, 12, Herbst},    {21, 12, FarbeWeiss},
        {31, 12, FarbeWeiss},
    };
    for (const Case& c : cases) EXPECT_EQ(Hintergrund(b, c.Tag, c.Monat), c.f) << c.Tag << "." << c.Monat;
}

TEST(TageszeileBlatt, MarkedDaysAreSilverWhateverTheSeason) {
    EinstellTyp e = Einstellung(Art::Sonne, true);
    e.Jahr = 2024;
    const QImage b = BlattZeichnen(e);
    struct Case {
        int Tag, Monat;
        bool Silber;
    };
    const Case cases[] = {
        {21, 4, true},  // a Sunday in spring
        {22, 4, false}, {20, 4, false},  // a Saturday
        {30, 5, true},   // Fronleichnam in Bayern
        {15, 8, false},  // not a holiday in Bayern
    };
    for (const Case& c : cases) {
        const Farbe f = Hintergrund(b, c.Tag, c.Monat);
        EXPECT_EQ(f == FarbeSilber, c.Silber) << c.Tag << "." << c.Monat;
    }
}

// In black and white the marked days take the darker grey, the seasons none,
// and nothing of the sheet keeps a colour, the moon icons included.
TEST(TageszeileBlatt, InBlackAndWhiteMarkedDaysAreGreyAndNothingElseHasAColour) {
    EinstellTyp e = Einstellung(Art::Sonne, true);
    e.Jahr = 2024;
    e.Schwarzweiss = true;
    const QImage b = BlattZeichnen(e);
    struct Case {
        int Tag, Monat;
        Farbe f;
    };
    const Case cases[] = {
        {21, 4, FarbeMarkiertSchwarzweiss},  // a Sunday in spring
        {22, 4, FarbeWeiss},  {15, 7, FarbeWeiss}, {15, 10, FarbeWeiss},
        {30, 5, FarbeMarkiertSchwarzweiss},  // Fronleichnam in Bayern
    };
    for (const Case& c : cases) EXPECT_EQ(Hintergrund(b, c.Tag, c.Monat), c.f) << c.Tag << "." << c.Monat;
    int Grau = 0;
    for (int y = 0; y < b.height() - 1; ++y)
        for (int x = 0; x < b.width() - 1; ++x) {
            const Farbe f = Punkt(b, x, y);
            ASSERT_TRUE(f.Rot == f.Gruen && f.Gruen == f.Blau) << x << "," << y;
            Grau += f != FarbeWeiss && f != FarbeSchwarz && f != FarbeMarkiertSchwarzweiss;
        }
    EXPECT_GT(Grau, 49 * 40) << "the moon icons and the letters' edges in greys";
}

TEST(TageszeileBlatt, WithoutTimesTheNameStandsCentredOnItsOwnBackground) {
    EinstellTyp e = Einstellung(Art::Keine, true);
    e.MarkFeiertage = false;
    e.Jahr = 2024;
    const QImage b = BlattZeichnen(e);
    const Farbe Fruehling{221, 255, 221};
    const Monatsbox m = Box(5);
    const int y = m.ZeileOben(1) + 1;  // Maifeiertag, in spring
    int Erste = -1, Letzte = -1;
    for (int x = m.InhaltLinks(); x < m.InhaltRechts(); ++x)
        if (Punkt(b, x, y) == Fruehling) {
            if (Erste < 0) Erste = x;
            Letzte = x;
        }
    ASSERT_GT(Erste, m.InhaltLinks() + 20);
    EXPECT_LT(Letzte, m.InhaltRechts() - 20);
    EXPECT_NEAR(Erste - m.InhaltLinks(), m.InhaltRechts() - 1 - Letzte, 1);
    EXPECT_EQ(Punkt(b, m.InhaltLinks(), y), FarbeWeiss);
    // A day without a name keeps the white of the grid.
    EXPECT_EQ(Hintergrund(b, 2, 5), FarbeWeiss);
    // With names off nothing is drawn and no season colour shows.
    e.Tagesbezeichungen = false;
    EXPECT_EQ(Punkt(BlattZeichnen(e), (m.InhaltLinks() + m.InhaltRechts()) / 2, y), FarbeWeiss);
}

TEST(TageszeileBlatt, TheMoonIconFillsTheSquareAtTheRightEndOnPhaseDays) {
    struct Case {
        int32_t Breite, Hoehe;
        int Tag, Monat;
        int32_t Phase;
    };
    const Case cases[] = {
        {1386, 950, 4, 1, 4},  {1386, 950, 11, 1, 1}, {1386, 950, 18, 1, 2},
        {1386, 950, 25, 1, 3}, {1386, 950, 22, 6, 3}, {6774, 4750, 25, 1, 3},
    };
    EinstellTyp e = Einstellung(Art::Duesen, false);
    e.MarkFeiertage = e.MarkSamstage = e.MarkSonntage = false;
    e.Jahr = 2024;
    for (const Case& c : cases) {
        const QImage b = BlattZeichnen(e, c.Breite, c.Hoehe);
        const int32_t mb = c.Breite / 6, r = c.Hoehe / 2 / 34;
        // The content area of the last column ends before the sheet's last column.
        const int x0 = std::min(mb * ((c.Monat - 1) % 6) + mb, c.Breite - 1), y0 = (c.Hoehe / 2) * ((c.Monat - 1) / 6) + (c.Tag + 1) * r;
        const Farbe Grund = Punkt(b, x0 - r - 2, y0 + 1);
        const MondSymbol& s = TestSymbole().Phase(c.Phase);
        const int o = 209 / (2 * r);
        int Mond = 0;
        for (int y = 0; y < r - 1; ++y)
            for (int x = 0; x < r; ++x) {
                const Farbe f = s.Punkt(209 * x / r + o, 209 * y / r + o);
                const bool Transparent = f == MondSymbolTransparent;
                Mond += !Transparent;
                ASSERT_EQ(Punkt(b, x0 - r + x, y0 + y), Transparent ? Grund : f)
                    << c.Tag << "." << c.Monat << " at " << x << "," << y;
            }
        // The new moon is a thin sickle and an outline, the others a half or a whole disc.
        EXPECT_GT(Mond, c.Phase == 1 ? 0 : r * r / 5) << c.Tag << "." << c.Monat;
        // Its bottom row lies under the row line.
        EXPECT_EQ(Punkt(b, x0 - r / 2, y0 + r - 1), FarbeSchwarz);
    }
}

TEST(TageszeileBlatt, DaysWithoutPhaseHaveNoIcon) {
    EinstellTyp e = Einstellung(Art::Duesen, false);
    e.MarkFeiertage = e.MarkSamstage = e.MarkSonntage = false;
    e.Jahr = 2024;
    const QImage b = BlattZeichnen(e);
    const Monatsbox m = Box(1);
    // January lies in winter: everything but an icon is white there.
    int Symbole = 0;
    for (int Tag = 1; Tag <= 31; ++Tag) {
        const int y = m.ZeileOben(Tag);
        bool Bemalt = false;
        for (int yy = y; yy < y + Zeilenhoehe - 1; ++yy)
            for (int x = m.InhaltRechts() - Zeilenhoehe; x < m.InhaltRechts(); ++x)
                Bemalt = Bemalt || Punkt(b, x, yy) != FarbeWeiss;
        const bool Phasentag = Tag == 4 || Tag == 11 || Tag == 18 || Tag == 25;
        EXPECT_EQ(Bemalt, Phasentag) << Tag;
        Symbole += Bemalt;
    }
    EXPECT_EQ(Symbole, 4);
}

TEST(TageszeileBlatt, NoPureBlueReachesTheSheet) {
    struct Case {
        int32_t Breite, Hoehe;
    };
    for (const Case c : {Case{1386, 950}, Case{6774, 4750}, Case{2800, 1200}}) {
        EinstellTyp e;
        EinstellVorgabe(e);
        e.Jahr = 2024;
        const QImage b = BlattZeichnen(e, c.Breite, c.Hoehe);
        for (int y = 0; y < b.height(); ++y) {
            const QRgb* Zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < b.width(); ++x)
                ASSERT_NE(Zeile[x] & 0xFFFFFFu, 0x0000FFu) << c.Breite << "x" << c.Hoehe << " at " << x << "," << y;
        }
    }
}

TEST(Tageszeile, TextGekuerztEndsWithAnEllipsisWithinTheWidth) {
    QImage Bild(400, 40, QImage::Format_RGB32);
    QtCanvas c(Bild);
    c.SetFont("Arial", 13, false);
    const std::string Lang = " 8:11-16:25 Mariä Himmelfahrt ";
    const int32_t Ganz = c.TextWidth(Lang);
    struct Case {
        int32_t Breite;
        bool Gekuerzt;
    };
    for (const Case k : {Case{Ganz, false}, Case{Ganz + 50, false}, Case{Ganz - 1, true}, Case{Ganz / 2, true},
                         Case{c.TextWidth(" 8:11-16:25 Mari\u00e4\u2026"), true}, Case{c.TextWidth(" 8\u2026"), true}}) {
        const std::string t = TextGekuerzt(c, Lang, k.Breite);
        SCOPED_TRACE(k.Breite);
        EXPECT_LE(c.TextWidth(t), k.Breite);
        if (!k.Gekuerzt) {
            EXPECT_EQ(t, Lang);
            continue;
        }
        ASSERT_GE(t.size(), 4u);
        EXPECT_EQ(t.substr(t.size() - 3), "\u2026");
        const std::string Vorn = t.substr(0, t.size() - 3);
        EXPECT_EQ(Lang.compare(0, Vorn.size(), Vorn), 0) << "a beginning of the text: " << t;
        EXPECT_NE(Vorn.back(), ' ') << "no blank before the mark";
        EXPECT_TRUE(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())).isValidUtf16()) << t;
        // One more character would not fit.
        const std::size_t Naechstes = Lang.find_first_not_of(' ', Vorn.size());
        if (Naechstes != std::string::npos) {
            std::size_t Ende = Naechstes + 1;
            while (Ende < Lang.size() && (static_cast<unsigned char>(Lang[Ende]) & 0xC0) == 0x80) ++Ende;
            EXPECT_GT(c.TextWidth(Lang.substr(0, Ende) + "\u2026"), k.Breite);
        }
    }
    // "Mariä" cut after the ä keeps both of its bytes.
    EXPECT_EQ(TextGekuerzt(c, Lang, c.TextWidth(" 8:11-16:25 Mari\u00e4\u2026")), " 8:11-16:25 Mari\u00e4\u2026");
    EXPECT_EQ(TextGekuerzt(c, Lang, c.TextWidth("\u2026")), "\u2026");
    EXPECT_EQ(TextGekuerzt(c, Lang, 0), "");
}

// A text far longer than any line is cut as its beginning is: only what
// reaches the line counts, whatever follows it.
TEST(Tageszeile, TextGekuerztOfAVeryLongTextIsThatOfItsBeginning) {
    QImage Bild(400, 40, QImage::Format_RGB32);
    QtCanvas c(Bild);
    c.SetFont("Arial", 13, false);
    std::string Lang;
    while (Lang.size() < 100000) Lang += "Mariä Feier ";
    const std::string Anfang = Lang.substr(0, 240);
    for (const int32_t Breite : {0, 3, 20, 100, 190, 400}) {
        SCOPED_TRACE(Breite);
        const std::string t = TextGekuerzt(c, Lang, Breite);
        EXPECT_EQ(t, TextGekuerzt(c, Anfang, Breite));
        EXPECT_LE(c.TextWidth(t), Breite);
    }
    // Leading blanks alone are no beginning worth a mark.
    EXPECT_EQ(TextGekuerzt(c, "    " + Lang, c.TextWidth("    \u2026")), "\u2026");
    EXPECT_EQ(TextGekuerzt(c, std::string(500, ' '), c.TextWidth("\u2026")), "\u2026");
    EXPECT_EQ(TextGekuerzt(c, "", 0), "");
}

// No text touches or runs under another in a day line, at the window's zooms
// and at the print size: between day number and weekday lies a column of
// paper, and a text ends before the moon icon (cut with "…" where it would not).
TEST(TageszeileBlatt, NoTextTouchesTheWeekdayOrRunsUnderTheMoonIcon) {
    struct Case {
        int32_t Breite, Hoehe;
    };
    const Case cases[] = {{1267, 950}, {1386, 950}, {1807, 950}, {1014, 760}, {2148, 1641}, {6774, 4750}};
    for (const int Jahr : {2024, 2026}) {
        EinstellTyp e = Einstellung(Art::Sonne, true);
        e.Jahr = Jahr;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(Jahr) + " " + std::to_string(c.Breite) + "x" + std::to_string(c.Hoehe));
            const QImage b = BlattZeichnen(e, c.Breite, c.Hoehe);
            const int mb = c.Breite / 6, mh = c.Hoehe / 2, r = mh / 34;
            int MitSymbol = 0;
            for (int Monat = 1; Monat <= 12; ++Monat) {
                const int x0 = mb * ((Monat - 1) % 6), y0 = mh * ((Monat - 1) / 6);
                const int WochentagLinks = x0 + mb * 9 / 100, Rechts = std::min(x0 + mb, c.Breite - 1);
                for (int Tag = 1; Tag <= TageImMonat(D(1, Monat, Jahr)); ++Tag) {
                    const int y = y0 + (Tag + 1) * r;
                    // The text rows of the line: not its row line.
                    const auto Leer = [&](int x) {
                        for (int yy = y; yy < y + r - 1; ++yy)
                            if (Punkt(b, x, yy) != FarbeWeiss) return false;
                        return true;
                    };
                    ASSERT_TRUE(Leer(WochentagLinks - 1)) << Tag << "." << Monat << ": the number touches the weekday";
                    const TagesdatenTyp Daten = Tagesdaten(D(Tag, Monat, Jahr), e, {});
                    if (Daten.Mondphase == 0) continue;
                    const std::string Text = TageszeileText(Daten, e);
                    // Nothing dark of the text in the columns just before the icon.
                    const int Symbol = Rechts - r;
                    for (int x = Symbol - std::max(1, r / 8); x < Symbol; ++x)
                        for (int yy = y; yy < y + r - 1; ++yy)
                            ASSERT_FALSE(Dunkel(Punkt(b, x, yy))) << Tag << "." << Monat << " at " << x << "," << yy;
                    MitSymbol += !StrTrim(Text).empty();
                }
            }
            EXPECT_GT(MitSymbol, 40);
        }
    }
}

// A visible gap everywhere, at the window's zooms and at the print size: two
// columns of paper at least between the month's left border and the day
// numbers, and a quarter of the row between a week number and the moon icon;
// in every kind of sheet.
TEST(TageszeileBlatt, EveryEntryKeepsAVisibleGap) {
    struct Case {
        int32_t Breite, Hoehe;
    };
    const Case cases[] = {{1267, 950}, {1386, 950}, {1807, 950}, {1014, 760}, {2148, 1641}, {6774, 4750}};
    for (const Art a : {Art::Sonne, Art::Duesen, Art::Keine}) {
        EinstellTyp e = Einstellung(a, true);
        e.Jahr = 2026;
        e.Kalenderwochen = true;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(a)) + " " + std::to_string(c.Breite) + "x" +
                         std::to_string(c.Hoehe));
            const QImage b = BlattZeichnen(e, c.Breite, c.Hoehe);
            const int mb = c.Breite / 6, mh = c.Hoehe / 2, r = mh / 34;
            const int Luecke = std::max(2, r / 6);
            int WocheVorSymbol = 0;
            for (int Monat = 1; Monat <= 12; ++Monat) {
                const int x0 = mb * ((Monat - 1) % 6), y0 = mh * ((Monat - 1) / 6);
                const int Rechts = std::min(x0 + mb, c.Breite - 1);
                for (int Tag = 1; Tag <= TageImMonat(D(1, Monat, 2026)); ++Tag) {
                    const int y = y0 + (Tag + 1) * r;
                    const auto Frei = [&](int Von, int Bis) {
                        for (int x = Von; x < Bis; ++x)
                            for (int yy = y; yy < y + r - 1; ++yy)
                                if (Dunkel(Punkt(b, x, yy))) return false;
                        return true;
                    };
                    // The border is one pixel wide on an image.
                    ASSERT_TRUE(Frei(x0 + 1, x0 + 1 + Luecke)) << Tag << "." << Monat << ": the number touches the border";
                    const DatumTyp d = D(Tag, Monat, 2026);
                    const TagesdatenTyp Daten = Tagesdaten(d, e, {});
                    if (Daten.Mondphase == 0 || KalenderwochenText(Daten, e).empty()) continue;
                    ++WocheVorSymbol;
                    ASSERT_TRUE(Frei(Rechts - r - std::max(2, r / 4), Rechts - r))
                        << Tag << "." << Monat << ": the week touches the icon";
                }
            }
            EXPECT_GT(WocheVorSymbol, 3);
        }
    }
}

namespace {

// Notes the texts a day line hands to the canvas.
class MerkendeLeinwand : public QtCanvas {
public:
    using QtCanvas::QtCanvas;
    void TextRect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t X, int32_t Y,
                  const std::string& Text) override {
        Texte.push_back(Text);
        QtCanvas::TextRect(Left, Top, Right, Bottom, X, Y, Text);
    }
    std::vector<std::string> Texte;
};

}  // namespace

TEST(TageszeileBlatt, AMoonPhaseTimeMovesLeftBeforeTheIconRatherThanBeingCut) {
    // 4 January 2024, last quarter at 4:30: the times, the blanks and the phase time.
    const EinstellTyp e = Einstellung(Art::Sonne, true);
    const DatumTyp Tag = D(4, 1, 2024);
    QImage Bild(400, 20, QImage::Format_RGB32);
    struct Case {
        int32_t Breite;
        bool Ganz;  // the whole time shown
    };
    for (const Case c : {Case{230, true}, Case{150, true}, Case{120, true}, Case{60, false}}) {
        Bild.fill(Qt::white);
        MerkendeLeinwand l(Bild);
        l.SetFont("Arial", 13, false);
        TageszeileFuellen(l, Tagesdaten(Tag, e, {}), 0, 0, c.Breite, 13, e, TestSymbole());
        ASSERT_EQ(l.Texte.size(), 1u) << c.Breite;
        const std::string& t = l.Texte[0];
        EXPECT_LE(l.TextWidth(t), c.Breite - 13 - 1) << c.Breite << ": " << t;
        EXPECT_EQ(t.find("4:30") != std::string::npos, c.Ganz) << c.Breite << ": " << t;
        EXPECT_EQ(t.rfind(" 8:", 0), 0u) << t;
    }
}

// The line's parts, each on its own: what a layout measures and places.
TEST(Tageszeile, ThePartsHoldEachTextOnItsOwn) {
    EinstellTyp Sonne = Einstellung(Art::Sonne, true);
    Sonne.Kalenderwochen = true;
    const EinstellTyp Duesen = Einstellung(Art::Duesen, true);
    const EinstellTyp OhneNamen = Einstellung(Art::Sonne, false);
    struct Case {
        const char* Was; DatumTyp Datum; const EinstellTyp* e; std::vector<std::string> Termine;
        const char* Zeiten; int32_t Vorlauf; const char* Name; bool Hinten; const char* Woche;
    };
    const Case cases[] = {
        // a holiday of the region: the own date follows it
        {"holiday", D(3, 10, 2027), &Sonne, {"Herbstfliegen"}, "7:17-18:54", 1, "Tag d. Dt. Einheit", true, ""},
        // a special day that is none: the own date comes first
        {"special day", D(14, 2, 2027), &Sonne, {"Vereinsfest"}, "7:34-17:26", 1, "Valentinstag", false, ""},
        // names off: the own date alone, still behind the holiday's place
        {"names off", D(3, 10, 2027), &OhneNamen, {"Herbstfliegen"}, "7:17-18:54", 1, "", true, ""},
        // jet flight in January: the start padded to five places; a Monday with its week
        {"jet, week", D(4, 1, 2027), &Duesen, {}, "9:50-15:50", 2, "", false, ""},
        {"week", D(4, 1, 2027), &Sonne, {}, "8:20-16:20", 1, "", false, "KW 1"},
    };
    for (const Case& c : cases) {
        const TageszeilenTeileTyp t = TageszeilenTeile(Tagesdaten(c.Datum, *c.e, c.Termine), *c.e);
        EXPECT_TRUE(t.MitZeiten) << c.Was;
        EXPECT_EQ(t.Zeiten, c.Zeiten) << c.Was;
        EXPECT_EQ(t.ZeitenVorlauf, c.Vorlauf) << c.Was;
        EXPECT_EQ(t.Name, c.Name) << c.Was;
        EXPECT_EQ(t.Termine, TexteVerbinden(c.Termine)) << c.Was;
        EXPECT_EQ(t.TermineHinten, c.Hinten) << c.Was;
        EXPECT_EQ(t.Woche, c.Woche) << c.Was;
        EXPECT_EQ(t.Nummer, std::to_string(c.Datum.Tag) + ".") << c.Was;
    }
    // The full moon of 22 January 2027 on a day without a name: its time after
    // 17 blanks and the two of its hour's place.
    const TageszeilenTeileTyp Voll = TageszeilenTeile(Tagesdaten(D(22, 1, 2027), Sonne, {}), Sonne);
    EXPECT_EQ(Voll.Mondphase, 3);
    EXPECT_EQ(Voll.Mondzeit, "13:17");
    EXPECT_EQ(Voll.MondAbstand, 20);
    EXPECT_EQ(Voll.Wochentag, "Fr");
}

// The own dates behind a holiday keep their part of a narrow line by the
// parts, whatever their text holds: double blanks, commas, the holiday's name.
TEST(Tageszeile, OwnDatesBehindAHolidayKeepTheirPartWhateverTheirText) {
    QImage Bild(10, 10, QImage::Format_RGB32);
    QtCanvas c(Bild);
    c.SetFont("Arial", 13, false);
    const EinstellTyp e = Einstellung(Art::Sonne, true);
    for (const char* Text : {"Herbst  fliegen", "Herbstfliegen, Grillen", "Hallo Tag der Deutschen Einheit"}) {
        const TageszeilenTeileTyp t = TageszeilenTeile(Tagesdaten(D(3, 10, 2027), e, {Text}), e);
        const int32_t Breite = c.TextWidth(" 7:22-18:47 Tag d. Dt. Ei");
        const std::string Zeile = TageszeileGekuerzt(c, t, Breite);
        EXPECT_NE(Zeile.find("\u2026, H"), std::string::npos) << Text << ": " << Zeile;
        EXPECT_LE(c.TextWidth(Zeile), Breite) << Text;
    }
}
