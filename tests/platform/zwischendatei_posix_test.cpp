// SPDX-License-Identifier: GPL-3.0-or-later
// Writing through symbolic links, to a FIFO, and with a file size limit.
#include "platform/Zwischendatei.h"
#include "support/Testdateien.h"
#include "support/Dateigrenze.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cstring>
#include <string>

namespace {

class ZwischendateiPosix : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Temp.isValid()); }
    QString Pfad(const QString& Name) const { return Temp.path() + "/" + Name; }
    QTemporaryDir Temp;
};

TEST_F(ZwischendateiPosix, ALinkToARegularFileStaysALinkAndTheFileItPointsToIsReplaced) {
    ASSERT_TRUE(QDir(Temp.path()).mkdir("echt"));
    ASSERT_TRUE(TestDateiSchreiben(Pfad("echt/tage.csv"), "alt"));
    ASSERT_TRUE(QFile::link("echt/tage.csv", Pfad("link.csv")));
    ASSERT_TRUE(QFile::link("link.csv", Pfad("link2.csv")));
    // A link whose file does not exist yet: the file is made where it points.
    ASSERT_TRUE(QFile::link("echt/neu.csv", Pfad("offen.csv")));

    DateiSchreiben(Pfad("link2.csv"), "neu");
    DateiSchreiben(Pfad("offen.csv"), "auch");
    EXPECT_TRUE(QFileInfo(Pfad("link.csv")).isSymLink());
    EXPECT_TRUE(QFileInfo(Pfad("link2.csv")).isSymLink());
    EXPECT_TRUE(QFileInfo(Pfad("offen.csv")).isSymLink());
    EXPECT_EQ(TestDateiLesen(Pfad("echt/tage.csv")), "neu");
    EXPECT_EQ(TestDateiLesen(Pfad("echt/neu.csv")), "auch");
    EXPECT_EQ(QDir(Pfad("echt")).entryList(QDir::Files | QDir::Hidden), (QStringList{"neu.csv", "tage.csv"}));
}

TEST_F(ZwischendateiPosix, AFifoOrALinkToOneOrALoopIsRefusedUntouched) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Pfad("rohr")).constData(), 0600), 0) << std::strerror(errno);
    ASSERT_TRUE(QFile::link("rohr", Pfad("zum-rohr.pdf")));
    ASSERT_TRUE(QFile::link("schleife2.pdf", Pfad("schleife1.pdf")));
    ASSERT_TRUE(QFile::link("schleife1.pdf", Pfad("schleife2.pdf")));
    for (const char* Name : {"rohr", "zum-rohr.pdf", "schleife1.pdf"}) {
        EXPECT_THROW(DateiSchreiben(Pfad(Name), "x"), EDateifehler) << Name;
    }
    struct stat s {};
    ASSERT_EQ(stat(QFile::encodeName(Pfad("rohr")).constData(), &s), 0);
    EXPECT_TRUE(S_ISFIFO(s.st_mode));
    EXPECT_EQ(QDir(Temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 4);
}

// The system refuses the bytes beyond a file size limit, as a full disk does.
TEST_F(ZwischendateiPosix, AWriteTheSystemRefusesKeepsTheOldFileAndNamesTheReason) {
    ASSERT_TRUE(TestDateiSchreiben(Pfad("tage.csv"), "alt"));
    std::string Meldung;
    {
        const Dateigrenze Grenze(8192);
        ASSERT_TRUE(Grenze.Gesetzt);
        try {
            DateiSchreiben(Pfad("tage.csv"), QByteArray(20000, 'x'));
        } catch (const EDateifehler& Fehler) {
            Meldung = Fehler.what();
        }
    }
    EXPECT_EQ(Meldung, "Die Datei \"" + Pfad("tage.csv").toStdString() + "\" konnte nicht geschrieben werden: " +
                           std::strerror(EFBIG) + ".");
    EXPECT_EQ(TestDateiLesen(Pfad("tage.csv")), "alt");
    EXPECT_EQ(QDir(Temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tage.csv"});
}

}  // namespace
