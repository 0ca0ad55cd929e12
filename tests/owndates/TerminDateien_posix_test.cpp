// SPDX-License-Identifier: GPL-3.0-or-later
// Own-date files that are no regular files: a named pipe without a writer, a
// link to one, a pipe swapped in for a list. None of them is opened.
#include "owndates/TerminDateien.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/KalenderAusgabe.h"
#include "support/TerminDaten.h"

namespace {

class TerminSonderdateien : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }
    std::string Pfad(const char* Name) const { return (Temp.path() + "/" + Name).toStdString(); }
    QTemporaryDir Temp;
};

}  // namespace

TEST_F(TerminSonderdateien, APipeOrALinkToOneIsToldAndNeverOpened) {
    ASSERT_EQ(mkfifo(Pfad("rohr.txt").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(Pfad("rohr.ics").c_str(), 0600), 0);
    ASSERT_EQ(symlink(Pfad("rohr.txt").c_str(), Pfad("verweis.txt").c_str()), 0);
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Pfad("gut.txt")), "01.05. Maibaum\n"));
    ASSERT_EQ(symlink(Pfad("gut.txt").c_str(), Pfad("gutverweis.txt").c_str()), 0);
    ASSERT_EQ(symlink(Pfad("nirgends.txt").c_str(), Pfad("tot.txt").c_str()), 0);
    struct Case {
        const char* Datei;
        std::size_t Termine;
        const char* Meldung;  // after the file's name; empty when read whole
    };
    const Case cases[] = {
        {"rohr.txt", 0, " ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät) und wird nicht gelesen."},
        {"rohr.ics", 0, " ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät) und wird nicht gelesen."},
        {"verweis.txt", 0, " ist keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät) und wird nicht gelesen."},
        {"gutverweis.txt", 1, ""},
        {"tot.txt", 0, " gibt es nicht."},
    };
    for (const Case& c : cases) {
        const TerminDateiErgebnisTyp e = TerminDateiLesen(Pfad(c.Datei), {1, 1, 2027}, {31, 12, 2027}, 1);
        EXPECT_EQ(e.Termine.size(), c.Termine) << c.Datei;
        EXPECT_EQ(e.Meldung, std::string(c.Meldung).empty() ? ""
                                                            : "Eigene Termine: „" + Pfad(c.Datei) + "“" + c.Meldung)
            << c.Datei;
    }
}

TEST_F(TerminSonderdateien, AListReplacedByAPipeGivesNoDatesAndNoHang) {
    const std::string Liste = Pfad("liste.txt");
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Liste), "01.05. Maibaum\n"));
    EXPECT_EQ(TerminDateiLesen(Liste, {1, 1, 2027}, {31, 12, 2027}, 1).Termine.size(), 1u);
    ASSERT_EQ(std::remove(Liste.c_str()), 0);
    ASSERT_EQ(mkfifo(Liste.c_str(), 0600), 0);
    const TerminDateiErgebnisTyp e = TerminDateiLesen(Liste, {1, 1, 2027}, {31, 12, 2027}, 1);
    EXPECT_TRUE(e.Termine.empty());
    EXPECT_NE(e.Meldung.find("keine gewöhnliche Datei"), std::string::npos) << e.Meldung;
}

// A TZID the file has no VTIMEZONE for: the zone's rules that libical brings
// (the system's zone data here) place the moment.
TEST(TermineAusIcsOhneZonen, ATzidWithoutItsVtimezoneUsesLibicalsZones) {
    std::string Fehler;
    const std::vector<TerminSpanneTyp> t = TermineAusIcs(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\nBEGIN:VEVENT\r\nUID:n\r\n"
        "DTSTART;TZID=America/New_York:20270210T200000\r\nSUMMARY:New York\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:s\r\nDTSTART;TZID=Australia/Sydney:20270711T073000\r\nSUMMARY:Sydney\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n",
        {1, 1, 2027}, {31, 12, 2027}, 1, Fehler);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Beginn, (DatumTyp{11, 2, 2027}));
    // 07:30 in Sydney (winter there, +10) is 23:30 of the day before in summer time here.
    EXPECT_EQ(t[1].Beginn, (DatumTyp{10, 7, 2027}));
    EXPECT_EQ(Fehler, "");
}
