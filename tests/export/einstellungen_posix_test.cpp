// The export on a settings file that is a named pipe: it neither hangs nor fails.
#include "Prozess.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using ExportSpeicher = ProzessTest;

TEST_F(ExportSpeicher, ANamedPipeAsSettingsFileGivesOneLineAndTheDefaults) {
    const QString Datei = Pfad("config/Ostrelin/Jahrbogen.conf");
    QDir().mkpath(QFileInfo(Datei).absolutePath());
    ASSERT_EQ(mkfifo(QFile::encodeName(Datei).constData(), 0600), 0);
    QProcess p;
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    Umgebung.insert("HOME", Temp.path());
    Umgebung.insert("XDG_CONFIG_HOME", Pfad("config"));
    p.setProcessEnvironment(Umgebung);
    p.setWorkingDirectory(Temp.path());
    p.start(EXPORT_PROGRAMM, {"tage", "--jahr", "2027", "-o", "tage.csv"});
    const Lauf l = Abwarten(p, "tage", 60);
    if (l.Code == -1) p.kill();
    EXPECT_EQ(l.Code, 0);
    EXPECT_EQ(l.Fehler, "jahrbogen-export: Die Einstellungen konnten nicht gelesen werden: " + Datei +
                            " ist keine gewöhnliche Datei; es gelten die Vorgaben\n");
    EXPECT_TRUE(QFileInfo(Pfad("tage.csv")).size() > 0);
    struct stat Info {};
    ASSERT_EQ(stat(QFile::encodeName(Datei).constData(), &Info), 0);
    EXPECT_TRUE(S_ISFIFO(Info.st_mode));
}
