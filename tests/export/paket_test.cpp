// SPDX-License-Identifier: GPL-3.0-or-later
// Installation and the Debian package, from this build: what lands where, what
// the package declares, and that the installed programs start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include "Prozess.h"
#include "shell/CalMain.h"
#include "yearsheet/Jahresblatt.h"

namespace {

class Paket : public ProzessTest {
protected:

    // The window program, started offscreen, keeps running until it is told to
    // end, and then ends cleanly, leaving its settings behind.
    void FensterprogrammStartet(const QString& Programm) {
        QDir().mkpath(Home());
        QProcess p;
        QProcessEnvironment u = Umgebung();
        u.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(u);
        p.setWorkingDirectory(Home());
        p.start(Programm, {});
        ASSERT_TRUE(p.waitForStarted(10000));
        EXPECT_FALSE(p.waitForFinished(2000)) << "ended by itself: " << p.readAllStandardError().toStdString();
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_TRUE(QSettings(KonfigDatei(), QSettings::IniFormat).contains("1.0/Jahr"));
    }

};

}  // namespace

TEST_F(Paket, InstallationPutsProgramsDesktopEntryAndIconInPlace) {
    const QString Ziel = Pfad("usr");
    const Lauf e = Starten(CMAKE_PROGRAMM, {"--install", JAHRBOGEN_BINARY_DIR, "--prefix", Ziel}, 240);
    ASSERT_EQ(e.Code, 0) << e.Fehler.toStdString();
    for (const char* Datei : {"bin/jahrbogen", "bin/jahrbogen-export"}) {
        EXPECT_TRUE(QFileInfo(Ziel + "/" + Datei).isExecutable()) << Datei;
    }

    QFile Desktop(Ziel + "/share/applications/jahrbogen.desktop");
    ASSERT_TRUE(Desktop.open(QIODevice::ReadOnly));
    const QStringList Zeilen = QString::fromUtf8(Desktop.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(Zeilen.isEmpty());
    EXPECT_EQ(Zeilen[0], "[Desktop Entry]");
    QMap<QString, QString> Eintrag;
    for (const QString& z : Zeilen.mid(1)) Eintrag[z.section('=', 0, 0)] = z.section('=', 1);
    EXPECT_EQ(Eintrag["Type"], "Application");
    EXPECT_EQ(Eintrag["Name"], "Jahrbogen");
    EXPECT_EQ(Eintrag["Exec"], "jahrbogen");
    EXPECT_EQ(Eintrag["Icon"], "jahrbogen");
    EXPECT_EQ(Eintrag["Terminal"], "false");
    EXPECT_TRUE(Eintrag["Comment"].startsWith("Jahreskalender mit Sonnenauf-")) << Eintrag["Comment"].toStdString();
    EXPECT_EQ(Eintrag["Categories"], "Office;Calendar;");
    const Lauf Gueltig = Starten("desktop-file-validate", {Desktop.fileName()});
    EXPECT_EQ(Gueltig.Code, 0);
    EXPECT_EQ(Gueltig.Aus + Gueltig.Fehler, "");

    // Every size is the sheet's full moon, sampled at that size, its background transparent.
    const MondSymbole Symbole;
    for (int Groesse : {16, 32, 48, 64, 128, 256}) {
        const QString Datei = Ziel + QString("/share/icons/hicolor/%1x%1/apps/jahrbogen.png").arg(Groesse);
        const QImage Icon = QImage(Datei).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(Icon.size(), QSize(Groesse, Groesse)) << Datei.toStdString();
        const Bild Mond = MondBild(Symbole.Vollmond, Groesse);
        int Falsch = 0;
        for (int y = 0; y < Groesse; ++y) {
            for (int x = 0; x < Groesse; ++x) Falsch += Icon.pixel(x, y) != Mond.Pixel[static_cast<std::size_t>(y * Groesse + x)];
        }
        EXPECT_EQ(Falsch, 0) << Groesse;
        EXPECT_EQ(qAlpha(Icon.pixel(0, 0)), 0) << "the corner lies outside the moon";
        EXPECT_EQ(qAlpha(Icon.pixel(Groesse / 2, Groesse / 2)), 255);
    }

    // The user's guide where the installed program looks for it: the German guide
    // with every one of its pictures inside.
    const QString Handbuch = Ziel + "/share/doc/jahrbogen/Benutzerhandbuch.html";
    EXPECT_EQ(HandbuchOrteBeim((Ziel + "/bin").toStdString())[1], Handbuch.toStdString());
    QFile Guide(Handbuch);
    ASSERT_TRUE(Guide.open(QIODevice::ReadOnly));
    const QString Html = QString::fromUtf8(Guide.readAll());
    for (const char* Teil : {"<html lang=\"de\">", "<h1>Jahrbogen – Benutzerhandbuch</h1>", "<h2>Das Fenster</h2>",
                             "<h2>Wo die Einstellungen liegen</h2>"})
        EXPECT_TRUE(Html.contains(QString::fromUtf8(Teil))) << Teil;
    QFile Quelle(QStringLiteral(JAHRBOGEN_SOURCE_DIR "/docs/Benutzerhandbuch.md"));
    ASSERT_TRUE(Quelle.open(QIODevice::ReadOnly));
    EXPECT_EQ(Html.count("<img src=\"data:image/png;base64,"), QString::fromUtf8(Quelle.readAll()).count("!["));

    const Lauf Version = Starten(Ziel + "/bin/jahrbogen-export", {"--version"});
    EXPECT_EQ(Version.Code, 0);
    EXPECT_TRUE(Version.Aus.startsWith("jahrbogen-export 1.")) << Version.Aus.toStdString();
    FensterprogrammStartet(Ziel + "/bin/jahrbogen");
}

TEST_F(Paket, TheInstalledExportLoadsNoWidgetLibrary) {
    const QString Ziel = Pfad("usr");
    const Lauf e = Starten(CMAKE_PROGRAMM, {"--install", JAHRBOGEN_BINARY_DIR, "--prefix", Ziel}, 240);
    ASSERT_EQ(e.Code, 0) << e.Fehler.toStdString();
    const Lauf Export = Starten("ldd", {Ziel + "/bin/jahrbogen-export"});
    ASSERT_EQ(Export.Code, 0) << Export.Fehler.toStdString();
    EXPECT_TRUE(Export.Aus.contains("libQt6Gui")) << Export.Aus.toStdString();
    EXPECT_FALSE(Export.Aus.contains("libQt6Widgets")) << Export.Aus.toStdString();
    EXPECT_FALSE(Export.Aus.contains("libQt6PrintSupport")) << Export.Aus.toStdString();
    // The window program, for comparison, does load it: the check reads what it should.
    EXPECT_TRUE(Starten("ldd", {Ziel + "/bin/jahrbogen"}).Aus.contains("libQt6Widgets"));
}

TEST_F(Paket, DebianPackageNamesItsDependenciesAndItsProgramsRun) {
    const Lauf Bau =
        Starten(CPACK_PROGRAMM, {"--config", QString(JAHRBOGEN_BINARY_DIR) + "/CPackConfig.cmake", "-B", Pfad("paket")}, 240);
    ASSERT_EQ(Bau.Code, 0) << Bau.Aus.toStdString() << Bau.Fehler.toStdString();
    const QStringList Pakete = QDir(Pfad("paket")).entryList({"jahrbogen_*_*.deb"}, QDir::Files);
    ASSERT_EQ(Pakete.size(), 1);
    const QString Deb = Pfad("paket/" + Pakete[0]);

    EXPECT_EQ(Starten("dpkg-deb", {"-f", Deb, "Package"}).Aus.trimmed(), "jahrbogen");
    const QString Abhaengig = Starten("dpkg-deb", {"-f", Deb, "Depends"}).Aus;
    for (const char* Paket : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "libqt6network6",
                              "libqt6keychain1", "libsecret-1-0", "qt6-qpa-plugins", "fonts-liberation2",
                              "qt6-translations-l10n", "libc6"}) {
        EXPECT_TRUE(Abhaengig.contains(Paket)) << Paket << " missing in: " << Abhaengig.toStdString();
    }
    const QString Inhalt = Starten("dpkg-deb", {"-c", Deb}).Aus;
    for (const char* Datei : {"./usr/bin/jahrbogen", "./usr/bin/jahrbogen-export", "./usr/share/applications/jahrbogen.desktop",
                              "./usr/share/icons/hicolor/256x256/apps/jahrbogen.png",
                              "./usr/share/doc/jahrbogen/Benutzerhandbuch.html",
                              "./usr/share/doc/jahrbogen/copyright"}) {
        EXPECT_TRUE(Inhalt.contains(Datei)) << Datei;
    }

    // The packed programs themselves run.
    ASSERT_EQ(Starten("dpkg-deb", {"-x", Deb, Pfad("wurzel")}).Code, 0);
    // The licence as Debian's copyright format names it, the text the system's copy.
    QFile Copyright(Pfad("wurzel/usr/share/doc/jahrbogen/copyright"));
    ASSERT_TRUE(Copyright.open(QIODevice::ReadOnly));
    const QString Lizenz = QString::fromUtf8(Copyright.readAll());
    EXPECT_TRUE(Lizenz.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    EXPECT_TRUE(Lizenz.contains("License: GPL-3.0-or-later"));
    EXPECT_TRUE(Lizenz.contains("/usr/share/common-licenses/GPL-3"));
    const QString Export = Pfad("wurzel/usr/bin/jahrbogen-export");
    QDir().mkpath(Home());
    const Lauf Blatt = Starten(Export, {"jahresblatt", "--jahr", "2024", "-o", Home() + "/Jahrbogen-2024.pdf"});
    EXPECT_EQ(Blatt.Code, 0) << Blatt.Fehler.toStdString();
    EXPECT_GT(QFileInfo(Home() + "/Jahrbogen-2024.pdf").size(), 10000);
    FensterprogrammStartet(Pfad("wurzel/usr/bin/jahrbogen"));
}

// The guide's converter on a guide of its own: what each kind of line becomes.
TEST_F(Paket, TheGuideIsOneHtmlFileWithItsPicturesInside) {
    ASSERT_TRUE(QDir().mkpath(Pfad("quelle/docs")));
    QImage Punkt(2, 2, QImage::Format_RGB32);
    Punkt.fill(Qt::red);
    ASSERT_TRUE(Punkt.save(Pfad("quelle/docs/bild.png"), "PNG"));
    QFile Bild(Pfad("quelle/docs/bild.png"));
    ASSERT_TRUE(Bild.open(QIODevice::ReadOnly));
    const QString Base64 = QString::fromLatin1(Bild.readAll().toBase64());
    const auto Schreiben = [&](const QByteArray& Text) {
        QFile f(Pfad("quelle/Handbuch.md"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Text);
    };
    Schreiben("# Titel\r\nEin Absatz mit `code <x>` und <b> & \"Zeichen\",\nzwei Zeilen, [ein Verweis](https://example.org/).\n\n"
              "![Ein Bild](docs/bild.png)\n\n"
              "- Punkt eins\n  weiter\n  - innen\n- Punkt zwei:\n\n      eingerueckter Code\n\n        tiefer\n\n"
              "| A | B |\n|---|---|\n| 1 | `2` |\n\n    Code oben\n");
    const Lauf g = Starten(GEN_HANDBUCH, {Pfad("quelle/Handbuch.md"), Pfad("aus.html")});
    ASSERT_EQ(g.Code, 0) << g.Fehler.toStdString();
    QFile Aus(Pfad("aus.html"));
    ASSERT_TRUE(Aus.open(QIODevice::ReadOnly));
    const QString Html = QString::fromUtf8(Aus.readAll());
    const QString Soll[] = {
        "<meta charset=\"utf-8\">",
        "<h1>Titel</h1>\n<p>Ein Absatz mit <code>code &lt;x&gt;</code> und &lt;b&gt; &amp; &quot;Zeichen&quot;,\nzwei Zeilen, "
        "<a href=\"https://example.org/\">ein Verweis</a>.</p>\n",
        "<p><img src=\"data:image/png;base64," + Base64 + "\" alt=\"Ein Bild\"></p>\n",
        "<ul>\n<li><p>Punkt eins\nweiter</p>\n<ul>\n<li><p>innen</p>\n</li>\n</ul>\n</li>\n"
        "<li><p>Punkt zwei:</p>\n<pre><code>eingerueckter Code\n\n  tiefer\n</code></pre>\n</li>\n</ul>\n",
        "<table>\n<tr><th>A</th><th>B</th></tr>\n<tr><td>1</td><td><code>2</code></td></tr>\n</table>\n",
        "<pre><code>Code oben\n</code></pre>\n</body>",
    };
    for (const QString& s : Soll) EXPECT_TRUE(Html.contains(s)) << s.toStdString() << "\nin\n" << Html.toStdString();

    // A picture that is not there fails the build's step, naming it; no file is left.
    Schreiben("# Titel\n\n![Fehlt](docs/fehlt.png)\n");
    const Lauf f = Starten(GEN_HANDBUCH, {Pfad("quelle/Handbuch.md"), Pfad("fehlt.html")});
    EXPECT_EQ(f.Code, 1);
    EXPECT_TRUE(f.Fehler.contains("docs/fehlt.png")) << f.Fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pfad("fehlt.html")));
}
