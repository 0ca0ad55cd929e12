// Own-date files that are no regular files: a named pipe without a writer, a
// link to one, a pipe swapped in for a list. None of them is opened.
#include "settings/TerminDateien.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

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
        const TerminDateiErgebnisTyp e = TerminDateiLesen(Pfad(c.Datei), 2027, 1);
        EXPECT_EQ(e.Termine.size(), c.Termine) << c.Datei;
        EXPECT_EQ(e.Meldung, std::string(c.Meldung).empty() ? ""
                                                            : "Eigene Termine: „" + Pfad(c.Datei) + "“" + c.Meldung)
            << c.Datei;
    }
}

TEST_F(TerminSonderdateien, AListReplacedByAPipeGivesNoDatesAndNoHang) {
    const std::string Liste = Pfad("liste.txt");
    ASSERT_TRUE(TestDateiSchreiben(QString::fromStdString(Liste), "01.05. Maibaum\n"));
    EXPECT_EQ(TerminDateiLesen(Liste, 2027, 1).Termine.size(), 1u);
    ASSERT_EQ(std::remove(Liste.c_str()), 0);
    ASSERT_EQ(mkfifo(Liste.c_str(), 0600), 0);
    const TerminDateiErgebnisTyp e = TerminDateiLesen(Liste, 2027, 1);
    EXPECT_TRUE(e.Termine.empty());
    EXPECT_NE(e.Meldung.find("keine gewöhnliche Datei"), std::string::npos) << e.Meldung;
}
