// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/TerminDateien.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>


#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "settings/Einstell.h"
#include "support/KalenderAusgabe.h"
#include "support/TerminDaten.h"

namespace {

const DatumTyp Von2027{1, 1, 2027}, Bis2027{31, 12, 2027};

// «T.M.2027 Text» of each day of 2027 (or Jahr) the dates name, sorted: the
// file's order does not matter here.
std::vector<std::string> Liste(const std::vector<TerminSpanneTyp>& Termine, uint16_t Jahr = 2027) {
    std::vector<std::string> l;
    const TermineNachTagenTyp Tage = TermineNachTagen(Termine, Jahr);
    for (uint8_t Monat = 1; Monat <= 12; ++Monat)
        for (uint8_t Tag = 1; Tag <= 31; ++Tag)
            for (const std::string& t : Tage.AmTag({Tag, Monat, Jahr}))
                l.push_back(std::to_string(Tag) + "." + std::to_string(Monat) + "." + std::to_string(Jahr) + " " + t);
    std::sort(l.begin(), l.end());
    return l;
}

std::vector<TerminSpanneTyp> Ics2027(const std::string& Inhalt, std::string& Fehler) {
    return TermineAusIcs(Inhalt, Von2027, Bis2027, 1, Fehler);
}

std::string Kalender(const std::string& Termine) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n" + Termine + "END:VCALENDAR\r\n";
}

std::string Termin(const std::string& Zeilen) { return "BEGIN:VEVENT\r\n" + Zeilen + "END:VEVENT\r\n"; }

// The zones as Outlook and Google write them into their exports.
const std::string Berlin =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
    "TZNAME:CEST\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
const std::string NewYork =
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
    "TZNAME:EDT\r\nDTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\nDTSTART:20071104T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";


// The days of 2027 that a rule by the hour, minute or second with BY parts
// names: its grid counted out on a plain clock, each candidate that Gilt lets
// through an instance, the first Anzahl of them with a count.
std::vector<std::string> Gefiltert(const QDateTime& Beginn, int64_t Sekunden, const std::function<bool(const QDateTime&)>& Gilt,
                                   const char* Text, int64_t Anzahl = 0) {
    std::set<std::string> Tage;
    int64_t n = 0;
    for (QDateTime t = Beginn; t.date().year() <= 2027 && (Anzahl == 0 || n < Anzahl); t = t.addSecs(Sekunden)) {
        if (!Gilt(t)) continue;
        ++n;
        if (t.date().year() == 2027)
            Tage.insert(std::to_string(t.date().day()) + "." + std::to_string(t.date().month()) + ".2027 " + Text);
    }
    return {Tage.begin(), Tage.end()};
}

// The days of 2027 a rule that steps by a fixed time from Beginn reaches,
// counted out step by step on a plain clock.
std::vector<std::string> Schrittweise(const QDateTime& Beginn, int64_t Sekunden, const char* Text) {
    return Gefiltert(Beginn, Sekunden, [](const QDateTime&) { return true; }, Text);
}

// «20270301T093000» as a moment of a plain clock.
QDateTime Zeitpunkt(const char* Text) {
    return QDateTime(QDate::fromString(QString(Text).left(8), "yyyyMMdd"), QTime::fromString(QString(Text).mid(9), "HHmmss"),
                     Qt::UTC);
}

// The dates of 2027 of an event "Takt" from the floating time Beginn with Regel.
std::vector<TerminSpanneTyp> Takt(const char* Regel, const char* Beginn, std::string& Fehler) {
    return Ics2027(
        Kalender(Termin(std::string("UID:i\r\nDTSTART:") + Beginn + "\r\nRRULE:" + Regel + "\r\nSUMMARY:Takt\r\n")),
        Fehler);
}

const std::string Abgeschnitten =
    "wiederholt Termine öfter, als sich für ein Blatt lesen lässt; es fehlen Termine des Jahres";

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
        {"exceptions in UTC against a series with TZID, as moments",
         Berlin + Termin("UID:w@g\r\nDTSTART;TZID=Europe/Berlin:20270628T100000\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n"
                         "EXDATE:20270712T080000Z\r\nSUMMARY:Treffen\r\n") +
             Termin("UID:w@g\r\nRECURRENCE-ID:20270705T080000Z\r\nDTSTART;TZID=Europe/Berlin:20270707T100000\r\n"
                    "SUMMARY:Treffen\r\n"),
         {"28.6.2027 Treffen", "7.7.2027 Treffen"}},
        {"one moment in two zones, one day of the sheet",
         NewYork + Termin("UID:n\r\nDTSTART;TZID=America/New_York:20270210T200000\r\nSUMMARY:New York\r\n") +
             Termin("UID:z\r\nDTSTART:20270211T010000Z\r\nSUMMARY:Zulu\r\n"),
         {"11.2.2027 New York", "11.2.2027 Zulu"}},
        {"floating times and dates stay as written",
         Termin("UID:f\r\nDTSTART:20270210T233000\r\nSUMMARY:Ortszeit\r\n") +
             Termin("UID:g\r\nDTSTART;VALUE=DATE:20270211\r\nSUMMARY:Ganztags\r\n"),
         {"10.2.2027 Ortszeit", "11.2.2027 Ganztags"}},
        {"a timed event over days, its end excluded",
         Termin("UID:k\r\nDTSTART:20270301T090000\r\nDTEND:20270303T170000\r\nSUMMARY:Tagung\r\n") +
             Termin("UID:o\r\nDTSTART:20270310T000000\r\nDTEND:20270311T000000\r\nSUMMARY:Outlook\r\n") +
             Termin("UID:p\r\nDTSTART:20270320T220000Z\r\nDURATION:PT4H\r\nSUMMARY:Nacht\r\n"),
         {"1.3.2027 Tagung", "10.3.2027 Outlook", "2.3.2027 Tagung", "20.3.2027 Nacht", "21.3.2027 Nacht",
          "3.3.2027 Tagung"}},
        {"a yearly span over the new year from long ago",
         Termin("UID:j\r\nDTSTART;VALUE=DATE:19991230\r\nDTEND;VALUE=DATE:20000103\r\nRRULE:FREQ=YEARLY\r\n"
                "SUMMARY:Ferien\r\n"),
         {"1.1.2027 Ferien", "2.1.2027 Ferien", "30.12.2027 Ferien", "31.12.2027 Ferien"}},
        {"a count by the minute far beyond the bound of one rule, followed by its grid",
         Termin("UID:c\r\nDTSTART:20200101T000000\r\nRRULE:FREQ=MINUTELY;COUNT=3684960\r\nSUMMARY:Lauf\r\n"),
         {"1.1.2027 Lauf", "2.1.2027 Lauf"}},
    };
    for (const Case& c : cases) {
        std::string Fehler;
        const std::string Inhalt = c.Ereignisse.rfind("BEGIN:VCALENDAR", 0) == 0 ? c.Ereignisse : Kalender(c.Ereignisse);
        EXPECT_EQ(Liste(Ics2027(Inhalt, Fehler)), c.Erwartet) << c.Was;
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
        EXPECT_EQ(Liste(Ics2027(c.Inhalt, Fehler)).size(), c.Termine) << c.Inhalt.substr(0, 80);
        EXPECT_EQ(Fehler, c.Fehler) << c.Inhalt.substr(0, 80);
    }
    // A rule by the second on a date ends at the bound of the file's work: its
    // first days, no hang, and the message says that dates are missing.
    std::string Fehler;
    const std::size_t Tage = Liste(Ics2027(
        Kalender(Termin("UID:a\r\nDTSTART;VALUE=DATE:20270301\r\nRRULE:FREQ=SECONDLY\r\nSUMMARY:Sekunde\r\n")),
        Fehler)).size();
    EXPECT_GE(Tage, 1u);
    EXPECT_LT(Tage, 306u);
    EXPECT_EQ(Fehler, Abgeschnitten);
}

// Rules no reading can follow to their end, a hundred in one file: the work is
// bounded for the file as a whole, and the message says when that cut dates.
TEST(TermineAusIcs, TheWorkForAFileIsBoundedAndACutIsSaid) {
    const auto Hundert = [](const std::string& Zeilen) {
        std::string Ereignisse;
        for (int i = 0; i < 100; ++i) Ereignisse += Termin("UID:h" + std::to_string(i) + "\r\n" + Zeilen + "SUMMARY:x\r\n");
        return Kalender(Ereignisse);
    };
    struct Case {
        const char* Was;
        std::string Inhalt;
        std::size_t Tage;    // distinct days
        std::string Fehler;  // empty when nothing was cut
    };
    const Case cases[] = {
        {"endless by the second", Hundert("DTSTART:20000101T000000\r\nRRULE:FREQ=SECONDLY\r\n"), 365, ""},
        {"30 February since the year 1000",
         Hundert("DTSTART;VALUE=DATE:10000101\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30\r\n"), 0,
         "100 Termine wiederholen sich an Tagen, die es nie gibt (etwa dem 30. Februar)"},
        {"five million minutes", Hundert("DTSTART:20200101T000000\r\nRRULE:FREQ=MINUTELY;COUNT=5000000\r\n"), 365, ""},
        {"by the second in December only", Hundert("DTSTART:20270101T000000\r\nRRULE:FREQ=SECONDLY;BYMONTH=12\r\n"), 31,
         ""},
        {"by the second on the 366th day", Hundert("DTSTART:20200101T000000\r\nRRULE:FREQ=SECONDLY;BYYEARDAY=366\r\n"),
         0, ""},
        {"a count with a filter, walked from 1900",
         Hundert("DTSTART:19000101T000000\r\nRRULE:FREQ=SECONDLY;COUNT=2000000000;BYMINUTE=7\r\n"), 0, Abgeschnitten},
    };
    for (const Case& c : cases) {
        std::string Fehler;
        std::set<std::string> Tage;
        for (const std::string& t : Liste(Ics2027(c.Inhalt, Fehler))) Tage.insert(t);
        EXPECT_EQ(Tage.size(), c.Tage) << c.Was;
        EXPECT_EQ(Fehler, c.Fehler) << c.Was;
    }
}

// An interval by the hour, minute or second keeps its phase however long ago
// the rule began (the days counted out on a plain clock).
TEST(TermineAusIcs, IntervalsByTheHourKeepTheirPhase) {
    struct Case {
        const char* Regel;
        const char* Beginn;
        int64_t Sekunden;
    };
    const Case cases[] = {
        {"FREQ=HOURLY;INTERVAL=49", "20000101T100000", 49 * 3600},
        {"FREQ=MINUTELY;INTERVAL=2881", "19991231T235900", 2881 * 60},
        {"FREQ=SECONDLY;INTERVAL=30001", "20100615T120000", 30001},
        {"FREQ=HOURLY;INTERVAL=23;COUNT=2000000", "19700101T000000", 23 * 3600},
    };
    for (const Case& c : cases) {
        std::string Fehler;
        EXPECT_EQ(Liste(Takt(c.Regel, c.Beginn, Fehler)), Schrittweise(Zeitpunkt(c.Beginn), c.Sekunden, "Takt")) << c.Regel;
        EXPECT_EQ(Fehler, "") << c.Regel;
    }
}

// Rules by the hour, minute or second with BY parts, followed day by day: the
// same days as their grid counted out, also with a count and with an interval
// beyond 16 bits.
TEST(TermineAusIcs, RulesByTheSecondWithFiltersNameTheirDays) {
    using Filter = std::function<bool(const QDateTime&)>;
    struct Case {
        const char* Regel;
        const char* Beginn;
        int64_t Sekunden;
        Filter Gilt;
        int64_t Anzahl;
    };
    const Case cases[] = {
        {"FREQ=SECONDLY;INTERVAL=997;BYMONTH=2,12;BYHOUR=13", "20250101T000000", 997,
         [](const QDateTime& t) { return (t.date().month() == 2 || t.date().month() == 12) && t.time().hour() == 13; }, 0},
        {"FREQ=MINUTELY;INTERVAL=13;BYDAY=SA,SU;BYHOUR=3", "20261230T001100", 13 * 60,
         [](const QDateTime& t) { return t.date().dayOfWeek() >= 6 && t.time().hour() == 3; }, 0},
        {"FREQ=HOURLY;INTERVAL=5;BYMONTHDAY=1,-1;BYMINUTE=15,45", "20260101T020000", 5 * 3600,
         [](const QDateTime& t) { return t.date().day() == 1 || t.date().day() == t.date().daysInMonth(); }, 0},
        {"FREQ=SECONDLY;INTERVAL=3607;BYYEARDAY=-1,100,200,300;BYMINUTE=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19",
         "20200101T000000", 3607,
         [](const QDateTime& t) {
             const int d = t.date().dayOfYear();
             return (d == t.date().daysInYear() || d == 100 || d == 200 || d == 300) && t.time().minute() < 20;
         },
         0},
        {"FREQ=MINUTELY;COUNT=5;BYHOUR=10;BYMINUTE=0,30", "20270301T000000", 60,
         [](const QDateTime& t) { return t.time().hour() == 10 && t.time().minute() % 30 == 0; }, 5},
        {"FREQ=HOURLY;INTERVAL=40000;BYHOUR=8,16", "19270101T000000", int64_t{40000} * 3600,
         [](const QDateTime& t) { return t.time().hour() == 8 || t.time().hour() == 16; }, 0},
    };
    for (const Case& c : cases) {
        std::string Fehler;
        const std::vector<std::string> Erwartet = Gefiltert(Zeitpunkt(c.Beginn), c.Sekunden, c.Gilt, "Takt", c.Anzahl);
        EXPECT_FALSE(Erwartet.empty()) << c.Regel;
        EXPECT_EQ(Liste(Takt(c.Regel, c.Beginn, Fehler)), Erwartet) << c.Regel;
        EXPECT_EQ(Fehler, "") << c.Regel;
    }
    // BYSETPOS among the seconds of a minute; what such a rule may not have is unreadable.
    const auto Tage = [](const char* Regel, std::string& Fehler) {
        return Liste(Ics2027(Kalender(Termin(std::string("UID:p\r\nDTSTART:20270301T000000\r\nRRULE:") + Regel +
                                             "\r\nSUMMARY:Pos\r\n")),
                             Fehler))
            .size();
    };
    std::string Fehler;
    EXPECT_EQ(Tage("FREQ=MINUTELY;BYSECOND=10,20;BYSETPOS=-1;BYHOUR=9;BYMONTH=3", Fehler), 31u);
    EXPECT_EQ(Tage("FREQ=MINUTELY;BYSECOND=10,20;BYSETPOS=3;BYHOUR=9;BYMONTH=3", Fehler), 0u);
    EXPECT_EQ(Fehler, "");
    EXPECT_EQ(Tage("FREQ=HOURLY;BYWEEKNO=10", Fehler), 0u);
    EXPECT_EQ(Fehler, "ein Termin ist nicht lesbar");
    EXPECT_EQ(Tage("FREQ=MINUTELY;BYDAY=1MO", Fehler), 0u);
    EXPECT_EQ(Fehler, "ein Termin ist nicht lesbar");
}

// An INTERVAL beyond 32767, which libical keeps in 16 bits: counted out here, or
// told as not followed where this reading cannot; never wrong days.
TEST(TermineAusIcs, IntervalsBeyondSixteenBits) {
    struct Case {
        const char* Was;
        std::string Ereignis;
        DatumTyp Von, Bis;
        std::vector<std::string> Tage;
        std::string Fehler;
    };
    const auto Mit = [](const char* Beginn, const char* Regel) {
        return Kalender(Termin(std::string("UID:w\r\nDTSTART") + Beginn + "\r\nRRULE:" + Regel + "\r\nSUMMARY:Weit\r\n"));
    };
    const std::string Nicht =
        "die Regel eines Termins mit einem Abstand über 32767 (INTERVAL) und weiteren Teilen wird nicht befolgt; es fehlen "
        "seine Wiederholungen";
    const Case cases[] = {
        {"every 40000 days", Mit(";VALUE=DATE:19270101", "FREQ=DAILY;INTERVAL=40000"), {1, 1, 2036}, {31, 12, 2036},
         {"7.7.2036 Weit"}, ""},
        {"every 40000 days, in lower case and folded",
         Kalender(Termin("UID:w\r\nDTSTART;VALUE=DATE:19270101\r\nRRULE:FREQ=DAILY;interval=4\r\n 0000\r\nSUMMARY:Weit\r\n")),
         {1, 1, 2036}, {31, 12, 2036}, {"7.7.2036 Weit"}, ""},
        {"every 40000 months", Mit(";VALUE=DATE:00010131", "FREQ=MONTHLY;INTERVAL=40000"), {1, 1, 3334}, {31, 12, 3334},
         {"31.5.3334 Weit"}, ""},
        {"every 70000 hours, none in 2036", Mit(":19270101T000000", "FREQ=HOURLY;INTERVAL=70000"), {1, 1, 2036},
         {31, 12, 2036}, {}, ""},
        {"every 40000 days in July only", Mit(";VALUE=DATE:19270701", "FREQ=DAILY;INTERVAL=40000;BYMONTH=7"),
         {1, 1, 1927}, {31, 12, 1927}, {"1.7.1927 Weit"}, Nicht},
    };
    for (const Case& c : cases) {
        std::string Fehler;
        const std::vector<TerminSpanneTyp> t = TermineAusIcs(c.Ereignis, c.Von, c.Bis, 1, Fehler);
        std::vector<std::string> Tage;
        for (const std::string& z : Liste(t, c.Von.Jahr)) Tage.push_back(z);
        EXPECT_EQ(Tage, c.Tage) << c.Was;
        EXPECT_EQ(Fehler, c.Fehler) << c.Was;
    }
    // An hourly one in 2027, counted on its own grid from 1927.
    std::string Fehler;
    EXPECT_EQ(Liste(Ics2027(Mit(":19270101T000000", "FREQ=HOURLY;INTERVAL=70000"), Fehler)),
              Schrittweise(QDateTime(QDate(1927, 1, 1), QTime(0, 0), Qt::UTC), int64_t{70000} * 3600, "Weit"));
    EXPECT_EQ(Liste(Ics2027(Mit(":20260101T000000", "FREQ=MINUTELY;INTERVAL=100000"), Fehler)),
              Schrittweise(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), int64_t{100000} * 60, "Weit"));
}

TEST(TermineAusIcs, EveryCalendarOfTheFileAndLongSpans) {
    std::string Fehler;
    const std::string Zwei = Kalender(Termin("UID:a\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:Erster\r\n")) +
                             Kalender(Termin("UID:b\r\nDTSTART;VALUE=DATE:20270302\r\nSUMMARY:Zweiter\r\n"));
    EXPECT_EQ(Liste(Ics2027(Zwei, Fehler)), (std::vector<std::string>{"1.3.2027 Erster", "2.3.2027 Zweiter"}));
    EXPECT_EQ(Fehler, "");
    // Longer than a year, all-day and timed: every day of the sheet.
    for (const char* Spanne : {"DTSTART;VALUE=DATE:20260101\r\nDTEND;VALUE=DATE:20300101\r\n",
                               "DTSTART:20261231T120000Z\r\nDTEND:20280101T120000Z\r\n"}) {
        const std::vector<TerminSpanneTyp> t =
            Ics2027(Kalender(Termin(std::string("UID:l\r\n") + Spanne + "SUMMARY:Lang\r\n")), Fehler);
        ASSERT_EQ(t.size(), 1u) << Spanne;
        EXPECT_EQ(Liste(t).size(), 365u) << Spanne;
        EXPECT_EQ(Fehler, "");
    }
    // A title longer than any line is shortened when it is read.
    const std::vector<TerminSpanneTyp> Lang = Ics2027(
        Kalender(Termin("UID:t\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:" + std::string(100000, 'x') + "\r\n")),
        Fehler);
    ASSERT_EQ(Lang.size(), 1u);
    EXPECT_EQ(Lang[0].Text, std::string(TerminTextHoechstens, 'x') + "…");
}

// Spans keep what the file says of each event: its days and moments in the
// sheet's clock, its UID, an occurrence's recurrence identity.
TEST(TermineAusIcs, SpansKeepTheirMomentsAndIdentity) {
    std::string Fehler;
    const std::vector<TerminSpanneTyp> t = Ics2027(
        Berlin +
            Kalender(Termin("UID:einmal@test\r\nDTSTART;TZID=Europe/Berlin:20270301T220000\r\n"
                            "DTEND;TZID=Europe/Berlin:20270302T000000\r\nSUMMARY:Spät\r\n") +
                     Termin("UID:serie@test\r\nDTSTART;TZID=Europe/Berlin:20270705T100000\r\nDURATION:PT90M\r\n"
                            "RRULE:FREQ=WEEKLY;COUNT=2\r\nSUMMARY:Treffen\r\n") +
                     Termin("UID:lang@test\r\nDTSTART;VALUE=DATE:20271230\r\nDTEND;VALUE=DATE:20280102\r\n"
                            "SUMMARY:Urlaub\r\n") +
                     Termin("DTSTART;VALUE=DATE:20270401\r\nSUMMARY:Ohne UID\r\n")),
        Fehler);
    EXPECT_EQ(Fehler, "");
    ASSERT_EQ(t.size(), 5u);
    const auto Zeile = [](const TerminSpanneTyp& s) {
        return Zeigen(s.Beginn) + (s.Ganztaegig ? "" : " " + Zeigen(s.BeginnZeit)) + " - " + Zeigen(s.Ende) +
               (s.Ganztaegig ? "" : " " + Zeigen(s.EndeZeit)) + " " + s.Text + " [" + s.Uid + "|" + s.Wiederholung + "]";
    };
    EXPECT_EQ(Zeile(t[0]), "1.3.2027 22:00:00 - 1.3.2027 24:00:00 Spät [einmal@test|]");
    // 10:00 in Berlin's summer is 08:00 UTC: the recurrence identity is the moment.
    EXPECT_EQ(Zeile(t[1]), "5.7.2027 10:00:00 - 5.7.2027 11:30:00 Treffen [serie@test|20270705T080000Z]");
    EXPECT_EQ(Zeile(t[2]), "12.7.2027 10:00:00 - 12.7.2027 11:30:00 Treffen [serie@test|20270712T080000Z]");
    // A span keeps its days beyond the range it was read for.
    EXPECT_EQ(Zeile(t[3]), "30.12.2027 - 1.1.2028 Urlaub [lang@test|]");
    EXPECT_EQ(Zeile(t[4]), "1.4.2027 - 1.4.2027 Ohne UID [ohne-uid-4@jahrbogen.ostrelin|]");
    // Read again: the same identities.
    std::vector<std::string> Wieder;
    for (const TerminSpanneTyp& s : Ics2027(Berlin + Kalender(Termin("DTSTART;VALUE=DATE:20270401\r\nSUMMARY:x\r\n")), Fehler))
        Wieder.push_back(s.Uid);
    EXPECT_EQ(Wieder, std::vector<std::string>{"ohne-uid-1@jahrbogen.ostrelin"});
}

// Faults that real calendar programs' exports showed, each in the shape they
// write it.
TEST(TermineAusIcs, RealCalendarFilesFaults) {
    std::string Fehler;
    // "Every working day" as Google writes it, begun the year before: the week
    // of New Year keeps its days, and one of two weeks keeps its phase.
    const std::string Werktage = Kalender(
        Berlin + Termin("DTSTART;TZID=Europe/Berlin:20250106T090000\r\nDTEND;TZID=Europe/Berlin:20250106T093000\r\n"
                        "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\r\nDTSTAMP:20250101T000000Z\r\n"
                        "UID:0a1b2c3d4e5f@google.com\r\nSUMMARY:Daily Standup\r\n") +
        Termin("DTSTART;VALUE=DATE:20251225\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TH,FR\r\nUID:zwei@test\r\n"
               "SUMMARY:Jede zweite Woche\r\n"));
    const std::vector<TerminSpanneTyp> t =
        TermineAusIcs(Werktage, {1, 1, 2026}, {31, 12, 2026}, 1, Fehler);
    EXPECT_EQ(Fehler, "");
    const std::vector<std::string> Tage = Liste(t, 2026);
    const auto Hat = [&](const std::string& z) { return std::count(Tage.begin(), Tage.end(), z); };
    for (const char* z : {"1.1.2026 Daily Standup", "2.1.2026 Daily Standup", "5.1.2026 Daily Standup",
                          "31.12.2026 Daily Standup", "8.1.2026 Jede zweite Woche", "9.1.2026 Jede zweite Woche"})
        EXPECT_EQ(Hat(z), 1) << z;
    for (const char* z : {"3.1.2026 Daily Standup", "4.1.2026 Daily Standup", "1.1.2026 Jede zweite Woche",
                          "2.1.2026 Jede zweite Woche"})
        EXPECT_EQ(Hat(z), 0) << z;
    EXPECT_EQ(std::count_if(Tage.begin(), Tage.end(), [](const std::string& z) { return z.find("Standup") != std::string::npos; }),
              261);

    // A moved occurrence on a day of the series' own, and two versions of one
    // moved occurrence, as Outlook and Thunderbird leave them after edits.
    const std::string Verschoben = Kalender(
        Berlin +
        Termin("UID:tv@test\r\nSEQUENCE:0\r\nDTSTART;TZID=Europe/Berlin:20270301T180000\r\n"
               "DTEND;TZID=Europe/Berlin:20270301T190000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE;COUNT=6\r\nSUMMARY:TV Room\r\n") +
        Termin("UID:tv@test\r\nSEQUENCE:1\r\nRECURRENCE-ID;TZID=Europe/Berlin:20270303T180000\r\n"
               "DTSTART;TZID=Europe/Berlin:20270301T200000\r\nDTEND;TZID=Europe/Berlin:20270301T210000\r\n"
               "SUMMARY:TV Room\r\n") +
        Termin("UID:tv@test\r\nSEQUENCE:3\r\nDTSTAMP:20270301T000000Z\r\nRECURRENCE-ID;TZID=Europe/Berlin:20270308T180000\r\n"
               "DTSTART;TZID=Europe/Berlin:20270312T180000\r\nSUMMARY:TV Room\r\n") +
        Termin("UID:tv@test\r\nSEQUENCE:2\r\nDTSTAMP:20270302T000000Z\r\nRECURRENCE-ID:20270308T170000Z\r\n"
               "DTSTART;TZID=Europe/Berlin:20270311T180000\r\nSUMMARY:TV Room\r\n"));
    EXPECT_EQ(Liste(Ics2027(Verschoben, Fehler)),
              (std::vector<std::string>{"1.3.2027 TV Room", "10.3.2027 TV Room", "12.3.2027 TV Room", "15.3.2027 TV Room",
                                        "17.3.2027 TV Room"}));
    EXPECT_EQ(Fehler, "");

    // A title of 9 MB folded as calendar programs fold, and a list of exceptions
    // longer than any real one: the title is read as far as a line shows it,
    // the list's beginning holds and the message says that it was cut.
    std::string Titel = "SUMMARY:";
    for (std::size_t i = 0; i < 9 * 1024 * 1024; ++i) Titel += (i % 74 == 73) ? "\r\n x" : "x";
    std::string Ausnahmen = "EXDATE;VALUE=DATE:20270102";
    for (int i = 0; i < 120000; ++i) Ausnahmen += ",19000101";
    const std::vector<TerminSpanneTyp> Lang = Ics2027(
        Kalender(Termin("UID:a\r\nDTSTART;VALUE=DATE:20270301\r\n" + Titel + "\r\n") +
                 Termin("UID:b\r\nDTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=DAILY;COUNT=3\r\n" + Ausnahmen +
                        "\r\nSUMMARY:Kurz\r\n")),
        Fehler);
    ASSERT_EQ(Lang.size(), 3u);
    EXPECT_EQ(Lang[0].Text, std::string(TerminTextHoechstens, 'x') + "…");
    EXPECT_EQ(Liste({Lang[1], Lang[2]}), (std::vector<std::string>{"1.1.2027 Kurz", "3.1.2027 Kurz"}));
    EXPECT_EQ(Fehler, "hat Ausnahmen oder weitere Tage in einer Zeile über 1 MB, von der nur der Anfang gilt");

    // By the second on the leap year's last day.
    EXPECT_EQ(Liste(TermineAusIcs(Kalender(Termin("UID:s\r\nDTSTART:20200101T000000\r\nRRULE:FREQ=SECONDLY;BYYEARDAY=366\r\n"
                                                  "SUMMARY:Schalttag\r\n")),
                                  {1, 1, 2028}, {31, 12, 2028}, 1, Fehler),
                    2028),
              std::vector<std::string>{"31.12.2028 Schalttag"});
    EXPECT_EQ(Fehler, "");

    // Rules on a day no month has are readable: they never occur.
    EXPECT_TRUE(Ics2027(Kalender(Termin("UID:f\r\nDTSTART;VALUE=DATE:20270101\r\nRRULE:FREQ=YEARLY;BYMONTH=2;"
                                        "BYMONTHDAY=30\r\nSUMMARY:Nie\r\n")),
                        Fehler)
                    .empty());
    EXPECT_EQ(Fehler, "ein Termin wiederholt sich an einem Tag, den es nie gibt (etwa dem 30. Februar)");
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
        {"gut.txt", 3, "Eigene Termine: „" + Pfad("gut.txt") + "“, Zeile 5: den 32.01. gibt es nicht; die übrigen Zeilen "
                       "gelten."},
        {"kalender.ics", 2, ""},
        {"text.ics", 0, "Eigene Termine: „" + Pfad("text.ics") + "“ ist keine vollständige iCalendar-Datei."},
        {"fehlt.txt", 0, "Eigene Termine: „" + Pfad("fehlt.txt") + "“ gibt es nicht."},
        {"ordner.txt", 0, "Eigene Termine: „" + Pfad("ordner.txt") + "“ ist ein Ordner, keine Datei."},
        {"gross.txt", 0, "Eigene Termine: „" + Pfad("gross.txt") + "“ ist größer als 10 MB und wird nicht gelesen."},
        {"genau.txt", 1, ""},
    };
    for (const Case& c : cases) {
        const TerminDateiErgebnisTyp e = TerminDateiLesen(Pfad(c.Datei), Von2027, Bis2027, 1);
        EXPECT_EQ(e.Termine.size(), c.Termine) << c.Datei;
        EXPECT_EQ(e.Meldung, c.Meldung) << c.Datei;
    }
}

TEST_F(TerminDateienTest, EachFileHasItsMessageAndIsReadAnewEachTime) {
    const QString Datei = QString::fromStdString(Pfad("liste.txt"));
    ASSERT_TRUE(TestDateiSchreiben(Datei, "01.05. Maibaum\nfalsch\n"));
    const std::vector<std::string> Dateien = {Pfad("liste.txt"), "", Pfad("fehlt.ics")};
    const TermineGelesenTyp Erste = TermineAusDateien(Dateien, 2027, 1);
    EXPECT_EQ(Liste(Erste.Termine), std::vector<std::string>{"1.5.2027 Maibaum"});
    EXPECT_EQ(Erste.Dateien, (std::vector<std::string>{Pfad("liste.txt"), Pfad("fehlt.ics")}));
    ASSERT_EQ(Erste.Meldungen.size(), 2u);
    EXPECT_NE(Erste.Meldungen[0].find("Zeile 2"), std::string::npos) << Erste.Meldungen[0];
    EXPECT_NE(Erste.Meldungen[1].find("gibt es nicht"), std::string::npos) << Erste.Meldungen[1];

    // Nothing is kept: the file as it is now, even within the same second.
    ASSERT_TRUE(TestDateiSchreiben(Datei, "01.05. Maibaum\n02.05. Aufräumen\n"));
    const TermineGelesenTyp Zweite = TermineAusDateien(Dateien, 2027, 1);
    EXPECT_EQ(Liste(Zweite.Termine), (std::vector<std::string>{"1.5.2027 Maibaum", "2.5.2027 Aufräumen"}));
    EXPECT_EQ(Zweite.Meldungen[0], "");
}

TEST_F(TerminDateienTest, OnlySwitchedOnOrRunFilesCount) {
    EinstellTyp e{};
    EinstellVorgabe(e);
    e.Quellen = QuellenAusFrueher("a.ics", "b.txt");
    EXPECT_TRUE(TerminDateienDerEinstellung(e).empty());
    e.TermineAnzeigen = true;
    EXPECT_EQ(TerminDateienDerEinstellung(e), (std::vector<std::string>{"a.ics", "b.txt"}));
    e.Quellen = QuellenAusFrueher("", "b.txt");
    EXPECT_EQ(TerminDateienDerEinstellung(e), std::vector<std::string>{"b.txt"});
    e.QuellenZusatz = {DateiQuelle("c.ics", 0), DateiQuelle("d.txt", 1), DateiQuelle("e.txt", 2)};
    EXPECT_EQ(TerminDateienDerEinstellung(e), (std::vector<std::string>{"c.ics", "d.txt", "e.txt"}));
}

// Each bad line names its reason; a file of bad lines only keeps the message
// short and still says how many there are.
TEST_F(TerminDateienTest, TheMessageNamesEachLinesReasonAndStaysShort) {
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Pfad("zwei.txt")), "31.04. April\n01.05. Mai\n05.05.27 Kurz\n"));
    EXPECT_EQ(TerminDateiLesen(Pfad("zwei.txt"), Von2027, Bis2027, 1).Meldung,
              "Eigene Termine: „" + Pfad("zwei.txt") + "“: Zeile 1: den 31.04. gibt es nicht; Zeile 3: das Jahr in "
              "„05.05.27“ braucht vier Ziffern; die übrigen Zeilen gelten.");
    QByteArray Viele;
    for (int i = 0; i < 100000; ++i) Viele += "Zeile ohne Datum\r\n";
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Pfad("viele.txt")), Viele));
    const std::string m = TerminDateiLesen(Pfad("viele.txt"), Von2027, Bis2027, 1).Meldung;
    EXPECT_LT(m.size(), 2000u);
    EXPECT_NE(m.find("Zeile 10: kein Termin der Form"), std::string::npos) << m;
    EXPECT_EQ(m.find("Zeile 11:"), std::string::npos) << m;
    EXPECT_NE(m.find("dazu 99990 weitere Zeilen; die übrigen Zeilen gelten."), std::string::npos) << m;
}
