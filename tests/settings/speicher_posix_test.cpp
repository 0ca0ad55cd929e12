// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on a full disk, behind links and as a named pipe.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "SpeicherUmgebung.h"
#include "settings/Einstell.h"
#include "settings/l_regist.h"
#include "support/KeinProzess.h"
#include "support/KleineScheibe.h"

namespace fs = std::filesystem;

namespace {

class DateiSpeicher : public SpeicherUmgebung {
protected:
    void SetUp() override {
        SpeicherUmgebung::SetUp();
        ProgrammKennungSetzen();
    }

    static EinstellTyp Vorgabe() {
        EinstellTyp E{};
        EinstellVorgabe(E);
        return E;
    }

    // What the main window does at the end: its three keys and the record, in one batch.
    static void SpeichernWieAmEnde(const EinstellTyp& E, int32_t Zoom) {
        StoreClearWriteFailed();
        StoreBeginBatch();
        StoreWriteInt("VertScrollBar", HKEY_CURRENT_USER, 10);
        StoreWriteInt("HorzScrollBar", HKEY_CURRENT_USER, 20);
        StoreWriteInt("Zoom", HKEY_CURRENT_USER, Zoom);
        EinstellSpeichern(E);
        StoreEndBatch();
    }

    static QStringList Eintraege(const QString& Verzeichnis) {
        return QDir(Verzeichnis).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                           QDir::Name);
    }
};

// A settings file of the program's keys and many others, Groesse bytes or a little more.
QByteArray GrosseDatei(int Schluessel) {
    QByteArray Text = "[1.0]\nJahr=2031\nRegion=8\nZoom=950\n";
    for (int i = 0; i < Schluessel; ++i) Text += "Fremd_" + QByteArray::number(i) + "=Wert " + QByteArray::number(i) + "\n";
    Text += "\n[Andere]\nName=Nürnberg\n";
    return Text;
}

}  // namespace

TEST_F(DateiSpeicher, OnAFullDiskTheOldFileStaysAndTheFailureIsReported) {
    struct Case { const char* Fall; int Schluessel; qint64 Frei; };
    const Case cases[] = {
        // Qt sees the lack of room itself, or (8 and 12 KB) only the file read back shows it.
        {"10 KB, 4 KB frei", 320, 4096},
        {"10 KB, 8 KB frei", 320, 8192},
        {"10 KB, 12 KB frei", 320, 12288},
        {"10 KB, nichts frei", 320, 0},
        {"30 KB, 20 KB frei", 1000, 20480},
        {"200 Byte, nichts frei", 3, 0},
    };
    for (const auto& c : cases) {
        KleineScheibe Scheibe(Temp.path(), 512 * 1024);
        if (!Scheibe.Bereit()) GTEST_SKIP() << Scheibe.Grund;
        KonfigurationNach(Scheibe.Pfad("config"));
        const QString Datei = Scheibe.Pfad("config/Ostrelin/Jahrbogen.conf");
        const QByteArray Inhalt = GrosseDatei(c.Schluessel);
        DateiSchreiben(Datei.toStdString(), Inhalt);
        EinstellTyp E = Vorgabe();
        EinstellLaden(E);
        ASSERT_EQ(E.Jahr, 2031) << c.Fall;

        Scheibe.Fuellen(c.Frei);
        ASSERT_LE(Scheibe.Frei(), c.Frei) << c.Fall;
        E.Region = 64;
        E.Jahr = 2040;
        SpeichernWieAmEnde(E, 1200);
        EXPECT_TRUE(StoreWriteFailed()) << c.Fall;
        EXPECT_EQ(StoreWriteError(), "Die Datei \"" + Datei.toStdString() + "\" konnte nicht geschrieben werden: " +
                                         std::strerror(ENOSPC) + ".")
            << c.Fall;
        EXPECT_EQ(DateiLesen(Datei.toStdString()), Inhalt) << c.Fall;
        EXPECT_EQ(Eintraege(QFileInfo(Datei).absolutePath()), QStringList{"Jahrbogen.conf"}) << c.Fall;
        EinstellTyp Geladen = Vorgabe();
        EinstellLaden(Geladen);
        EXPECT_EQ(Geladen.Jahr, 2031) << c.Fall;

        // With room again the same save goes through and keeps every other key.
        Scheibe.Leeren();
        SpeichernWieAmEnde(E, 1200);
        EXPECT_FALSE(StoreWriteFailed()) << c.Fall;
        QSettings Gelesen(Datei, QSettings::IniFormat);
        EXPECT_EQ(Gelesen.value("1.0/Jahr").toString(), "2040") << c.Fall;
        EXPECT_EQ(Gelesen.value("1.0/Zoom").toString(), "1200") << c.Fall;
        EXPECT_EQ(Gelesen.value("1.0/Fremd_" + QString::number(c.Schluessel - 1)).toString(),
                  "Wert " + QString::number(c.Schluessel - 1))
            << c.Fall;
        EXPECT_EQ(Gelesen.value("Andere/Name").toString(), QString::fromUtf8("Nürnberg")) << c.Fall;
        EXPECT_EQ(Eintraege(QFileInfo(Datei).absolutePath()), QStringList{"Jahrbogen.conf"}) << c.Fall;
        StoreReset();
        ProgrammKennungSetzen();
    }
}

TEST_F(DateiSpeicher, OnlyARegularFileIsReadAndWritten) {
    const QString Ordner = Temp.path() + "/config/Ostrelin";
    const std::string Datei = (Ordner + "/Jahrbogen.conf").toStdString();
    const std::string Ziel = Pfad("ziel");
    enum Art { Pipe, Verzeichnis, VerweisAufDatei, VerweisAufPipe, VerweisInsLeere, VerweisAufVerzeichnis };
    struct Case { const char* Fall; Art Anlage; bool Brauchbar; };
    const Case cases[] = {
        {"Verweis auf eine Datei", VerweisAufDatei, true},
        {"Pipe", Pipe, false},
        {"Verzeichnis", Verzeichnis, false},
        {"Verweis auf eine Pipe", VerweisAufPipe, false},
        {"Verweis ins Leere", VerweisInsLeere, false},
        {"Verweis auf ein Verzeichnis", VerweisAufVerzeichnis, false},
    };
    for (const auto& c : cases) {
        fs::remove_all(Datei);
        fs::remove_all(Ziel);
        QDir().mkpath(Ordner);
        switch (c.Anlage) {
        case Pipe: ASSERT_EQ(mkfifo(Datei.c_str(), 0600), 0); break;
        case Verzeichnis: fs::create_directory(Datei); break;
        case VerweisAufDatei: DateiSchreiben(Ziel, "[1.0]\nJahr=2031\n"); break;
        case VerweisAufPipe: ASSERT_EQ(mkfifo(Ziel.c_str(), 0600), 0); break;
        case VerweisInsLeere: break;
        case VerweisAufVerzeichnis: fs::create_directory(Ziel); break;
        }
        if (c.Anlage >= VerweisAufDatei) fs::create_symlink(Ziel, Datei);
        const fs::file_type DateiArt = fs::symlink_status(Datei).type(), ZielArt = fs::symlink_status(Ziel).type();

        EinstellTyp E = Vorgabe();
        EinstellLaden(E);
        EXPECT_EQ(E.Jahr, c.Brauchbar ? 2031 : Vorgabe().Jahr) << c.Fall;
        EXPECT_EQ(StoreReadError().empty(), c.Brauchbar) << c.Fall << ": " << StoreReadError();
        if (!c.Brauchbar) {
            EXPECT_NE(StoreReadError().find(Datei), std::string::npos) << StoreReadError();
        }

        E.Jahr = 2040;
        SpeichernWieAmEnde(E, 1200);
        EXPECT_EQ(StoreWriteFailed(), !c.Brauchbar) << c.Fall;
        if (!c.Brauchbar) {
            EXPECT_EQ(StoreWriteError(), StoreReadError() + ".") << c.Fall;
        }
        EXPECT_EQ(fs::symlink_status(Datei).type(), DateiArt) << c.Fall;
        EXPECT_EQ(fs::symlink_status(Ziel).type(), ZielArt) << c.Fall;
        EXPECT_EQ(Eintraege(Ordner), QStringList{"Jahrbogen.conf"}) << c.Fall;
        if (c.Brauchbar) {
            EXPECT_EQ(QSettings(QString::fromStdString(Ziel), QSettings::IniFormat).value("1.0/Jahr").toString(),
                      "2040");
        } else if (c.Anlage >= VerweisAufDatei) {
            EXPECT_EQ(Eintraege(Temp.path()).filter("ziel"), QStringList(ZielArt == fs::file_type::not_found
                                                                              ? QStringList{}
                                                                              : QStringList{"ziel"}))
                << c.Fall;
        }
    }
}

TEST_F(DateiSpeicher, ReadOnlyReportsTheUnreadableFileAndDoesNotHang) {
    const QString Ordner = Temp.path() + "/config/Ostrelin";
    QDir().mkpath(Ordner);
    ASSERT_EQ(mkfifo((Ordner + "/Jahrbogen.conf").toStdString().c_str(), 0600), 0);
    StoreSetReadOnly();
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), StoreNotFound);
    EXPECT_NE(StoreReadError().find("keine gewöhnliche Datei"), std::string::npos) << StoreReadError();
}

TEST_F(DateiSpeicher, WithoutReadPermissionTheFileIsReportedAndNotOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string Datei = KonfigDatei().toStdString();
    DateiSchreiben(Datei, "[1.0]\nJahr=2031\n");
    ASSERT_EQ(chmod(Datei.c_str(), 0200), 0);
    EinstellTyp E = Vorgabe();
    EinstellLaden(E);
    EXPECT_EQ(E.Jahr, Vorgabe().Jahr);
    EXPECT_EQ(StoreReadError(), Datei + " kann nicht gelesen werden");
    E.Jahr = 2040;
    SpeichernWieAmEnde(E, 1200);
    EXPECT_TRUE(StoreWriteFailed());
    ASSERT_EQ(chmod(Datei.c_str(), 0600), 0);
    EXPECT_EQ(DateiLesen(Datei), "[1.0]\nJahr=2031\n");
}

TEST_F(DateiSpeicher, ASaveClearsTheHelperFilesOfEndedProcesses) {
    const std::string Ordner = Pfad("config/Ostrelin");
    DateiSchreiben(KonfigDatei().toStdString(), "[1.0]\nJahr=2031\n");
    DateiSchreiben(Pfad("ziel"), "bleibt");
    const std::string Tot = std::to_string(KeinProzess()), Ich = std::to_string(getpid());
    // An id beyond any process's: the system cannot tell, the file's age decides.
    const std::string Unbekannt = "99999999999";
    enum Art { Datei, AlteDatei, Verzeichnis, Verweis };
    struct Case { std::string Name; Art Anlage; bool Bleibt; };
    const Case cases[] = {
        {"Jahrbogen.conf." + Tot + "-1.neu", Datei, false},
        {"Jahrbogen.conf." + Tot + "-12.pruef", Datei, false},
        {"Jahrbogen.conf." + Tot + "-3.neu.lock", Datei, false},
        {"Jahrbogen.conf." + Tot + "-3.neu.aB3xYz", Datei, false},
        // Numbers this save does not take for its own files.
        {"Jahrbogen.conf." + Ich + "-900001.neu", AlteDatei, true},
        {"Jahrbogen.conf." + Ich + "-900002.pruef", Datei, true},
        {"Jahrbogen.conf." + Unbekannt + "-1.neu", Datei, true},
        {"Jahrbogen.conf." + Unbekannt + "-2.neu", AlteDatei, false},
        {"Jahrbogen.conf." + Tot + "-4.neu", Verzeichnis, true},
        {"Jahrbogen.conf." + Tot + "-5.pruef", Verweis, true},
        {"Jahrbogen.conf." + Tot + ".neu", Datei, true},
        {"Jahrbogen.conf." + Tot + "-1.neu~", Datei, true},
        {"Jahrbogen.conf." + Tot + "-1.neu.alt", Datei, true},
        {"Jahrbogen.conf." + Tot + "-1.neu.aB3xYz.lock", Datei, true},
        {"Jahrbogen.conf.x" + Tot + "-1.neu", Datei, true},
        {"Andere.conf." + Tot + "-1.neu", Datei, true},
        {"Jahrbogen.conf.neu", Datei, true},
    };
    for (const auto& c : cases) {
        const std::string Name = Ordner + "/" + c.Name;
        switch (c.Anlage) {
        case Datei: DateiSchreiben(Name, "x"); break;
        case AlteDatei:
            DateiSchreiben(Name, "x");
            fs::last_write_time(Name, fs::file_time_type::clock::now() - std::chrono::hours(2));
            break;
        case Verzeichnis: fs::create_directory(Name); break;
        case Verweis: fs::create_symlink(Pfad("ziel"), Name); break;
        }
    }

    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2040);
    EXPECT_FALSE(StoreWriteFailed());
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 2040);
    for (const auto& c : cases) {
        EXPECT_EQ(fs::exists(fs::symlink_status(Ordner + "/" + c.Name)), c.Bleibt) << c.Name;
    }
    EXPECT_EQ(DateiLesen(Pfad("ziel")), "bleibt");
}

// A process of the same id before this one left its files: the save takes
// their names over.
TEST_F(DateiSpeicher, HelperFilesWithTheOwnProcessIdDoNotHinderTheSave) {
    const std::string Stamm = Pfad("config/Ostrelin/Jahrbogen.conf.") + std::to_string(getpid());
    DateiSchreiben(KonfigDatei().toStdString(), "[1.0]\nJahr=2031\n");
    for (int Nummer = 1; Nummer <= 64; ++Nummer) {
        DateiSchreiben(Stamm + "-" + std::to_string(Nummer) + ".neu", "x");
        DateiSchreiben(Stamm + "-" + std::to_string(Nummer) + ".pruef", "x");
    }
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2040);
    EXPECT_FALSE(StoreWriteFailed());
    EXPECT_EQ(StoreReadInt("Jahr", HKEY_CURRENT_USER), 2040);
}

// Qt rewrites the program's section only; other programs' lines stay byte for
// byte, however Qt would spell them. A file Qt might read otherwise than line by
// line is Qt's to rewrite as a whole, and reads back as Qt reads it. The file
// keeps its permissions.
TEST_F(DateiSpeicher, ASaveRewritesTheProgramsSectionAndLeavesEveryOtherLineAsItWas) {
    struct Case {
        const char* Fall;
        QByteArray Vorher;
        QByteArray Nachher;  // empty: Qt's whole file, checked through Qt
    };
    const Case cases[] = {
        {"other sections after it", "[1.0]\nJahr=2031\nZoom=950\n\n[Fremd]\nOrt = N\xfcrnberg\n;Notiz\nPfad=\"C:\\\\a; b\"\n",
         "[1.0]\nJahr=2040\nZoom=950\n\n[Fremd]\nOrt = N\xfcrnberg\n;Notiz\nPfad=\"C:\\\\a; b\"\n"},
        {"sections around it", "Name=x\n\n[A]\nx=1\n\n[1.0]\nJahr=2031\n\n\n[B]\ny=2\n",
         "Name=x\n\n[A]\nx=1\n\n[1.0]\nJahr=2040\n\n[B]\ny=2\n"},
        {"none yet", "[Fremd]\nOrt=x\n", "[Fremd]\nOrt=x\n\n[1.0]\nJahr=2040\n"},
        {"an empty file", "", "[1.0]\nJahr=2040\n"},
        // Each of the following with another program's section as such files
        // hold it: a comment, a key twice, a value in Latin-1.
        {"no line end at the end", "[1.0]\nJahr=2031\n\n[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg",
         "[1.0]\nJahr=2040\n\n[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg"},
        {"no line end after the group's last key", "[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2031",
         "[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2040\n"},
        {"no line end, no group yet", "[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg",
         "[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2040\n"},
        {"a byte order mark", "\xef\xbb\xbf[1.0]\nJahr=2031\n\n[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n",
         "\xef\xbb\xbf[1.0]\nJahr=2040\n\n[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n"},
        {"a byte order mark before another section",
         "\xef\xbb\xbf[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2031\n",
         "\xef\xbb\xbf[Fremd]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2040\n"},
        {"a section named in UTF-8", "[Gr\xc3\xb6\xc3\x9f" "e]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2031\n",
         "[Gr\xc3\xb6\xc3\x9f" "e]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2040\n"},
        {"a section named in Latin-1", "[Gr\xf6\xdf" "e]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2031\n",
         "[Gr\xf6\xdf" "e]\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n\n[1.0]\nJahr=2040\n"},
        {"text after the headers", "[1.0] ; eigene Notiz\nJahr=2031\n\n[Fremd] x\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n",
         "[1.0] ; eigene Notiz\nJahr=2040\n\n[Fremd] x\n;Notiz\nx=1\nx=2\nOrt=N\xfcrnberg\n"},
        {"a sub-section of the group", "[1.0]\nJahr=2031\n\n[1.0\\Unter]\n;Notiz\nx=1\nx=2\nJahr=N\xfcrnberg\n",
         "[1.0]\nJahr=2040\n\n[1.0\\Unter]\n;Notiz\nx=1\nx=2\nJahr=N\xfcrnberg\n"},
        {"carriage returns", "[Fremd]\r\n;Notiz\r\nx=1\r\nx=2\r\nOrt=N\xfcrnberg\r\n\r\n[1.0]\r\nJahr=2031\r\nZoom=5\r\n",
         "[Fremd]\r\n;Notiz\r\nx=1\r\nx=2\r\nOrt=N\xfcrnberg\r\n\r\n[1.0]\r\nJahr=2040\nZoom=5\n"},
        {"old Mac line ends", "[Fremd]\r;Notiz\rx=1\rx=2\rOrt=N\xfcrnberg\r\r[1.0]\rJahr=2031\r",
         "[Fremd]\r;Notiz\rx=1\rx=2\rOrt=N\xfcrnberg\r\r[1.0]\rJahr=2040\n"},
        // Qt's to rewrite whole: it might find the group's keys elsewhere, or read the lines otherwise.
        {"the group named twice", "[1.0]\nJahr=2031\n[Fremd]\nOrt=x\n[1.0]\nZoom=5\n", ""},
        {"the group's key outside it", "[General]\n1.0\\Zoom=5\n[1.0]\nJahr=2031\n", ""},
        {"a quote over the line end", "[Fremd]\nText=\"a\n[1.0]\nJahr=1999\"\n[1.0]\nJahr=2031\n", ""},
        {"an escape in a header", "[1%2E0]\nZoom=5\n[Fremd]\nx=1\n", ""},
        {"a comment inside a header", "[Fre;md]\nx=1\n[1.0]\nJahr=2031\nZoom=5\n", ""},
    };
    const QFile::Permissions Rechte = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    int Stunde = 0;
    for (const auto& c : cases) {
        DateiSchreiben(KonfigDatei().toStdString(), c.Vorher);
        ASSERT_TRUE(QFile::setPermissions(KonfigDatei(), Rechte));
        // Qt would take a file of the last one's size and time for the one it read.
        QFile Zeit(KonfigDatei());
        ASSERT_TRUE(Zeit.open(QIODevice::ReadWrite));
        ASSERT_TRUE(Zeit.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * ++Stunde), QFileDevice::FileModificationTime));
        Zeit.close();
        StoreClearWriteFailed();
        StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2040);
        EXPECT_FALSE(StoreWriteFailed()) << c.Fall;
        if (!c.Nachher.isEmpty()) {
            EXPECT_EQ(DateiLesen(KonfigDatei().toStdString()).toPercentEncoding().toStdString(), c.Nachher.toPercentEncoding().toStdString()) << c.Fall;
        }
        QSettings Gelesen(KonfigDatei(), QSettings::IniFormat);
        EXPECT_EQ(Gelesen.value("1.0/Jahr").toString(), "2040") << c.Fall;
        if (c.Vorher.contains("Zoom=5")) {
            EXPECT_EQ(Gelesen.value("1.0/Zoom").toString(), "5") << c.Fall;
        }
        EXPECT_EQ(Eintraege(QFileInfo(KonfigDatei()).absolutePath()), QStringList{"Jahrbogen.conf"}) << c.Fall;
        EXPECT_EQ(QFileInfo(KonfigDatei()).permissions() & ~(QFile::ReadUser | QFile::WriteUser), Rechte) << c.Fall;
    }
}

TEST_F(DateiSpeicher, ASaveWithoutTheLockWritesNothingAndSaysWhy) {
    const QByteArray Inhalt = "[1.0]\nJahr=2031\n";
    DateiSchreiben(KonfigDatei().toStdString(), Inhalt);
    const QString Sperrdatei = KonfigDatei() + ".lock";
    StoreSetLockWait(200);
    {
        // Another instance in the middle of its save.
        QLockFile Andere(Sperrdatei);
        ASSERT_TRUE(Andere.tryLock(0));
        StoreClearWriteFailed();
        StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2040);
        EXPECT_TRUE(StoreWriteFailed());
        EXPECT_EQ(DateiLesen(KonfigDatei().toStdString()), Inhalt);
        const std::string Grund = StoreWriteError();
        EXPECT_NE(Grund.find("Die Datei \"" + KonfigDatei().toStdString() + "\" konnte nicht geschrieben werden"),
                  std::string::npos) << Grund;
        EXPECT_NE(Grund.find(Sperrdatei.toStdString()), std::string::npos) << Grund;
        EXPECT_NE(Grund.find("Prozess " + std::to_string(getpid())), std::string::npos) << Grund;
    }
    // Once it is given up, the same save goes through; so it does past the
    // lock of an instance that was killed during its save.
    StoreClearWriteFailed();
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2040);
    EXPECT_FALSE(StoreWriteFailed()) << StoreWriteError();
    DateiSchreiben(Sperrdatei.toStdString(), QByteArray::number(qint64(KeinProzess())) + "\njahrbogen\n" +
                                                 QSysInfo::machineHostName().toUtf8() + "\n");
    StoreWriteInt("Jahr", HKEY_CURRENT_USER, 2041);
    EXPECT_FALSE(StoreWriteFailed()) << StoreWriteError();
    EXPECT_EQ(QSettings(KonfigDatei(), QSettings::IniFormat).value("1.0/Jahr").toString(), "2041");
    EXPECT_EQ(Eintraege(QFileInfo(KonfigDatei()).absolutePath()), QStringList{"Jahrbogen.conf"});
}

TEST_F(DateiSpeicher, WhatTheFileHoldsAtTheMomentOfWritingDecides) {
    // This instance reads Zoom, another one writes between this one's batch and its end.
    struct Case {
        const char* Fall;
        const char* Gelesen;  // Zoom in the file when this one read it
        bool Unveraendert;    // this one writes 1140 as a value it has not changed
        QByteArray Dazwischen;
        const char* Zoom;  // afterwards; nullptr: the file as the other one left it
    };
    const Case cases[] = {
        {"a change the other one made too", "950", false, "[1.0]\nZoom=1140\nJahr=2040\n", nullptr},
        {"a change of this one over the other's", "950", false, "[1.0]\nZoom=1368\n", "1140"},
        {"an unchanged value the other one changed", "1140", true, "[1.0]\nZoom=1368\n", nullptr},
        {"an unchanged value the file lacks now", "1140", true, "[1.0]\nJahr=2040\n", "1140"},
        {"an unchanged value in place of one this one could not use", "abc", true, "[1.0]\nZoom=abc\n", "1140"},
    };
    int Stunde = 0;
    const auto Setzen = [&](const QByteArray& Inhalt) {
        DateiSchreiben(KonfigDatei().toStdString(), Inhalt);
        QFile Zeit(KonfigDatei());
        ASSERT_TRUE(Zeit.open(QIODevice::ReadWrite));
        ASSERT_TRUE(Zeit.setFileTime(QDateTime::currentDateTime().addSecs(-3600 * ++Stunde), QFileDevice::FileModificationTime));
    };
    for (const Case& c : cases) {
        Setzen(QByteArray("[1.0]\nZoom=") + c.Gelesen + "\n");
        StoreReadInt("Zoom", HKEY_CURRENT_USER);
        StoreBeginBatch();
        if (c.Unveraendert) StoreWriteIntUnchanged("Zoom", HKEY_CURRENT_USER, 1140);
        else StoreWriteInt("Zoom", HKEY_CURRENT_USER, 1140);
        Setzen(c.Dazwischen);
        StoreClearWriteFailed();
        StoreEndBatch();
        EXPECT_FALSE(StoreWriteFailed()) << c.Fall;
        if (c.Zoom) {
            EXPECT_EQ(QSettings(KonfigDatei(), QSettings::IniFormat).value("1.0/Zoom").toString(), c.Zoom) << c.Fall;
        } else {
            EXPECT_EQ(DateiLesen(KonfigDatei().toStdString()), c.Dazwischen) << c.Fall;
        }
    }
}
