// SPDX-License-Identifier: GPL-3.0-or-later
// The export on a settings file that is a named pipe: it neither hangs nor fails.
#include "Prozess.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using ExportSpeicher = ProzessTest;

TEST_F(ExportSpeicher, ANamedPipeAsSettingsFileGivesOneLineAndTheDefaults) {
    const QString Datei = KonfigDatei();
    QDir().mkpath(QFileInfo(Datei).absolutePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(Datei).constData(), 0600), 0);
    const Lauf l = Exportieren({"tage", "--jahr", "2027", "-o", "tage.csv"}, 60);
    EXPECT_EQ(l.Code, 0);
    EXPECT_EQ(l.Fehler, "jahrbogen-export: Die Einstellungen konnten nicht gelesen werden: " + Datei +
                            " ist keine gewöhnliche Datei; es gelten die Vorgaben\n");
    EXPECT_TRUE(QFileInfo(Pfad("tage.csv")).size() > 0);
    struct stat Info {};
    ASSERT_EQ(stat(QFile::encodeName(Datei).constData(), &Info), 0);
    EXPECT_TRUE(S_ISFIFO(Info.st_mode));
}

TEST_F(ExportSpeicher, ANamedPipeAsOwnDatesFileIsToldAndTheExportEnds) {
    ASSERT_EQ(mkfifo(QFile::encodeName(Pfad("rohr.txt")).constData(), 0600), 0);
    const Lauf l = Exportieren({"tage", "--jahr", "2027", "--termine", "rohr.txt", "-o", "tage.csv"}, 60);
    EXPECT_EQ(l.Code, 0);
    EXPECT_EQ(l.Fehler, "jahrbogen-export: Eigene Termine: „rohr.txt“ ist keine gewöhnliche Datei (etwa eine Pipe "
                        "oder ein Gerät) und wird nicht gelesen.\n");
    EXPECT_TRUE(QFileInfo(Pfad("tage.csv")).size() > 0);
}
