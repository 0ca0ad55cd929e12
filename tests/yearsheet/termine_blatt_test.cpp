// SPDX-License-Identifier: GPL-3.0-or-later
// Own dates and week numbers on the drawn sheet: where they stand, and that no
// text of a day line touches another or runs under the moon icon.
#include "Blatt.h"

#include "calendar/L_CALEND.h"
#include "owndates/TerminDateien.h"
#include "support/TerminDaten.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace {

struct Zeile {
    std::vector<Aufzeichnung::Text> Texte;  // the content area's texts, left to right
    int32_t Symbol = -1;                    // x of the moon icon
    int32_t Rand = 0;                       // x of the month box's right border
};

// The drawing of a 1386 x 950 sheet (or of another size) by row: key Monat * 100 + Tag.
std::map<int32_t, Zeile> Zeilen(const EinstellTyp& e, int32_t Breite = 1386, int32_t Hoehe = 950) {
    QImage Bild(Breite + 1, Hoehe + 1, QImage::Format_RGB32);
    Aufzeichnung a(Bild);
    JahresblattZeichnen(a, Breite, Hoehe, e, TestSymbole(), TermineDerEinstellung(e).Termine);
    const int32_t MonatsBreite = Breite / 6, MonatsHoehe = Hoehe / 2, h = MonatsHoehe / 34;
    std::map<int32_t, Zeile> z;
    const auto Schluessel = [&](int32_t x, int32_t y) -> int32_t {
        const int32_t Monat = x / MonatsBreite + 1 + 6 * (y / MonatsHoehe);
        const int32_t Tag = (y % MonatsHoehe) / h - 1;
        const bool Inhalt = x % MonatsBreite >= MonatsBreite * 17 / 100;
        return Inhalt && Tag >= 1 && Tag <= 31 ? Monat * 100 + Tag : -1;
    };
    for (const auto& t : a.Texte) {
        const int32_t k = Schluessel(t.X, t.Y);
        if (k > 0) {
            z[k].Texte.push_back(t);
            z[k].Rand = (t.X / MonatsBreite + 1) * MonatsBreite;
        }
    }
    for (const auto& s : a.Symbole) {
        const int32_t k = Schluessel(s.X, s.Y);
        if (k > 0) z[k].Symbol = s.X;
    }
    return z;
}

EinstellTyp Sonne(int32_t Jahr) {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = Jahr;
    e.Rechenmode = 1;
    return e;
}

class TermineBlatt : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        ASSERT_TRUE(TestDateiSchreiben(Temp.path() + "/kalender.ics", TestKalender));
        ASSERT_TRUE(TestDateiSchreiben(Temp.path() + "/liste.txt", TestListe));
    }
    EinstellTyp MitTerminen(int32_t Jahr) const {
        EinstellTyp e = Sonne(Jahr);
        e.Quellen.push_back(DateiQuelle((Temp.path() + "/kalender.ics").toStdString(), e.Quellen.size()));
        e.Quellen.push_back(DateiQuelle((Temp.path() + "/liste.txt").toStdString(), e.Quellen.size()));
        e.TermineAnzeigen = true;
        return e;
    }
    QTemporaryDir Temp;
};

std::string Inhalt(const Zeile& z) {
    std::string s;
    for (const auto& t : z.Texte) s += "[" + t.Inhalt + "]";
    return s;
}

}  // namespace

TEST_F(TermineBlatt, WeeksStandOnMondaysOnlyNeverInTheJulianPart) {
    struct Case { int32_t Jahr; int32_t Monat, Tag; const char* Woche; };
    const Case cases[] = {
        {2027, 1, 4, "KW 1"}, {2027, 12, 27, "KW 52"}, {2026, 12, 28, "KW 53"}, {2025, 12, 29, "KW 1"},
        {1582, 10, 18, "KW 42"}, {1582, 10, 1, nullptr}, {1582, 1, 1, nullptr}, {2027, 1, 1, nullptr},
        {2027, 1, 5, nullptr},
    };
    for (const Case& c : cases) {
        EinstellTyp e = Sonne(c.Jahr);
        e.Kalenderwochen = true;
        const std::map<int32_t, Zeile> z = Zeilen(e);
        const Zeile& r = z.at(c.Monat * 100 + c.Tag);
        const bool Da = !r.Texte.empty() && r.Texte.back().Inhalt.rfind("KW ", 0) == 0;
        EXPECT_EQ(Da, c.Woche != nullptr) << c.Jahr << "-" << c.Monat << "-" << c.Tag << " " << Inhalt(r);
        if (c.Woche && Da) {
            EXPECT_EQ(r.Texte.back().Inhalt, c.Woche);
        }
    }
    // The whole Julian part of 1582: none; switched off: none anywhere.
    EinstellTyp e = Sonne(1582);
    e.Kalenderwochen = true;
    int32_t Wochen = 0;
    for (const auto& [k, r] : Zeilen(e)) {
        for (const auto& t : r.Texte) {
            if (t.Inhalt.rfind("KW ", 0) == 0) {
                ++Wochen;
                EXPECT_GE(k, 1018) << t.Inhalt;
            }
        }
    }
    EXPECT_EQ(Wochen, 11);  // the Mondays from 18 October to 27 December
    for (const auto& [k, r] : Zeilen(Sonne(2027))) {
        for (const auto& t : r.Texte) EXPECT_EQ(t.Inhalt.find("KW "), std::string::npos) << k;
    }
}

TEST_F(TermineBlatt, OwnDatesStandWhereTheNameStandsInTheDocumentedOrder) {
    struct Case { int32_t Monat, Tag; std::string Text; };
    const Case cases[] = {
        {3, 14, "Opas Geburtstag, Vereinsversammlung, Judika"},  // own dates before a special day
        {1, 1, "Neujahr, Neujahrsempfang"},                       // a holiday keeps its place
        {10, 3, "Tag d. Dt. Einheit, Herbstfliegen"},             // the sheet's one name, Erntedank not
        {5, 20, "Vereinsabend"},                                  // timed, on a full-moon day: no phase time
        {6, 1, ""},                                               // another year's event
    };
    const EinstellTyp e = MitTerminen(2027);
    for (const Case& c : cases) {
        const DatumTyp d{static_cast<uint8_t>(c.Tag), static_cast<uint8_t>(c.Monat), 2027};
        const std::vector<std::string> Texte = TermineAmTag(TermineDerEinstellung(e).Termine, d);
        const std::string Zeile = TageszeileText(Tagesdaten(d, e, Texte), e);
        EXPECT_EQ(Zeile.substr(12), c.Text.empty() ? SondertagName(SondertagSuchen(d, 0, 1, false), false) + " " : c.Text + " ")
            << Zeile;
    }
    // Names switched off: the own dates still stand there, the special day's name not.
    EinstellTyp Ohne = e;
    Ohne.Tagesbezeichungen = false;
    const DatumTyp Judika{14, 3, 2027};
    EXPECT_EQ(TageszeileText(Tagesdaten(Judika, Ohne, {"Opas Geburtstag"}), Ohne), " 6:36-18:16 Opas Geburtstag ");
    EXPECT_EQ(TageszeileText(Tagesdaten(Judika, Ohne, {}), Ohne), " 6:36-18:16 ");

    // On the drawn sheet, and the bad line of the list is told for the list alone.
    const std::map<int32_t, Zeile> z = Zeilen(e, 2772, 1900);
    EXPECT_NE(Inhalt(z.at(314)).find("Opas Geburtstag"), std::string::npos) << Inhalt(z.at(314));
    EXPECT_NE(Inhalt(z.at(520)).find("Vereinsabend"), std::string::npos) << Inhalt(z.at(520));
    const std::vector<std::string> Meldungen = TermineDerEinstellung(e).Meldungen;
    ASSERT_EQ(Meldungen.size(), 2u);
    EXPECT_EQ(Meldungen[0], "") << "the calendar";
    EXPECT_NE(Meldungen[1].find("Zeile 5"), std::string::npos);
}

TEST_F(TermineBlatt, NoTextTouchesAnotherOrRunsUnderTheMoonIcon) {
    for (const bool Sonnenzeiten : {true, false}) {
        for (const auto& [Breite, Hoehe] : {std::pair{1386, 950}, {2772, 1900}, {700, 480}, {3508, 2480}}) {
            EinstellTyp e = MitTerminen(2027);
            e.Kalenderwochen = true;
            e.SonnenAufUnterGang = Sonnenzeiten;
            const std::map<int32_t, Zeile> z = Zeilen(e, Breite, Hoehe);
            int32_t Wochen = 0;
            for (const auto& [k, r] : z) {
                for (std::size_t i = 0; i < r.Texte.size(); ++i) {
                    const auto& t = r.Texte[i];
                    const bool Woche = t.Inhalt.rfind("KW ", 0) == 0;
                    Wochen += Woche;
                    if (Woche) {
                        EXPECT_LT(t.Ende, r.Rand) << Breite << " " << k << ": the week keeps off the border";
                    }
                    if (i + 1 < r.Texte.size()) {
                        EXPECT_LE(t.Ende, r.Texte[i + 1].X) << Breite << " " << k << " " << Inhalt(r);
                    }
                    if (r.Symbol >= 0 && (Woche || r.Texte.size() > 1 || t.Inhalt.find("…") != std::string::npos)) {
                        EXPECT_LE(t.Ende, r.Symbol) << Breite << " " << k << " " << Inhalt(r);
                    }
                }
            }
            EXPECT_EQ(Wochen, 52) << Breite;
        }
    }
}

TEST_F(TermineBlatt, SwitchedOffTheSheetStaysAsItWas) {
    EinstellTyp e = MitTerminen(2027);
    e.TermineAnzeigen = false;
    EXPECT_TRUE(TermineDerEinstellung(e).Termine.empty());
    EXPECT_EQ(BlattZeichnen(e), BlattZeichnen(Sonne(2027)));
    // An unreadable file leaves the rest of the sheet: as without it.
    EinstellTyp Kaputt = Sonne(2027);
    Kaputt.TermineAnzeigen = true;
    Kaputt.Quellen.push_back(DateiQuelle((Temp.path() + "/fehlt.ics").toStdString(), Kaputt.Quellen.size()));
    const TermineGelesenTyp g = TermineDerEinstellung(Kaputt);
    EXPECT_EQ(BlattZeichnen(Kaputt, 1386, 950, g.Termine), BlattZeichnen(Sonne(2027)));
    ASSERT_EQ(g.Meldungen.size(), 1u);
    EXPECT_NE(g.Meldungen[0].find("fehlt.ics“ gibt es nicht"), std::string::npos) << g.Meldungen[0];
}

// A long own date behind the region's holiday: both stay in sight, the holiday
// first, each cut with "…" where it does not fit, in every kind of sheet and size.
TEST_F(TermineBlatt, AnOwnDateBehindAHolidayStaysInSight) {
    ASSERT_TRUE(TestDateiSchreiben(Temp.path() + "/lang.txt",
                                   "03.10. Herbstfliegen auf dem Gelände mit Grillfest, Nachtflug und Feuerwerk\n"));
    struct Art { bool Sonne, Duesen; };
    for (const Art a : {Art{true, false}, Art{false, true}, Art{false, false}}) {
        for (const auto& [Breite, Hoehe] :
             {std::pair{1267, 950}, {1386, 950}, {1807, 950}, {1014, 760}, {2148, 1641}, {6774, 4750}}) {
            SCOPED_TRACE(std::to_string(a.Sonne) + std::to_string(a.Duesen) + " " + std::to_string(Breite));
            EinstellTyp e = Sonne(2027);
            e.SonnenAufUnterGang = a.Sonne;
            e.DuesenStartEnde = a.Duesen;
            e.Quellen.push_back(DateiQuelle((Temp.path() + "/lang.txt").toStdString(), e.Quellen.size()));
            e.TermineAnzeigen = true;
            const std::map<int32_t, Zeile> z = Zeilen(e, Breite, Hoehe);
            const Zeile& r = z.at(1003);
            ASSERT_EQ(r.Texte.size(), 1u) << Inhalt(r);
            const std::string& t = r.Texte[0].Inhalt;
            const std::size_t Feiertag = t.find(" Tag"), Termin = t.find(", H");
            EXPECT_NE(Feiertag, std::string::npos) << t;
            ASSERT_NE(Termin, std::string::npos) << t;
            EXPECT_LT(Feiertag, Termin) << t;
            EXPECT_EQ(t.substr(t.size() - 3), "\u2026") << t;
            EXPECT_LE(r.Texte[0].Ende, r.Rand) << t;
        }
    }
    // Where the whole line fits, it stands as it is.
    const DatumTyp Tag{3, 10, 2027};
    const TageszeilenTeileTyp Teile = TageszeilenTeile(Tagesdaten(Tag, Sonne(2027), {"Herbstfliegen"}), Sonne(2027));
    const std::string Ganz = TageszeileText(Teile);
    QImage Bild(10, 10, QImage::Format_RGB32);
    QtCanvas c(Bild);
    c.SetFont("Arial", 13, false);
    EXPECT_EQ(TageszeileGekuerzt(c, Teile, c.TextWidth(Ganz)), Ganz);
    // Cut: a holiday too long for its part ends in "…" before the comma; in the
    // narrowest line the date keeps its first letter.
    for (const char* Breite : {" 7:22-18:47 Tag d. Dt. Ei", " 7:22-18:47 Tag"}) {
        const std::string Eng = TageszeileGekuerzt(c, Teile, c.TextWidth(Breite));
        EXPECT_NE(Eng.find("\u2026, H"), std::string::npos) << Eng;
        EXPECT_LE(c.TextWidth(Eng), c.TextWidth(Breite));
    }
}

// Without times a name stands centred, but moves left before the week number
// and the moon icon rather than being cut while there is room at its left.
TEST_F(TermineBlatt, ACentredNameMovesLeftBeforeItIsCut) {
    // Mondays of 2027: 4 January with its week, 22 February with a full moon too.
    ASSERT_TRUE(TestDateiSchreiben(Temp.path() + "/montage.txt",
                                   "04.01. Jahresversammlung\n22.02. Vorstandssitzung\n"
                                   "11.01. Jahreshauptversammlung des Vereins mit Wahlen und Ehrungen\n"));
    for (const auto& [Breite, Hoehe] :
         {std::pair{1267, 950}, {1386, 950}, {1807, 950}, {1014, 760}, {2148, 1641}, {6774, 4750}}) {
        SCOPED_TRACE(Breite);
        EinstellTyp e = Sonne(2027);
        e.SonnenAufUnterGang = e.DuesenStartEnde = false;
        e.Kalenderwochen = true;
        e.Quellen.push_back(DateiQuelle((Temp.path() + "/montage.txt").toStdString(), e.Quellen.size()));
        e.TermineAnzeigen = true;
        const int32_t MonatsBreite = Breite / 6;
        const std::map<int32_t, Zeile> z = Zeilen(e, Breite, Hoehe);
        for (const int32_t k : {104, 111, 222}) {
            const Zeile& r = z.at(k);
            ASSERT_EQ(r.Texte.size(), 2u) << k << " " << Inhalt(r);
            const auto& Name = r.Texte[0];
            const auto& Woche = r.Texte[1];
            const int32_t InhaltLinks = r.Rand - MonatsBreite + MonatsBreite * 17 / 100;
            EXPECT_GE(Name.X, InhaltLinks) << k;
            EXPECT_LT(Name.Ende, Woche.X) << k << " " << Inhalt(r);
            if (k != 111) {
                EXPECT_EQ(Name.Inhalt.find("\u2026"), std::string::npos) << k << " " << Inhalt(r);
            } else {
                // Cut only where it fills the room, up to less than a letter.
                EXPECT_NE(Name.Inhalt.find("\u2026"), std::string::npos) << Inhalt(r);
                EXPECT_LT(Name.X, InhaltLinks + Hoehe / 2 / 34) << Inhalt(r);
            }
        }
    }
}
