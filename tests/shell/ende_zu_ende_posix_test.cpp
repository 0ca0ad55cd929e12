// SPDX-License-Identifier: GPL-3.0-or-later
// The program with own dates stored that no reading can finish soon or at all:
// a named pipe as the list and a calendar of rules by the second and a long title. The window
// shows, and SIGTERM ends it cleanly while the files are being read.
#include "EndeZuEnde.h"

#include "support/TestCa.h"
#include "support/Testserver.h"

#include <QSettings>
#include <QStringList>

#include <sys/stat.h>

#include <string>

TEST(EndeZuEnde, APipeAndEndlessRulesStoredNeitherHoldTheWindowNorItsEnd) {
    const QString Aus = JAHRBOGEN_BINARY_DIR "/tests/shell/ende_zu_ende_termine";
    QDir(Aus).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Aus + "/home/.config/Ostrelin"));
    ASSERT_EQ(mkfifo(QFile::encodeName(Aus + "/rohr.txt").constData(), 0600), 0);
    std::string Kalender = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//DE\r\n";
    // Rules by the second, also with a filter that leaves out most of the year,
    // an interval beyond 16 bits, and a title of 2 MB.
    const char* Regeln[] = {"FREQ=SECONDLY", "FREQ=SECONDLY;BYMONTH=12", "FREQ=SECONDLY;BYYEARDAY=366",
                            "FREQ=HOURLY;INTERVAL=70000"};
    for (int i = 0; i < 100; ++i)
        Kalender += "BEGIN:VEVENT\r\nUID:s" + std::to_string(i) + "\r\nDTSTART:20000101T000000\r\nRRULE:" + Regeln[i % 4] +
                    "\r\nSUMMARY:Sekunde\r\nEND:VEVENT\r\n";
    Kalender += "BEGIN:VEVENT\r\nUID:t\r\nDTSTART;VALUE=DATE:20270301\r\nSUMMARY:" + std::string(2 << 20, 'x') +
                "\r\nEND:VEVENT\r\n";
    Kalender += "END:VCALENDAR\r\n";
    QFile Datei(Aus + "/endlos.ics");
    ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(Datei.write(Kalender.data(), static_cast<qint64>(Kalender.size())), static_cast<qint64>(Kalender.size()));
    Datei.close();
    {
        QSettings Vorher(Aus + "/home/.config/Ostrelin/Jahrbogen.conf", QSettings::IniFormat);
        Vorher.setValue("1.0/TermineAnzeigen", 1);
        Vorher.setValue("1.0/TermineListe", Aus + "/rohr.txt");
        Vorher.setValue("1.0/TermineKalender", Aus + "/endlos.ics");
    }
    EndeZuEndeLaufen(Aus, "198");
}

// A calendar address whose server streams its answer a byte a second: the
// window shows, SIGTERM ends it cleanly during the download, and no half copy
// is left in the cache folder.
TEST(EndeZuEnde, ADownloadUnderWayHoldsNeitherTheWindowNorItsEnd) {
    const QString Aus = JAHRBOGEN_BINARY_DIR "/tests/shell/ende_zu_ende_adresse";
    QDir(Aus).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Aus + "/home/.config/Ostrelin"));
    const TestCaTyp Ca = TestCaMachen(Aus + "/ca");
    ASSERT_TRUE(Ca.Fehler.isEmpty()) << Ca.Fehler.toStdString();
    Testserver Server(Ca.Zertifikat, Ca.Schluessel);
    Server.Setzen(Testserver::Antwort::Langsam);
    {
        QSettings Vorher(Aus + "/home/.config/Ostrelin/Jahrbogen.conf", QSettings::IniFormat);
        Vorher.setValue("1.0/TermineAnzeigen", 1);
        Vorher.setValue("1.0/TermineKalender", Server.Adresse());
    }
    qputenv("SSL_CERT_FILE", QFile::encodeName(Ca.Ca));
    EndeZuEndeLaufen(Aus, "199");
    qunsetenv("SSL_CERT_FILE");
    EXPECT_GT(Server.Anfragen(), 0);
    const QString Ordner = Aus + "/home/.cache/Jahrbogen/Abonnements";
    EXPECT_TRUE(QDir(Ordner).exists());
    EXPECT_EQ(QDir(Ordner).entryList(QDir::Files | QDir::Hidden), QStringList());
}
