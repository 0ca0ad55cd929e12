// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a settings file that is a named pipe, and on a full disk.
#include "Fenster.h"

#include "support/KleineScheibe.h"

#include <QFileInfo>

#include <sys/stat.h>

#include <string>

using HauptfensterSpeicher = FensterTest;

TEST_F(HauptfensterSpeicher, ANamedPipeAsSettingsFileIsReportedOnceAtStartAndNeverOverwritten) {
    // Nothing changed: the message at the start is the only one. A change that
    // cannot be kept is said again at the end.
    struct Case {
        const char* Was;
        bool Aendern;
        std::size_t Meldungen;
    };
    const Case cases[] = {{"nothing changed", false, 1}, {"the year changed", true, 2}};
    QDir().mkpath(Temp.path() + "/config/Ostrelin");
    ASSERT_EQ(mkfifo(KonfigDatei().toStdString().c_str(), 0600), 0);
    for (const Case& c : cases) {
        Meldungen m;
        {
            auto f = StartenUndZeigen();
            ASSERT_TRUE(Warten([&] { return !m.Texte.empty(); })) << c.Was;
            EXPECT_EQ(AktuelleEinstellung.Region, 2) << "the defaults";
            if (c.Aendern) AktuelleEinstellung.Jahr = 2040;
        }
        ASSERT_EQ(m.Texte.size(), c.Meldungen) << c.Was;
        EXPECT_EQ(m.Texte[0], "Die Einstellungen konnten nicht gelesen werden: " + KonfigDatei().toStdString() +
                                  " ist keine gewöhnliche Datei. Es gelten die Vorgaben, und die Datei wird nicht "
                                  "überschrieben.");
        if (c.Meldungen == 2) {
            EXPECT_NE(m.Texte[1].find("Die Einstellungen konnten nicht gespeichert werden."), std::string::npos);
        }
        struct stat Info {};
        ASSERT_EQ(stat(KonfigDatei().toStdString().c_str(), &Info), 0);
        EXPECT_TRUE(S_ISFIFO(Info.st_mode)) << c.Was;
    }
}

TEST_F(HauptfensterSpeicher, OnAFullDiskTheFileStaysAndTheEndReportsIt) {
    KleineScheibe Scheibe(Temp.path(), 256 * 1024);
    if (!Scheibe.Bereit()) GTEST_SKIP() << Scheibe.Grund;
    KonfigurationNach(Scheibe.Pfad("config"));
    const std::string Datei = Scheibe.Pfad("config/Ostrelin/Jahrbogen.conf").toStdString();
    QByteArray Inhalt = "[1.0]\nJahr=2031\n";
    for (int i = 0; i < 320; ++i) Inhalt += "Fremd_" + QByteArray::number(i) + "=Wert " + QByteArray::number(i) + "\n";
    DateiSchreiben(Datei, Inhalt);
    Meldungen m;
    {
        auto f = StartenUndZeigen();
        EXPECT_EQ(AktuelleEinstellung.Jahr, 2031);
        AktuelleEinstellung.Jahr = 2040;
        Scheibe.Fuellen(4096);
    }
    ASSERT_EQ(m.Texte.size(), 1u);
    EXPECT_NE(m.Texte[0].find("Die Einstellungen konnten nicht gespeichert werden."), std::string::npos);
    EXPECT_EQ(DateiLesen(Datei), Inhalt);
}
