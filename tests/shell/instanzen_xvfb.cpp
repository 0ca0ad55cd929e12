// SPDX-License-Identifier: GPL-3.0-or-later
// Several instances of the program at once, each in a real window on one X
// display (run under xvfb-run) with one settings file: changes made through
// the window, the settings dialog and the flight diary's dialog all survive,
// however the instances end, one after the other or together, and the lines of
// other programs stay as they were.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Testdateien.h"

namespace {

// One instance (tests/shell/instanz_xvfb.cpp) with its commands.
class Instanz {
public:
    explicit Instanz(const QString& Konfiguration) {
        QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
        Umgebung.insert("XDG_CONFIG_HOME", Konfiguration);
        Umgebung.insert("QT_QPA_PLATFORM", "xcb");
        p.setProcessEnvironment(Umgebung);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(JAHRBOGEN_BINARY_DIR "/tests/shell/shell_instanz", QStringList{});
        EXPECT_TRUE(p.waitForStarted(10000));
        EXPECT_EQ(Zeile(), "bereit");
    }

    void Befehl(const std::string& Text) {
        p.write(QByteArray::fromStdString(Text + "\n"));
        EXPECT_EQ(Zeile(), "ok") << Text;
    }

    void Beenden() { ::kill(static_cast<pid_t>(p.processId()), SIGTERM); }

    // What it said after "ok": the messages it showed. Empty when it ended
    // cleanly and said nothing.
    std::string Ende() {
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return "no end within 30 s";
        }
        std::string Gesagt = Ausgabe + p.readAllStandardOutput().toStdString();
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            Gesagt += "exit " + std::to_string(p.exitCode());
        return Gesagt;
    }

private:
    std::string Zeile() {
        QElapsedTimer Uhr;
        Uhr.start();
        while (!p.canReadLine() && Uhr.elapsed() < 30000) p.waitForReadyRead(100);
        return p.readLine().trimmed().toStdString();
    }
    QProcess p;
    std::string Ausgabe;
};

// The settings file before: the program's section among other programs'
// lines of every kind.
const QByteArray Fremdes = "[Fremd]\n; eine Notiz\nDoppelt=1\nDoppelt=2\nName=M\xfcller\n";
const QByteArray Vorher = "[1.0]\nZoom=950\nJahr=2027\nRegion=2\nMarkSamstage=0\n"
                          "Flugbuch_DatumDrucken=1\nFlugbuch_Datum_Jahr=2010\nFlugbuch_LinkerRand=500\n"
                          "\n" + Fremdes;

}  // namespace

TEST(Instanzen, NoInstanceUndoesAnothersChangesHoweverTheyEnd) {
    struct Schritt {
        int Wer;
        const char* Befehl;
    };
    struct Case {
        const char* Was;
        int Anzahl;
        std::vector<Schritt> Schritte;
        std::vector<int> EndeReihenfolge;  // empty: all at once
        std::map<std::string, std::string> Nachher;
    };
    const std::map<std::string, std::string> Alle = {
        {"Zoom", "1140"}, {"Jahr", "2031"}, {"MarkSamstage", "1"}, {"Flugbuch_Datum_Jahr", "2012"}};
    const std::vector<Schritt> Vier = {{0, "zoom"},          {1, "einstellungen"},      {1, "jahr 2031"}, {1, "ok"},
                                       {2, "einstellungen"}, {2, "samstage"},           {2, "ok"},        {3, "flugbuch"},
                                       {3, "flugbuch-jahr 2012"}, {3, "drucken"}};
    const Case cases[] = {
        // The reproducer: the one that changed nothing ends last.
        {"two, one after the other", 2, {{0, "zoom"}}, {0, 1}, {{"Zoom", "1140"}, {"Jahr", "2027"}}},
        {"two together", 2, {{0, "zoom"}, {1, "einstellungen"}, {1, "jahr 2031"}, {1, "ok"}}, {},
         {{"Zoom", "1140"}, {"Jahr", "2031"}}},
        {"four together", 4, Vier, {}, Alle},
        {"four one after the other, the first last", 4, Vier, {3, 2, 1, 0}, Alle},
        // Both dialogs read the store before either saved.
        {"two flight diary dialogs open at once", 2,
         {{0, "flugbuch"}, {1, "flugbuch"}, {0, "flugbuch-jahr 2012"}, {0, "drucken"}, {1, "flugbuch-rand 0,8"},
          {1, "drucken"}},
         {},
         {{"Flugbuch_Datum_Jahr", "2012"}, {"Flugbuch_LinkerRand", "800"}, {"Zoom", "950"}}},
    };
    for (const Case& c : cases) {
        QTemporaryDir Temp;
        const QString Datei = Temp.path() + "/Ostrelin/Jahrbogen.conf";
        ASSERT_TRUE(QDir().mkpath(Temp.path() + "/Ostrelin"));
        ASSERT_TRUE(TestDateiSchreiben(Datei, Vorher));
        std::vector<std::unique_ptr<Instanz>> Instanzen;
        for (int i = 0; i < c.Anzahl; ++i) Instanzen.push_back(std::make_unique<Instanz>(Temp.path()));
        for (const Schritt& s : c.Schritte) Instanzen[s.Wer]->Befehl(s.Befehl);
        if (c.EndeReihenfolge.empty()) {
            for (auto& i : Instanzen) i->Beenden();
            for (auto& i : Instanzen) EXPECT_EQ(i->Ende(), "") << c.Was;
        } else {
            for (const int i : c.EndeReihenfolge) {
                Instanzen[i]->Beenden();
                EXPECT_EQ(Instanzen[i]->Ende(), "") << c.Was;
            }
        }
        QSettings Gelesen(Datei, QSettings::IniFormat);
        for (const auto& [Schluessel, Wert] : c.Nachher)
            EXPECT_EQ(Gelesen.value("1.0/" + QString::fromStdString(Schluessel)).toString().toStdString(), Wert)
                << c.Was << ": " << Schluessel;
        EXPECT_EQ(Gelesen.value("1.0/Region").toString(), "2") << c.Was;
        const QByteArray Inhalt = TestDateiLesen(Datei);
        EXPECT_TRUE(Inhalt.endsWith("\n" + Fremdes)) << c.Was << ":\n" << Inhalt.toStdString();
        EXPECT_EQ(QDir(Temp.path() + "/Ostrelin").entryList(QDir::Files | QDir::Hidden), QStringList{"Jahrbogen.conf"})
            << c.Was;
    }
}
