// SPDX-License-Identifier: GPL-3.0-or-later
// Exports onto a full disk (a small tmpfs in a private mount namespace), through
// a link to a device, and into a place where no file can be made: exit code 1,
// one line naming the file with the system's reason, and the earlier file of
// that name as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include "Prozess.h"

namespace {

class ExportDateien : public ProzessTest {
protected:
    static bool EigenerMountNamensraum() {
        QProcess p;
        p.start("unshare", {"--mount", "sh", "-c", "mount -t tmpfs -o size=64k none /mnt"});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
};

TEST_F(ExportDateien, AFullDiskFailsEveryOutputAndKeepsTheEarlierFile) {
    if (!EigenerMountNamensraum()) GTEST_SKIP() << "no private mount namespace with tmpfs here (needs root)";
    struct Case {
        const char* Datei;
        QStringList Argumente;
    };
    const Case cases[] = {
        {"blatt.pdf", {"jahresblatt", "--jahr", "2024"}},
        {"blatt.png", {"jahresblatt", "--jahr", "2024", "--pixel", "1386x950"}},
        {"blatt.bmp", {"jahresblatt", "--jahr", "2024", "--pixel", "600x400"}},
        {"tage.csv", {"tage", "--jahr", "2024"}},
        {"tage.ics", {"tage", "--jahr", "2024"}},
        {"drei.pdf", {"flugtagebuch", "--von", "1.5.2024", "--bis", "3.5.2024"}},
        {"dreissig.pdf", {"flugtagebuch", "--von", "1.5.2024", "--bis", "30.5.2024"}},
    };
    ASSERT_TRUE(QDir(Temp.path()).mkdir("platte"));
    for (const auto& c : cases) {
        // 64 KiB of which 8 KiB stay free; the earlier file is there and the
        // export's line, its code and what the disk then holds come back.
        const QString Skript = QStringLiteral(
            "mount -t tmpfs -o size=64k none platte || exit 99\n"
            "printf alt > platte/%1\n"
            "head -c 53248 /dev/zero > platte/fueller\n"
            "\"$0\" \"$@\" -o platte/%1 2>fehler\n"
            "echo \"$?\"\n"
            "cat fehler\n"
            "ls -A platte\n"
            "cat platte/%1\n").arg(c.Datei);
        const Lauf l = Starten("unshare", QStringList{"--mount", "sh", "-c", Skript, EXPORT_PROGRAMM} + c.Argumente);
        ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
        const QStringList Zeilen = l.Aus.split('\n');
        ASSERT_GE(Zeilen.size(), 5) << l.Aus.toStdString();
        EXPECT_EQ(Zeilen[0], "1") << c.Datei;
        EXPECT_EQ(Zeilen[1].toStdString(),
                  QStringLiteral("jahrbogen-export: Die Datei \"platte/%1\" konnte nicht geschrieben werden: %2.")
                      .arg(c.Datei, QString::fromLocal8Bit(std::strerror(ENOSPC)))
                      .toStdString());
        // Nothing but the earlier file and the filler, the earlier file unchanged.
        QStringList Erwartet{c.Datei, "fueller"};
        Erwartet.sort();
        EXPECT_EQ(Zeilen.mid(2).join(' ').toStdString(), (Erwartet << "alt").join(' ').toStdString());
    }
}

TEST_F(ExportDateien, ALinkToADeviceIsNoFileToWriteAndStaysALink) {
    // /dev/full only as the target of the link; nothing is ever written to it.
    ASSERT_TRUE(QFile::link("/dev/full", Pfad("voll.pdf")));
    const Lauf l = Exportieren({"jahresblatt", "--jahr", "2024", "-o", "voll.pdf"});
    EXPECT_EQ(l.Code, 1);
    EXPECT_EQ(l.Fehler, "jahrbogen-export: Die Datei \"voll.pdf\" konnte nicht geschrieben werden: das ist keine "
                        "gewöhnliche Datei.\n");
    EXPECT_EQ(QFileInfo(Pfad("voll.pdf")).symLinkTarget(), "/dev/full");
    EXPECT_EQ(QDir(Temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"voll.pdf"});
}

TEST_F(ExportDateien, AFileThatCannotBeMadeIsNamedAsAFileNotAsAPrinter) {
    struct Case {
        QString Datei;
        QStringList Argumente;
    };
    const Case cases[] = {
        {"/proc/x.pdf", {"jahresblatt", "--jahr", "2024"}},
        {"/proc/x.pdf", {"flugtagebuch", "--von", "1.5.2024", "--bis", "3.5.2024"}},
        {"/proc/x.png", {"jahresblatt", "--jahr", "2024", "--pixel", "300x200"}},
        {"/proc/x.ics", {"tage", "--jahr", "2024"}},
    };
    for (const auto& c : cases) {
        const Lauf l = Exportieren(c.Argumente + QStringList{"-o", c.Datei});
        EXPECT_EQ(l.Code, 1) << c.Datei.toStdString();
        EXPECT_EQ(l.Fehler.count('\n'), 1) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.startsWith("jahrbogen-export: Die Datei \"" + c.Datei + "\" konnte nicht geschrieben werden: "))
            << l.Fehler.toStdString();
        EXPECT_FALSE(l.Fehler.contains("Drucker")) << l.Fehler.toStdString();
    }
}

}  // namespace
