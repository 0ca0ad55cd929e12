// SPDX-License-Identifier: GPL-3.0-or-later
#include "Blatt.h"

#include "calendar/L_CALEND.h"
#include "owndates/TerminDateien.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

namespace {

DatumTyp D(int Tag, int Monat, int Jahr) {
    return DatumTyp{static_cast<uint8_t>(Tag), static_cast<uint8_t>(Monat), static_cast<uint16_t>(Jahr)};
}

TerminSpanneTyp Spanne(DatumTyp Beginn, DatumTyp Ende, const std::string& Text, int32_t Quelle = 0) {
    TerminSpanneTyp t;
    t.Beginn = Beginn;
    t.Ende = Ende;
    t.Text = Text;
    t.Quelle = Quelle;
    return t;
}

// The 1386 x 950 sheet's lanes: three of 6 pixels at the content area's right
// end, each bar a pixel in from its lane's edges.
constexpr int Streifen = 18;
int SpurLinks(int Monat, int Spur) { return Box(Monat).InhaltRechts() - Streifen + 6 * Spur; }
Farbe InDerSpur(const QImage& b, int Tag, int Monat, int Spur) {
    return Punkt(b, SpurLinks(Monat, Spur) + 3, Box(Monat).ZeileOben(Tag) + 6);
}
Farbe NebenDerSpur(const QImage& b, int Tag, int Monat, int Spur) {
    return Punkt(b, SpurLinks(Monat, Spur), Box(Monat).ZeileOben(Tag) + 6);
}

EinstellTyp Blatt2027() {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2027;
    e.Rechenmode = 1;
    return e;
}

std::vector<std::string> Texte(const BlattTermineTyp& b, const DatumTyp& Tag) {
    std::vector<std::string> t;
    for (const TerminSpanneTyp& s : b.Zeilen)
        if (Tagesnummer(s.Beginn) == Tagesnummer(Tag)) t.push_back(s.Text);
    return t;
}

// A band as a test expects it.
struct Erwartet {
    std::string Text;
    DatumTyp Beginn, Ende;
    int32_t Spur, Quelle;
};

void BaenderPruefen(const BlattTermineTyp& b, const std::vector<Erwartet>& Cases) {
    ASSERT_EQ(b.Baender.size(), Cases.size());
    for (std::size_t i = 0; i < b.Baender.size(); ++i) {
        EXPECT_EQ(b.Baender[i].Text, Cases[i].Text);
        EXPECT_EQ(b.Baender[i].Beginn, Tagesnummer(Cases[i].Beginn)) << Cases[i].Text;
        EXPECT_EQ(b.Baender[i].Ende, Tagesnummer(Cases[i].Ende)) << Cases[i].Text;
        EXPECT_EQ(b.Baender[i].Spur, Cases[i].Spur) << Cases[i].Text;
        EXPECT_EQ(b.Baender[i].Quelle, Cases[i].Quelle) << Cases[i].Text;
    }
}

}  // namespace

// Where each band lies and what the lines say, for periods as calendars hold them.
TEST(Baender, EachPeriodInItsLaneItsTextWhereItBeginsOnTheSheet) {
    const std::vector<TerminSpanneTyp> Termine = {
        Spanne(D(23, 12, 2026), D(6, 1, 2027), "Weihnachtsferien"),  // begins before the sheet's year
        Spanne(D(11, 10, 2027), D(23, 10, 2027), "Herbstferien"),
        Spanne(D(23, 12, 2027), D(6, 1, 2028), "Urlaub"),            // runs on past its end
        Spanne(D(5, 5, 2027), D(5, 5, 2027), "Zahnarzt"),            // one day: stays in the line
        Spanne(D(1, 8, 2027), D(10, 8, 2027), "A"), Spanne(D(3, 8, 2027), D(12, 8, 2027), "B"),
        Spanne(D(5, 8, 2027), D(14, 8, 2027), "C"), Spanne(D(7, 8, 2027), D(9, 8, 2027), "D"),
        Spanne(D(28, 2, 2027), D(20, 3, 2027), "Fastenzeit"),        // into March for 20 days
        Spanne(D(27, 3, 2027), D(29, 3, 2027), "Ostern am See"),     // over the clock change
    };
    const BlattTermineTyp b = BlattTermine(Termine, D(1, 1, 2027), D(31, 12, 2027));
    BaenderPruefen(b, {
        {"Weihnachtsferien", D(1, 1, 2027), D(6, 1, 2027), 0, 0},
        {"Fastenzeit", D(28, 2, 2027), D(20, 3, 2027), 0, 0},
        {"Ostern am See", D(27, 3, 2027), D(29, 3, 2027), 0, 0},
        {"A", D(1, 8, 2027), D(10, 8, 2027), 0, 0},
        {"B", D(3, 8, 2027), D(12, 8, 2027), 1, 0},
        {"C", D(5, 8, 2027), D(14, 8, 2027), 2, 0},
        {"D", D(7, 8, 2027), D(9, 8, 2027), 3, 0},
        {"Herbstferien", D(11, 10, 2027), D(23, 10, 2027), 0, 0},
        {"Urlaub", D(23, 12, 2027), D(31, 12, 2027), 0, 0},
    });
    struct Zeile {
        DatumTyp Tag;
        std::vector<std::string> Texte;
    };
    const Zeile Zeilen[] = {
        {D(1, 1, 2027), {"Weihnachtsferien"}}, {D(2, 1, 2027), {}},
        {D(5, 5, 2027), {"Zahnarzt"}},
        {D(28, 2, 2027), {"Fastenzeit"}}, {D(1, 3, 2027), {"Fastenzeit"}},  // again in March
        {D(27, 3, 2027), {"Ostern am See"}}, {D(28, 3, 2027), {}},
        {D(7, 8, 2027), {"+1 weitere"}},  // D has no lane: its day says so
        {D(5, 8, 2027), {"C"}},
        {D(1, 10, 2027), {}}, {D(11, 10, 2027), {"Herbstferien"}},
        {D(23, 12, 2027), {"Urlaub"}},
    };
    for (const Zeile& z : Zeilen) EXPECT_EQ(Texte(b, z.Tag), z.Texte) << int(z.Tag.Tag) << "." << int(z.Tag.Monat);
}

// The bars stand in their lanes on their days only, the shading of a weekend
// and the season colour around them, and no text of the line reaches the lanes.
TEST(Baender, TheBarsLieInTheirLanesAndHideNothingOfTheLine) {
    EinstellTyp e = Blatt2027();
    const std::vector<TerminSpanneTyp> Termine = {
        Spanne(D(11, 10, 2027), D(23, 10, 2027), "Herbstferien mit einem sehr langen Namen, der nicht passt"),
        Spanne(D(13, 10, 2027), D(15, 10, 2027), "Klassenfahrt", 1),
    };
    const QImage Mit = BlattZeichnen(e, 1386, 950, Termine);
    const QImage Ohne = BlattZeichnen(e, 1386, 950, {});
    const Farbe Erste = BandFarbe({}, 0), Zweite = BandFarbe({}, 1);
    for (int Tag = 9; Tag <= 25; ++Tag) {
        const bool Herbst = Tag >= 11 && Tag <= 23, Fahrt = Tag >= 13 && Tag <= 15;
        EXPECT_EQ(InDerSpur(Mit, Tag, 10, 0) == Erste, Herbst) << Tag;
        EXPECT_EQ(InDerSpur(Mit, Tag, 10, 1) == Zweite, Fahrt) << Tag;
        // Beside the bars the line's own background: silver on the weekend (16, 17, 23 October), the season's colour else.
        const Farbe Grund = Punkt(Ohne, Box(10).InhaltLinks() + 1, Box(10).ZeileOben(Tag) + 1);
        EXPECT_EQ(NebenDerSpur(Mit, Tag, 10, 0), Grund) << Tag;
        EXPECT_EQ(Punkt(Mit, Box(10).InhaltLinks() + 1, Box(10).ZeileOben(Tag) + 1), Grund) << Tag;
        // Nothing but the bars and the background in the lanes.
        for (int y = Box(10).ZeileOben(Tag); y < Box(10).Zeilenlinie(Tag); ++y)
            for (int x = SpurLinks(10, 0); x < Box(10).InhaltRechts(); ++x) {
                const Farbe f = Punkt(Mit, x, y);
                ASSERT_TRUE(f == Grund || f == Erste || f == Zweite) << Tag << " at " << x << "," << y;
            }
    }
    EXPECT_EQ(Punkt(Ohne, Box(10).InhaltLinks() + 1, Box(10).ZeileOben(17) + 1), FarbeSilber);
    // The day number, the weekday and the line's times as without bands.
    for (int Tag = 11; Tag <= 23; ++Tag) {
        const int y = Box(10).ZeileOben(Tag);
        EXPECT_EQ(Mit.copy(Box(10).x0 + 1, y, 90, Zeilenhoehe - 1), Ohne.copy(Box(10).x0 + 1, y, 90, Zeilenhoehe - 1))
            << Tag;
    }
    // Other months keep their lines' whole width for their text, the lanes empty.
    EXPECT_EQ(InDerSpur(Mit, 12, 9, 0), Punkt(Ohne, Box(9).InhaltLinks() + 1, Box(9).ZeileOben(12) + 1));
}

// In black and white each source's bars are told apart by their hatching.
TEST(Baender, InBlackAndWhiteTheSourcesHaveHatchingsOfTheirOwn) {
    EinstellTyp e = Blatt2027();
    e.Schwarzweiss = true;
    e.MarkSonntage = e.MarkSamstage = e.MarkFeiertage = false;
    std::vector<TerminSpanneTyp> Termine;
    for (int32_t q = 0; q < 3; ++q) Termine.push_back(Spanne(D(4, 1, 2027), D(29, 1, 2027), "Q" + std::to_string(q), q));
    const QImage b = BlattZeichnen(e, 1386, 950, Termine);
    std::vector<std::string> Muster;
    for (int s = 0; s < 3; ++s) {
        std::string m;
        for (int y = Box(1).ZeileOben(10); y < Box(1).ZeileOben(10) + 12; ++y)
            for (int x = SpurLinks(1, s) + 1; x < SpurLinks(1, s) + 5; ++x) m += Dunkel(Punkt(b, x, y)) ? '#' : '.';
        EXPECT_NE(m.find('#'), std::string::npos) << s;
        for (const std::string& n : Muster) EXPECT_NE(m, n) << s;
        Muster.push_back(m);
    }
}

// A school-holiday calendar as the Länder's sites and calendar programs write
// it: all-day dates with the day after as DTEND, several school years in one
// file, CR LF; the same holidays from a second source stand beside them.
TEST(Baender, ASchoolHolidayCalendarFileGivesOneBandPerPeriodOfTheSheetsYear) {
    const std::string Kalender =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Schulferien//DE\r\nX-WR-CALNAME:Schulferien NRW\r\n"
        "BEGIN:VEVENT\r\nUID:sf-2026-herbst@schulferien\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20261017\r\nDTEND;VALUE=DATE:20261031\r\nSUMMARY:Herbstferien 2026 Nordrhein-Westfalen\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:sf-2026-weihnacht@schulferien\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20261223\r\nDTEND;VALUE=DATE:20270107\r\nSUMMARY:Weihnachtsferien 2026/2027 Nordrhein-Westfalen\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:sf-2027-oster@schulferien\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20270322\r\nDTEND;VALUE=DATE:20270404\r\nSUMMARY:Osterferien 2027 Nordrhein-Westfalen\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:sf-2027-herbst@schulferien\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20271011\r\nDTEND;VALUE=DATE:20271024\r\nSUMMARY:Herbstferien 2027 Nordrhein-Westfalen\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:sf-2027-weihnacht@schulferien\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20271224\r\nDTEND;VALUE=DATE:20280109\r\nSUMMARY:Weihnachtsferien 2027/2028 Nordrhein-Westfalen\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:sf-2027-beweglich@schulferien\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;VALUE=DATE:20270507\r\nDTEND;VALUE=DATE:20270508\r\nSUMMARY:Beweglicher Ferientag\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:fahrt@verein\r\nDTSTAMP:20260101T000000Z\r\n"
        "DTSTART;TZID=Europe/Berlin:20270327T100000\r\nDTEND;TZID=Europe/Berlin:20270329T180000\r\nSUMMARY:Fahrt zum See\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n";
    std::string Fehler;
    std::vector<TerminSpanneTyp> Termine = TermineAusIcs(Kalender, D(1, 1, 2027), D(31, 12, 2027), 1, Fehler);
    EXPECT_EQ(Fehler, "");
    // The Land's own page gives the autumn holidays again, as a second source.
    TerminSpanneTyp Zweite = Spanne(D(11, 10, 2027), D(23, 10, 2027), "Herbstferien", 1);
    Termine.push_back(Zweite);
    const BlattTermineTyp b = BlattTermine(Termine, D(1, 1, 2027), D(31, 12, 2027));
    BaenderPruefen(b, {
        {"Weihnachtsferien 2026/2027 Nordrhein-Westfalen", D(1, 1, 2027), D(6, 1, 2027), 0, 0},
        {"Osterferien 2027 Nordrhein-Westfalen", D(22, 3, 2027), D(3, 4, 2027), 0, 0},
        {"Fahrt zum See", D(27, 3, 2027), D(29, 3, 2027), 1, 0},
        {"Herbstferien 2027 Nordrhein-Westfalen", D(11, 10, 2027), D(23, 10, 2027), 0, 0},
        {"Herbstferien", D(11, 10, 2027), D(23, 10, 2027), 1, 1},
        {"Weihnachtsferien 2027/2028 Nordrhein-Westfalen", D(24, 12, 2027), D(31, 12, 2027), 0, 0},
    });
    // The single day stays a date in its line.
    EXPECT_EQ(Texte(b, D(7, 5, 2027)), std::vector<std::string>{"Beweglicher Ferientag"});
    // Drawn: both sources side by side in their colours over the autumn holidays.
    const QImage Bild = BlattZeichnen(Blatt2027(), 1386, 950, Termine);
    for (int Tag = 11; Tag <= 23; ++Tag) {
        EXPECT_EQ(InDerSpur(Bild, Tag, 10, 0), BandFarbe({}, 0)) << Tag;
        EXPECT_EQ(InDerSpur(Bild, Tag, 10, 1), BandFarbe({}, 1)) << Tag;
    }
    EXPECT_NE(InDerSpur(Bild, 24, 10, 0), BandFarbe({}, 0));
}

// A source whose dates are periods (school holidays, vacations) makes a band
// of every date, one day long too, in the source's own colour; another
// source's day stays in the line.
TEST(Baender, APeriodSourcesDatesAreBandsAlsoOfOneDayInItsColour) {
    EinstellTyp e = Blatt2027();
    TerminQuelleTyp Ferien = DateiQuelle("/home/anna/Ferien.ics", 0), Liste = DateiQuelle("Termine.txt", 1);
    Ferien.Zeitraeume = true;
    Ferien.Farbe = 0x123456;
    e.QuellenZusatz = {Ferien, Liste};
    const std::vector<TerminSpanneTyp> Termine = {Spanne(D(7, 5, 2027), D(7, 5, 2027), "Beweglicher Ferientag", 0),
                                                  Spanne(D(7, 5, 2027), D(7, 5, 2027), "Elternabend", 1)};
    const BlattTermineTyp b = BlattTermine(Termine, D(1, 1, 2027), D(31, 12, 2027), QuellenDerEinstellung(e));
    BaenderPruefen(b, {{"Beweglicher Ferientag", D(7, 5, 2027), D(7, 5, 2027), 0, 0}});
    EXPECT_EQ(Texte(b, D(7, 5, 2027)), (std::vector<std::string>{"Elternabend", "Beweglicher Ferientag"}));
    const QImage Bild = BlattZeichnen(e, 1386, 950, Termine);
    EXPECT_EQ(InDerSpur(Bild, 7, 5, 0), (Farbe{0x12, 0x34, 0x56}));
    EXPECT_NE(InDerSpur(Bild, 8, 5, 0), (Farbe{0x12, 0x34, 0x56}));
}
