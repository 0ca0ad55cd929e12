#include "settings/TerminDateien.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/Einstell.h"
#include "support/TerminDaten.h"

namespace {

// «TT.MM. Text» of each date, sorted: the file's order does not matter here.
std::vector<std::string> Liste(const std::vector<EigenerTerminTyp>& Termine) {
    std::vector<std::string> l;
    for (const EigenerTerminTyp& t : Termine) {
        std::string d = std::to_string(t.Tag) + "." + std::to_string(t.Monat) + ".";
        if (t.Jahr != 0) d += std::to_string(t.Jahr);
        l.push_back(d + " " + t.Text);
    }
    std::sort(l.begin(), l.end());
    return l;
}

std::string Kalender(const std::string& Termine) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n" + Termine + "END:VCALENDAR\r\n";
}

std::string Termin(const std::string& Zeilen) { return "BEGIN:VEVENT\r\n" + Zeilen + "END:VEVENT\r\n"; }

}  // namespace

TEST(TermineAusIcs, AllDayTimedAndRepeatingForTheYear) {
    struct Case {
        const char* Was;
        std::string Ereignisse;
        std::vector<std::string> Erwartet;  // in 2027
    };
    const Case cases[] = {
        {"the test calendar", TestKalender.toStdString(), {"14.3.2027 Opas Geburtstag", "20.5.2027 Vereinsabend"}},
        {"weekly with a count and an exception",
         Termin("UID:w\r\nDTSTART;VALUE=DATE:20270106\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                "EXDATE;VALUE=DATE:20270113\r\nSUMMARY:Training\r\n"),
         {"20.1.2027 Training", "6.1.2027 Training"}},
        {"an all-day span over the new year",
         Termin("UID:s\r\nDTSTART;VALUE=DATE:20261230\r\nDTEND;VALUE=DATE:20270102\r\nSUMMARY:Ferien\r\n") +
             Termin("UID:t\r\nDTSTART;VALUE=DATE:20271231\r\nDTEND;VALUE=DATE:20280103\r\nSUMMARY:Urlaub\r\n"),
         {"1.1.2027 Ferien", "31.12.2027 Urlaub"}},
        {"UTC moved into summer time", Termin("UID:u\r\nDTSTART:20270630T230000Z\r\nSUMMARY:Nachtflug\r\n"),
         {"1.7.2027 Nachtflug"}},
        {"UTC in winter", Termin("UID:v\r\nDTSTART:20270115T225900Z\r\nSUMMARY:Spät\r\n"), {"15.1.2027 Spät"}},
        {"monthly with a moved instance",
         Termin("UID:m\r\nDTSTART;VALUE=DATE:20270115\r\nRRULE:FREQ=MONTHLY;UNTIL=20270415\r\nSUMMARY:Stammtisch\r\n") +
             Termin("UID:m\r\nRECURRENCE-ID;VALUE=DATE:20270215\r\nDTSTART;VALUE=DATE:20270216\r\n"
                    "SUMMARY:Stammtisch\r\n"),
         {"15.1.2027 Stammtisch", "15.3.2027 Stammtisch", "15.4.2027 Stammtisch", "16.2.2027 Stammtisch"}},
        {"extra dates", Termin("UID:r\r\nDTSTART;VALUE=DATE:20270301\r\nRDATE;VALUE=DATE:20270401,20280101\r\n"
                               "SUMMARY:Prüfung\r\n"),
         {"1.3.2027 Prüfung", "1.4.2027 Prüfung"}},
        {"cancelled and untitled", Termin("UID:c\r\nSTATUS:CANCELLED\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:Weg\r\n") +
                                       Termin("UID:d\r\nDTSTART;VALUE=DATE:20270301\r\n"),
         {}},
        {"hourly names its day once",
         Termin("UID:h\r\nDTSTART:20270301T080000\r\nRRULE:FREQ=HOURLY;COUNT=30\r\nSUMMARY:Dienst\r\n"),
         {"1.3.2027 Dienst", "2.3.2027 Dienst"}},
        {"a daily rule from 1900",
         Termin("UID:e\r\nDTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=DAILY;INTERVAL=100\r\nSUMMARY:Selten\r\n"),
         {"11.11.2027 Selten", "15.1.2027 Selten", "25.4.2027 Selten", "3.8.2027 Selten"}},
    };
    for (const Case& c : cases) {
        std::string Fehler;
        const std::string Inhalt = c.Ereignisse.rfind("BEGIN:VCALENDAR", 0) == 0 ? c.Ereignisse : Kalender(c.Ereignisse);
        EXPECT_EQ(Liste(TermineAusIcs(Inhalt, 2027, 1, Fehler)), c.Erwartet) << c.Was;
        EXPECT_EQ(Fehler, "") << c.Was;
    }
}

TEST(TermineAusIcs, BrokenFilesGiveTheirReasonAndTheRest) {
    struct Case {
        std::string Inhalt;
        std::string Fehler;
        std::size_t Termine;
    };
    const Case cases[] = {
        {"kein Kalender", "ist keine vollständige iCalendar-Datei", 0},
        {"", "ist keine vollständige iCalendar-Datei", 0},
        {"BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:ohne Ende", "ist keine vollständige iCalendar-Datei", 0},
        {Kalender(Termin("UID:a\r\nDTSTART:quatsch\r\nSUMMARY:x\r\n") +
                  Termin("UID:b\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:gut\r\n")),
         "ein Termin ist nicht lesbar", 1},
        {Kalender(Termin("UID:a\r\nSUMMARY:ohne Beginn\r\n") + Termin("UID:b\r\nSUMMARY:auch ohne\r\n")),
         "2 Termine sind nicht lesbar", 0},
        {std::string(100000, '\x80'), "ist keine vollständige iCalendar-Datei", 0},
    };
    for (const Case& c : cases) {
        std::string Fehler;
        EXPECT_EQ(TermineAusIcs(c.Inhalt, 2027, 1, Fehler).size(), c.Termine) << c.Inhalt.substr(0, 80);
        EXPECT_EQ(Fehler, c.Fehler) << c.Inhalt.substr(0, 80);
    }
    // A rule by the second ends at the bound of repetitions: its first days, no hang.
    std::string Fehler;
    const std::size_t Tage = TermineAusIcs(
        Kalender(Termin("UID:a\r\nDTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:Sekunde\r\n")), 2027, 1,
        Fehler).size();
    EXPECT_GE(Tage, 1u);
    EXPECT_LE(Tage, 3u);
    EXPECT_EQ(Fehler, "");
}

class TerminDateienTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }
    std::string Pfad(const char* Name) const { return (Temp.path() + "/" + Name).toStdString(); }
    QTemporaryDir Temp;
};

TEST_F(TerminDateienTest, EveryUnreadableFileNamesItsReason) {
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Pfad("gut.txt")), TestListe));
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Pfad("kalender.ics")), TestKalender));
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Pfad("text.ics")), "14.03. kein Kalender\n"));
    ASSERT_TRUE(QDir(Temp.path()).mkdir("ordner.txt"));
    {
        QFile Gross(QString::fromStdString(Pfad("gross.txt")));
        ASSERT_TRUE(Gross.open(QIODevice::WriteOnly));
        ASSERT_TRUE(Gross.resize(TerminDateiHoechstens + 1));
    }
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Pfad("genau.txt")), "01.01. a\n" + QByteArray(TerminDateiHoechstens - 10, '#')));
    struct Case {
        const char* Datei;
        std::size_t Termine;
        std::string Meldung;
    };
    const Case cases[] = {
        {"gut.txt", 4, "Eigene Termine: „" + Pfad("gut.txt") + "“, Zeile 5: kein Termin der Form „TT.MM. Text“ oder "
                       "„TT.MM.JJJJ Text“; die übrigen Zeilen gelten."},
        {"kalender.ics", 2, ""},
        {"text.ics", 0, "Eigene Termine: „" + Pfad("text.ics") + "“ ist keine vollständige iCalendar-Datei."},
        {"fehlt.txt", 0, "Eigene Termine: „" + Pfad("fehlt.txt") + "“ gibt es nicht."},
        {"ordner.txt", 0, "Eigene Termine: „" + Pfad("ordner.txt") + "“ ist ein Ordner, keine Datei."},
        {"gross.txt", 0, "Eigene Termine: „" + Pfad("gross.txt") + "“ ist größer als 10 MB und wird nicht gelesen."},
        {"genau.txt", 1, ""},
    };
    for (const Case& c : cases) {
        const TerminDateiErgebnisTyp e = TerminDateiLesen(Pfad(c.Datei), 2027, 1);
        EXPECT_EQ(e.Termine.size(), c.Termine) << c.Datei;
        EXPECT_EQ(e.Meldung, c.Meldung) << c.Datei;
    }
}

TEST_F(TerminDateienTest, EachFileHasItsMessageAndIsReadAnewEachTime) {
    const QString Datei = QString::fromStdString(Pfad("liste.txt"));
    ASSERT_TRUE(TestDateiSchreiben(Datei, "01.05. Maibaum\nfalsch\n"));
    const std::vector<std::string> Dateien = {Pfad("liste.txt"), "", Pfad("fehlt.ics")};
    const TermineGelesenTyp Erste = TermineAusDateien(Dateien, 2027, 1);
    EXPECT_EQ(Liste(Erste.Termine), std::vector<std::string>{"1.5. Maibaum"});
    EXPECT_EQ(Erste.Dateien, (std::vector<std::string>{Pfad("liste.txt"), Pfad("fehlt.ics")}));
    ASSERT_EQ(Erste.Meldungen.size(), 2u);
    EXPECT_NE(Erste.Meldungen[0].find("Zeile 2"), std::string::npos) << Erste.Meldungen[0];
    EXPECT_NE(Erste.Meldungen[1].find("gibt es nicht"), std::string::npos) << Erste.Meldungen[1];

    // Nothing is kept: the file as it is now, even within the same second.
    ASSERT_TRUE(TestDateiSchreiben(Datei, "01.05. Maibaum\n02.05. Aufräumen\n"));
    const TermineGelesenTyp Zweite = TermineAusDateien(Dateien, 2027, 1);
    EXPECT_EQ(Liste(Zweite.Termine), (std::vector<std::string>{"1.5. Maibaum", "2.5. Aufräumen"}));
    EXPECT_EQ(Zweite.Meldungen[0], "");
}

TEST_F(TerminDateienTest, OnlySwitchedOnOrRunFilesCount) {
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.TermineKalender = "a.ics";
    e.TermineListe = "b.txt";
    EXPECT_TRUE(TerminDateienDerEinstellung(e).empty());
    e.TermineAnzeigen = true;
    EXPECT_EQ(TerminDateienDerEinstellung(e), (std::vector<std::string>{"a.ics", "b.txt"}));
    e.TermineKalender.clear();
    EXPECT_EQ(TerminDateienDerEinstellung(e), std::vector<std::string>{"b.txt"});
    e.TermineDateienZusatz = {"c.ics", "d.txt", "e.txt"};
    EXPECT_EQ(TerminDateienDerEinstellung(e), e.TermineDateienZusatz);
}
