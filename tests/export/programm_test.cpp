// SPDX-License-Identifier: GPL-3.0-or-later
// jahrbogen-export as a user runs it: a separate process with its own home and
// configuration directory, checked through the files it writes.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Prozess.h"
#include "flightdiary/Druck.h"
#include "owndates/TerminDateien.h"
#include "platform/QtCanvas.h"
#include "settings/Einstell.h"
#include "settings/Quellen.h"
#include "support/PdfSeiten.h"
#include "support/TerminDaten.h"
#include "support/Testdateien.h"
#include "yearsheet/Jahresblatt.h"

namespace {

class Programm : public ProzessTest {};

// What the window draws on its image: the sheet through the Qt canvas.
QImage Fensterbild(const EinstellTyp& e, int32_t Breite, int32_t Hoehe) {
    AktuelleEinstellung = e;
    QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
    Bild.fill(Qt::black);
    const MondSymbole Symbole;
    QtCanvas Leinwand(Bild);
    JahresblattZeichnen(Leinwand, Breite, Hoehe, AktuelleEinstellung, Symbole,
                        TermineDerEinstellung(AktuelleEinstellung).Termine);
    return Bild;
}

EinstellTyp Vorgaben() {
    EinstellTyp e{};
    EinstellVorgabe(e);
    return e;
}

int64_t Unterschiede(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int64_t n = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) n += qRed(p[c]) != qRed(q[c]) || qGreen(p[c]) != qGreen(q[c]) || qBlue(p[c]) != qBlue(q[c]);
    }
    return n;
}

}  // namespace

TEST_F(Programm, PictureIsPixelIdenticalToTheWindowsImage) {
    struct Case {
        QStringList Argumente;
        EinstellTyp e;
        int32_t Breite, Hoehe;
    };
    EinstellTyp Sachsen = Vorgaben();
    Sachsen.Jahr = 2024;
    Sachsen.Region = RegionSN;
    Sachsen.MarkSamstage = true;
    EinstellTyp Duesen = Vorgaben();
    Duesen.Jahr = 1582;
    Duesen.SonnenAufUnterGang = false;
    Duesen.DuesenStartEnde = true;
    Duesen.Ort = 2;
    Duesen.Breite = 5252340;
    Duesen.Laenge = 1341140;
    EinstellTyp Polar = Vorgaben();
    Polar.Jahr = 2031;
    Polar.Ort = 0;
    Polar.Breite = 6900000;
    Polar.Laenge = 1926000;
    Polar.Rechenmode = 2;
    Polar.Zeitzone = 2;
    Polar.Tagesbezeichungen = false;
    Polar.MarkSonntage = false;
    Polar.MarkFeiertage = false;
    // Periods as bands: the built-in school holidays of Bayern.
    EinstellTyp Ferien = Vorgaben();
    Ferien.Jahr = 2029;
    Ferien.Region = RegionBY;
    Ferien.QuellenZusatz = {SchulferienQuelle(0)};
    const Case cases[] = {
        {{"--jahr", "2024", "--region", "Sachsen", "--samstage", "--pixel", "1386x950"}, Sachsen, 1386, 950},
        {{"--jahr", "2029", "--region", "Bayern", "--schulferien", "--pixel", "1386x950"}, Ferien, 1386, 950},
        {{"--jahr", "1582", "--kalender", "duesen", "--ort", "Berlin", "--pixel", "800x600"}, Duesen, 800, 600},
        {{"--jahr", "2031", "--breitengrad", "69", "--laengengrad", "19.26", "--rechenmode", "nautisch", "--zeitzone",
          "2", "--keine-namen", "--keine-sonntage", "--keine-feiertage", "--pixel", "2000x1400"},
         Polar, 2000, 1400},
    };
    for (const Case& c : cases) {
        for (const char* Datei : {"blatt.png", "blatt.bmp"}) {
            QStringList a = QStringList{"jahresblatt"} + c.Argumente;
            a << "-o" << Datei;
            const Lauf l = Exportieren(a);
            ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
            EXPECT_EQ(l.Fehler, "");
            const QImage Export(Pfad(Datei));
            ASSERT_EQ(Export.size(), QSize(c.Breite, c.Hoehe)) << a.join(' ').toStdString();
            EXPECT_EQ(Unterschiede(Export, Fensterbild(c.e, c.Breite, c.Hoehe)), 0) << a.join(' ').toStdString();
        }
    }
}

TEST_F(Programm, WithoutOptionsTheStoredSettingsHoldThenTheDefaults) {
    const Lauf Leer = Exportieren({"jahresblatt", "--pixel", "1200x800", "-o", "vorgabe.png"});
    ASSERT_EQ(Leer.Code, 0) << Leer.Fehler.toStdString();
    EXPECT_EQ(Unterschiede(QImage(Pfad("vorgabe.png")), Fensterbild(Vorgaben(), 1200, 800)), 0);

    ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(), "[1.0]\nJahr=2031\nMarkSamstage=1\nRegion=131072\nTagesbezeichungen=0\n"));
    EinstellTyp Gespeichert = Vorgaben();
    Gespeichert.Jahr = 2031;
    Gespeichert.MarkSamstage = true;
    Gespeichert.Region = RegionTHKatholisch;
    Gespeichert.Tagesbezeichungen = false;
    ASSERT_EQ(Exportieren({"jahresblatt", "--pixel", "1200x800", "-o", "gespeichert.png"}).Code, 0);
    EXPECT_EQ(Unterschiede(QImage(Pfad("gespeichert.png")), Fensterbild(Gespeichert, 1200, 800)), 0);

    // The command line wins over the store.
    Gespeichert.Jahr = 2025;
    ASSERT_EQ(Exportieren({"jahresblatt", "--jahr", "2025", "--pixel", "1200x800", "-o", "beides.png"}).Code, 0);
    EXPECT_EQ(Unterschiede(QImage(Pfad("beides.png")), Fensterbild(Gespeichert, 1200, 800)), 0);
}

TEST_F(Programm, PngWithoutSizeIsA4LandscapeAt300Dpi) {
    const Lauf l = Exportieren({"jahresblatt", "--jahr", "2024", "-o", "gross.png"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(QImage(Pfad("gross.png")).size(), QSize(3508, 2480));
}

TEST_F(Programm, PdfIsOneLandscapePageWithTwelveMonthHeaders) {
    const Lauf l = Exportieren({"jahresblatt", "--jahr", "2027", "-o", "blatt.pdf"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const QString Info = Werkzeug("pdfinfo", {Pfad("blatt.pdf")});
    EXPECT_TRUE(Info.contains(QRegularExpression("Pages:\\s+1\\n"))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression("Page size:\\s+841.89 x 595.276 pts|Page size:\\s+842 x 595 pts")))
        << Info.toStdString();
    const QString Text = Werkzeug("pdftotext", {"-layout", Pfad("blatt.pdf"), "-"});
    for (int m = 1; m <= 12; ++m) {
        const QString Kopf = QString::fromStdString(Monatsnamen[m]) + "\\s+2027";
        EXPECT_TRUE(Text.contains(QRegularExpression(Kopf))) << Monatsnamen[m];
    }
    EXPECT_TRUE(Text.contains("Neujahr"));
    EXPECT_LT(QFileInfo(Pfad("blatt.pdf")).size(), 2 * 1024 * 1024);
}

// The same icon at the same size is one picture in the file, drawn at every
// phase: the four phases, each a few times a month apart.
TEST_F(Programm, EachMoonIconIsOnePictureInThePdfHoweverOftenItIsDrawn) {
    const Lauf l = Exportieren({"jahresblatt", "--jahr", "2027", "-o", "blatt.pdf"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    // pdfimages -list: page, number, type, ..., the picture's object number (11th).
    int Gezeichnet = 0;
    QStringList Bilder;
    for (const QString& z : Werkzeug("pdfimages", {"-list", Pfad("blatt.pdf")}).split('\n')) {
        const QStringList Felder = z.simplified().split(' ');
        if (Felder.size() < 11 || Felder[2] != "image") continue;
        ++Gezeichnet;
        if (!Bilder.contains(Felder[10])) Bilder.append(Felder[10]);
    }
    EXPECT_GT(Gezeichnet, 40);
    EXPECT_EQ(Bilder.size(), 4) << Bilder.join(' ').toStdString();
}

// For a printer without colour the page holds greys only, its shading dark
// enough for a laser printer's raster (the colour page's silver is lighter).
TEST_F(Programm, ABlackAndWhitePdfHoldsGreysOnlyWithItsShadingDarkerThanSilver) {
    struct Case {
        QStringList Optionen;
        bool Farbig;
    };
    const Case Cases[] = {{{}, true}, {{"--schwarzweiss"}, false}, {{"--farbig"}, true}};
    for (const Case& c : Cases) {
        const Lauf l = Exportieren(QStringList{"jahresblatt", "--jahr", "2027", "--samstage"} + c.Optionen +
                                   QStringList{"-o", "blatt.pdf"});
        ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
        const QImage Bild = Seite(Pfad("blatt.pdf"), 100);
        // Pixels by their colour; a colour counts when its channels differ.
        std::map<QRgb, int> Anzahl;
        int Bunt = 0;
        for (int y = 0; y < Bild.height(); ++y)
            for (int x = 0; x < Bild.width(); ++x) {
                const QRgb p = Bild.pixel(x, y) & 0xffffff;
                ++Anzahl[p];
                Bunt += std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 3;
            }
        const std::string Wie = c.Optionen.join(' ').toStdString();
        // The shading is the commonest colour after white: 104 weekend days and the holidays.
        QRgb Schattierung = 0;
        for (const auto& [Farbe, n] : Anzahl)
            if (Farbe != 0xffffff && (Schattierung == 0 || n > Anzahl[Schattierung])) Schattierung = Farbe;
        if (c.Farbig) {
            EXPECT_GT(Bunt, Bild.width() * Bild.height() / 10) << Wie << ": the season colours";
            EXPECT_EQ(Schattierung, qRgb(192, 192, 192) & 0xffffff) << Wie;
        } else {
            EXPECT_EQ(Bunt, 0) << Wie;
            EXPECT_EQ(Schattierung, qRgb(160, 160, 160) & 0xffffff) << Wie;
        }
    }
}

// The legend's words stand on the page, and the sheet keeps its place on it.
TEST_F(Programm, TheLegendIsPrintedWithinTheSheetsPlaceOnThePage) {
    ASSERT_EQ(Exportieren({"jahresblatt", "--jahr", "2027", "-o", "ohne.pdf"}).Code, 0);
    const Lauf l = Exportieren({"jahresblatt", "--jahr", "2027", "--legende", "-o", "mit.pdf"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const QString Text = Werkzeug("pdftotext", {Pfad("mit.pdf"), "-"}).simplified();
    for (const char* Wort : {"Frühling", "Sommer", "Herbst", "Winter", "Sonntage und Feiertage", "Neumond",
                             "Erstes Viertel", "Vollmond", "Letztes Viertel"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Wort))) << Wort;
    EXPECT_EQ(Bedruckt(Seite(Pfad("mit.pdf"), 100)), Bedruckt(Seite(Pfad("ohne.pdf"), 100)));
}

// The sheet as a user exports it: every text the window shows whole stands
// whole, and no pixel of a 300 dpi raster within 4 mm of the paper's edge is
// touched, on every paper.
TEST_F(Programm, TheSheetCutsNoTextAndKeepsFourMillimetresFromTheEdge) {
    const Lauf l = Exportieren({"jahresblatt", "--jahr", "2027", "--ort", "1", "--region", "Bayern", "--keine-termine",
                                "-o", "x.pdf"});
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    const QString Text = Werkzeug("pdftotext", {"-layout", Pfad("x.pdf"), "-"});
    EXPECT_FALSE(Text.contains(QString::fromUtf8("\u2026"))) << Text.toStdString();
    for (const char* s : {"Frühlingsanfang \\d+:\\d\\d", "Sommeranfang \\d+:\\d\\d", "Christi Himmelfahrt"})
        EXPECT_TRUE(Text.contains(QRegularExpression(QString::fromUtf8(s)))) << s;
    const QStringList Papiere[] = {{}, {"--papier", "Letter"}, {"--hochformat"}};
    int n = 0;
    for (const QStringList& p : Papiere) {
        const QString Datei = QString("rand%1.pdf").arg(n++);
        ASSERT_EQ(Exportieren(QStringList{"jahresblatt", "--jahr", "2027", "-o", Datei} + p).Code, 0);
        for (int s = 1; s <= Seiten(Pfad(Datei)); ++s) {
            SCOPED_TRACE(p.join(' ').toStdString() + " page " + std::to_string(s));
            const QImage Bild = Seite(Pfad(Datei), 300, s);
            const QRect Tinte = Bedruckt(Bild);
            const double mm = 25.4 / 300;
            EXPECT_GE(Tinte.left() * mm, 4.0);
            EXPECT_GE(Tinte.top() * mm, 4.0);
            EXPECT_GE((Bild.width() - 1 - Tinte.right()) * mm, 4.0);
            EXPECT_GE((Bild.height() - 1 - Tinte.bottom()) * mm, 4.0);
        }
    }
}

TEST_F(Programm, FlightDiaryHasOnePagePerSheetTheDatesInOrder) {
    struct Case {
        QStringList Argumente;
        bool Rueckwaerts;
        bool Doppelt;
        DatumTyp Von, Bis;
    };
    const Case cases[] = {
        {{"--von", "1.1.2010", "--bis", "31.3.2010"}, false, false, {1, 1, 2010}, {31, 3, 2010}},
        {{"--von", "1.6.2024", "--bis", "30.6.2024", "--doppelte-wochenenden", "--rueckwaerts"}, true, true,
         {1, 6, 2024}, {30, 6, 2024}},
    };
    for (const Case& c : cases) {
        FlugbuchDataTyp Job;
        FlugbuchVorgabe(Job);
        Job.DatumVon = c.Von;
        Job.DatumBis = c.Bis;
        Job.Rueckwaerts = c.Rueckwaerts;
        Job.DoppelWochenende = c.Doppelt;
        Job.DatenDrucken = Job.TabelleDrucken = false;
        SeitenErstellen(Job);
        const int32_t Anzahl = SeitenAnzahl(Job);

        const Lauf l = Exportieren(QStringList{"flugtagebuch"} + c.Argumente + QStringList{"--umfang", "komplett", "-o", "flug.pdf"});
        ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
        EXPECT_EQ(Seiten(Pfad("flug.pdf")), Anzahl);
        EXPECT_TRUE(l.Aus.contains(QString::number(Anzahl) + " Bl")) << l.Aus.toStdString();
        EXPECT_TRUE(l.Fehler.contains(QString("Blatt %1 von %1").arg(Anzahl))) << l.Fehler.toStdString();

        // The date in the corner of each page: one per sheet, in the order of the print.
        const QStringList Blaetter = Werkzeug("pdftotext", {Pfad("flug.pdf"), "-"}).split('\f', Qt::SkipEmptyParts);
        ASSERT_EQ(Blaetter.size(), Anzahl);
        const QRegularExpression Datum("(\\d\\d)\\.(\\d\\d)\\.(\\d\\d)");
        QString Vorher;
        int Gleich = 0;
        for (const QString& Blatt : Blaetter) {
            const QRegularExpressionMatch m = Datum.match(Blatt);
            ASSERT_TRUE(m.hasMatch());
            const QString Jetzt = m.captured(3) + m.captured(2) + m.captured(1);
            if (!Vorher.isEmpty()) {
                if (Jetzt == Vorher) ++Gleich;  // a doubled day's second sheet
                else EXPECT_EQ(c.Rueckwaerts ? Jetzt < Vorher : Jetzt > Vorher, true) << Vorher.toStdString() << " " << Jetzt.toStdString();
            }
            Vorher = Jetzt;
        }
        EXPECT_EQ(Gleich > 0, c.Doppelt);
        // The airfield's name as the setup dialog hands it to the print.
        EXPECT_TRUE(Blaetter[0].contains("FLUGTAGEBUCH ROZUVIVI")) << Blaetter[0].left(80).toStdString();
    }
    const Lauf Vivu = Exportieren({"flugtagebuch", "--von", "1.5.2024", "--bis", "1.5.2024", "--gelaende", "vivuzezadava",
                               "-o", "vivu.pdf"});
    ASSERT_EQ(Vivu.Code, 0) << Vivu.Fehler.toStdString();
    const QString Vivuzezadava = Werkzeug("pdftotext", {Pfad("vivu.pdf"), "-"});
    EXPECT_TRUE(Vivuzezadava.contains("FLUGTAGEBUCH VIVUZEZADAVA"));
    // Nothing stored and no --umfang: the whole sheet, the form with the day's data.
    EXPECT_TRUE(Vivuzezadava.contains("01.05.24")) << Vivuzezadava.left(200).toStdString();
    EXPECT_TRUE(Vivuzezadava.contains("Sonnenaufgang: ")) << Vivuzezadava.left(200).toStdString();
}

TEST_F(Programm, DaysAsCsvAndIcs) {
    ASSERT_EQ(Exportieren({"tage", "--jahr", "2024", "--region", "Bayern", "-o", "tage.csv"}).Code, 0);
    QFile Csv(Pfad("tage.csv"));
    ASSERT_TRUE(Csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(Csv.readAll().count("\r\n"), 367);

    ASSERT_EQ(Exportieren({"tage", "--jahr", "2025", "--region", "Sachsen", "-o", "tage.ics"}).Code, 0);
    QFile Ics(Pfad("tage.ics"));
    ASSERT_TRUE(Ics.open(QIODevice::ReadOnly));
    const QByteArray Inhalt = Ics.readAll();
    EXPECT_TRUE(Inhalt.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(Inhalt.endsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(Inhalt.count("\n"), Inhalt.count("\r\n")) << "every line ends with CR LF";
    EXPECT_TRUE(Inhalt.contains("DTSTART;VALUE=DATE:20251119\r\nDTEND;VALUE=DATE:20251120\r\nSUMMARY:Buß- und Bettag\r\n"
                                "CATEGORIES:Feiertag"));
}

TEST_F(Programm, WrongArgumentsGiveOneLineAndCode2) {
    const QList<QStringList> cases = {
        {},
        {"kalender"},
        {"jahresblatt"},
        {"jahresblatt", "-o", "a.gif"},
        {"jahresblatt", "--jahr", "2024x", "-o", "a.pdf"},
        {"jahresblatt", "--region", "Bayrn", "-o", "a.pdf"},
        {"jahresblatt", "--ort", "Paris", "-o", "a.pdf"},
        {"jahresblatt", "--pixel", "10x10", "-o", "a.png"},
        {"jahresblatt", "--unbekannt", "-o", "a.pdf"},
        {"flugtagebuch", "--von", "1.4.2024", "-o", "a.pdf"},
        {"flugtagebuch", "--von", "30.2.2024", "--bis", "1.3.2024", "-o", "a.pdf"},
        {"tage", "-o", "a.csv"},
        {"tage", "--jahr", "2024", "--kalender", "sonne", "-o", "a.csv"},
        {"flugtagebuch", "--von", "1.5.2024", "--bis", "3.5.2024", "--vorwaerts", "--rueckwaerts", "-o", "a.pdf"},
        {"flugtagebuch", "--von", "1.5.2024", "--bis", "3.5.2024", "--rand-links", "10", "--rand-oben", "10", "-o",
         "a.pdf"},
        {"jahresblatt", "-o", "a.p-d-f"},
        // Neither file, not the last one named either.
        {"jahresblatt", "-o", "b.pdf", "-o", "a.pdf"},
        {"tage", "--jahr", "2026", "--jahr", "2027", "-o", "a.csv"},
    };
    for (const QStringList& a : cases) {
        const Lauf l = Exportieren(a);
        EXPECT_EQ(l.Code, 2) << a.join(' ').toStdString();
        EXPECT_EQ(l.Fehler.count('\n'), 1) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.startsWith("jahrbogen-export: ")) << l.Fehler.toStdString();
        EXPECT_EQ(l.Aus, "");
        EXPECT_FALSE(QFileInfo::exists(Pfad("a.pdf")) || QFileInfo::exists(Pfad("a.png")) || QFileInfo::exists(Pfad("a.csv")));
    }
    const Lauf Ort = Exportieren({"jahresblatt", "--ort", "Paris", "-o", "a.pdf"});
    EXPECT_TRUE(Ort.Fehler.contains("Nürnberg") && Ort.Fehler.contains("Herzogenaurach")) << Ort.Fehler.toStdString();
}

TEST_F(Programm, AnUnwritableFileGivesOneLineAndCode1) {
    for (const char* Datei : {"/nirgends/blatt.pdf", "/nirgends/blatt.png", "/nirgends/tage.csv"}) {
        const QString Name = Datei;
        const Lauf l = Exportieren(Name.endsWith(".csv")   ? QStringList{"tage", "--jahr", "2024", "-o", Name}
                               : Name.endsWith(".png") ? QStringList{"jahresblatt", "--pixel", "300x200", "-o", Name}
                                                       : QStringList{"jahresblatt", "-o", Name});
        EXPECT_EQ(l.Code, 1) << Datei;
        EXPECT_EQ(l.Fehler.count('\n'), 1) << l.Fehler.toStdString();
        EXPECT_TRUE(l.Fehler.contains(Datei)) << l.Fehler.toStdString();
    }
}

TEST_F(Programm, HelpAndVersion) {
    const Lauf Hilfe = Exportieren({"--help"});
    EXPECT_EQ(Hilfe.Code, 0);
    EXPECT_TRUE(Hilfe.Aus.contains("--doppelte-wochenenden"));
    const Lauf Version = Exportieren({"--version"});
    EXPECT_EQ(Version.Code, 0);
    EXPECT_TRUE(Version.Aus.startsWith("jahrbogen-export 1.")) << Version.Aus.toStdString();
}

TEST_F(Programm, TheStoreIsNeverWritten) {
    const QList<QStringList> Aufrufe = {
        {"jahresblatt", "--pixel", "600x400", "-o", "a.png"},
        {"jahresblatt", "-o", "a.pdf"},
        {"tage", "--jahr", "2024", "-o", "a.ics"},
        {"flugtagebuch", "--von", "1.5.2024", "--bis", "3.5.2024", "-o", "f.pdf"},
    };
    // A fresh account: no store appears, not even an empty one.
    const bool SpiegelDa = QFileInfo::exists("/HKEY_CURRENT_USER");
    for (const QStringList& a : Aufrufe) ASSERT_EQ(Exportieren(a).Code, 0) << a.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(Konfig())) << "the export created the configuration directory";
    EXPECT_EQ(QFileInfo::exists("/HKEY_CURRENT_USER"), SpiegelDa) << "the export touched the text-file mirror";

    // A store with values, the flight diary's included: byte for byte and time as it was.
    ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(),
                                   "[1.0]\nJahr=2030\nZoom=1140\nFlugbuch_DatumDrucken=1\nFlugbuch_DatenDrucken=0\n"
                                   "Flugbuch_TabelleDrucken=0\nFlugbuch_Gelaende=VIVUZEZADAVA\nFlugbuch_DatumVon_Tag=1\n"
                                   "Flugbuch_DatumVon_Monat=4\nFlugbuch_Datum_Jahr=2024\nFlugbuch_DatumBis_Tag=30\n"
                                   "Flugbuch_DatumBis_Monat=4\nFlugbuch_Rueckwaerts=0\nFlugbuch_LinkerRand=500\n"
                                   "Flugbuch_ObererRand=500\nFlugbuch_Doppelseitig=0\nFlugbuch_DoppelWochenende=0\n"));
    QFile::setPermissions(KonfigDatei(), QFile::ReadOwner | QFile::WriteOwner);
    QFile Vorher(KonfigDatei());
    ASSERT_TRUE(Vorher.open(QIODevice::ReadOnly));
    const QByteArray Inhalt = Vorher.readAll();
    const QDateTime Zeit = QFileInfo(KonfigDatei()).lastModified();
    const QStringList Dateien = QDir(QFileInfo(KonfigDatei()).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    for (const QStringList& a : Aufrufe) ASSERT_EQ(Exportieren(a).Code, 0) << a.join(' ').toStdString();
    QFile Nachher(KonfigDatei());
    ASSERT_TRUE(Nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(Nachher.readAll(), Inhalt);
    EXPECT_EQ(QFileInfo(KonfigDatei()).lastModified(), Zeit);
    EXPECT_EQ(QDir(QFileInfo(KonfigDatei()).absolutePath()).entryList(QDir::Files | QDir::Hidden), Dateien)
        << "no lock or temporary file left beside the store";
    EXPECT_EQ(QFileInfo::exists("/HKEY_CURRENT_USER"), SpiegelDa);
}

TEST_F(Programm, ACalendarProgramReadsTheHolidaysOfTheRegion) {
    struct Case {
        const char* Region;
        const char* Jahr;
        QStringList Feiertage;
    };
    const Case cases[] = {
        {"Bayern", "2024",
         {"20240101 Neujahr", "20240106 Hl. drei Könige", "20240329 Karfreitag", "20240401 Ostermontag",
          "20240501 Maifeiertag", "20240509 Christi Himmelfahrt", "20240520 Pfingstmontag", "20240530 Fronleichnam",
          "20241003 Tag d. Dt. Einheit", "20241101 Allerheiligen", "20241225 1. Weihnachtstag",
          "20241226 2. Weihnachtstag"}},
        {"Hamburg", "2017",  // the Reformation's 500th year, a holiday everywhere
         {"20170101 Neujahr", "20170414 Karfreitag", "20170417 Ostermontag", "20170501 Maifeiertag",
          "20170525 Christi Himmelfahrt", "20170605 Pfingstmontag", "20171003 Tag d. Dt. Einheit",
          "20171031 Reformationstag", "20171225 1. Weihnachtstag", "20171226 2. Weihnachtstag"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Exportieren({"tage", "--jahr", c.Jahr, "--region", c.Region, "-o", "tage.ics"}).Code, 0);
        QProcess Leser;
        Leser.start("/usr/bin/python3", {JAHRBOGEN_SOURCE_DIR "/tests/export/ics_lesen.py", Pfad("tage.ics")});
        ASSERT_TRUE(Leser.waitForFinished(60000));
        EXPECT_EQ(Leser.exitCode(), 0) << Leser.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(Leser.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), c.Feiertage)
            << c.Region;
    }
}

// A spreadsheet sees UTF-8 by the byte-order mark; python's csv reads the file
// with "utf-8-sig" as a spreadsheet does. --ohne-bom leaves the mark out.
TEST_F(Programm, CsvStartsWithTheByteOrderMarkUnlessOhneBom) {
    struct Case {
        QStringList Optionen;
        bool Bom;
    };
    for (const Case& c : {Case{{}, true}, Case{{"--ohne-bom"}, false}}) {
        ASSERT_EQ(Exportieren(QStringList{"tage", "--jahr", "2024", "--region", "Bayern"} + c.Optionen + QStringList{"-o", "tage.csv"})
                      .Code,
                  0);
        QFile Csv(Pfad("tage.csv"));
        ASSERT_TRUE(Csv.open(QIODevice::ReadOnly));
        const QByteArray Inhalt = Csv.readAll();
        EXPECT_EQ(Inhalt.startsWith("\xEF\xBB\xBF" "Datum;"), c.Bom);
        EXPECT_EQ(Inhalt.startsWith("Datum;"), !c.Bom);
        QProcess Leser;
        Leser.start("/usr/bin/python3",
                    {"-c",
                     "import csv, sys\n"
                     "z = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=';'))\n"
                     "print(z[0][0], len(z), [r[4] for r in z if r[0] == '06.01.2024'][0], sep='|')\n",
                     Pfad("tage.csv")});
        ASSERT_TRUE(Leser.waitForFinished(60000));
        EXPECT_EQ(Leser.exitCode(), 0) << Leser.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(Leser.readAllStandardOutput()).trimmed(), QString::fromUtf8("Datum|367|Hl. drei Könige"));
    }
    // The option is the CSV's: the year sheet does not take it.
    EXPECT_EQ(Exportieren({"jahresblatt", "--ohne-bom", "-o", "a.pdf"}).Code, 2);
}

TEST_F(Programm, AnUnusableStoredValueCountsAsNotStored) {
    // A longitude the dialog can never write is read like a missing one: the default place.
    ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(), "[1.0]\nLaenge=50000000\n"));
    ASSERT_EQ(Exportieren({"tage", "--jahr", "2024", "-o", "mit.csv"}).Code, 0);
    ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(), "[1.0]\n"));
    ASSERT_EQ(Exportieren({"tage", "--jahr", "2024", "-o", "ohne.csv"}).Code, 0);
    QFile Mit(Pfad("mit.csv")), Ohne(Pfad("ohne.csv"));
    ASSERT_TRUE(Mit.open(QIODevice::ReadOnly) && Ohne.open(QIODevice::ReadOnly));
    EXPECT_EQ(Mit.readAll(), Ohne.readAll());
}

TEST_F(Programm, FlightDiaryWithAnUnusableStoredDayTakesTheOptions) {
    // A day the job cannot hold reads like a missing one; the options replace the rest unchecked.
    ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(), "[1.0]\nFlugbuch_DatumDrucken=1\nFlugbuch_DatumVon_Tag=300\nFlugbuch_DatumBis_Monat=-4\n"));
    const Lauf l = Exportieren({"flugtagebuch", "--von", "1.5.2027", "--bis", "3.5.2027", "-o", "f.pdf"});
    EXPECT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(Seiten(Pfad("f.pdf")), 3);
}

TEST_F(Programm, AStoredMarginADoubleSidedPrintCannotTakeIsTold) {
    // Within the single-sided limit, stored; beyond the double-sided one, which the store's value asks for.
    ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(), "[1.0]\nFlugbuch_DatumDrucken=1\nFlugbuch_Doppelseitig=1\n"
                                                  "Flugbuch_LinkerRand=1000\n"));
    const QStringList Aufruf = {"flugtagebuch", "--von", "1.5.2027", "--bis", "3.5.2027", "-o", "f.pdf"};
    const Lauf Doppelseitig = Exportieren(Aufruf);
    EXPECT_EQ(Doppelseitig.Code, 1);
    EXPECT_TRUE(Doppelseitig.Fehler.contains(
        "der linke Rand von 1 cm passt nicht: 0 bis 0,91 cm, damit das ganze Blatt 4 mm vom Papierrand bleibt"))
        << Doppelseitig.Fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pfad("f.pdf")));
    // A single-sided print takes it.
    const Lauf Einseitig = Exportieren(Aufruf + QStringList{"--einseitig"});
    EXPECT_EQ(Einseitig.Code, 0) << Einseitig.Fehler.toStdString();
    EXPECT_EQ(Seiten(Pfad("f.pdf")), 3);
    QFile::remove(Pfad("f.pdf"));
    // Beyond every limit, as an earlier version stored it: kept and told, not dropped for the default.
    ASSERT_TRUE(TestDateiSchreiben(KonfigDatei(), "[1.0]\nFlugbuch_DatumDrucken=1\nFlugbuch_LinkerRand=1234\n"));
    const Lauf Zuweit = Exportieren(Aufruf);
    EXPECT_EQ(Zuweit.Code, 1);
    EXPECT_TRUE(Zuweit.Fehler.contains("der linke Rand von 1,234 cm passt nicht: 0 bis 1,1 cm"))
        << Zuweit.Fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Pfad("f.pdf")));
}

namespace {

struct IcsLesung {
    int Code = -1;
    QStringList Termine;  // «JJJJMMTT|Kategorie|Titel|UID»
    QString Fehler;
};

IcsLesung IcsLesen(const QString& Datei) {
    QProcess Leser;
    Leser.start("/usr/bin/python3", {JAHRBOGEN_SOURCE_DIR "/tests/export/ics_termine.py", Datei});
    EXPECT_TRUE(Leser.waitForFinished(120000));
    return {Leser.exitCode(), QString::fromUtf8(Leser.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
            QString::fromUtf8(Leser.readAllStandardError())};
}

// The lines of a date without their UIDs and moon phases.
QStringList Am(const QStringList& Termine, const QString& Datum) {
    QStringList l;
    for (const QString& t : Termine) {
        if (t.startsWith(Datum + "|") && t.section('|', 1, 1) != "Mondphase") l << t.section('|', 1, 2);
    }
    return l;
}

}  // namespace

TEST_F(Programm, OwnDatesFromCalendarAndListInCsvIcsAndSheet) {
    ASSERT_TRUE(TestDateiSchreiben(Pfad("kalender.ics"), TestKalender));
    ASSERT_TRUE(TestDateiSchreiben(Pfad("liste.txt"), TestListe));
    const QStringList Dateien = {"--termine", "kalender.ics", "--termine", "liste.txt"};

    const Lauf Ics = Exportieren(QStringList{"tage", "--jahr", "2027"} + Dateien + QStringList{"-o", "tage.ics"});
    ASSERT_EQ(Ics.Code, 0) << Ics.Fehler.toStdString();
    // The bad line of the list is named once, the rest is used.
    EXPECT_EQ(Ics.Fehler.count('\n'), 1) << Ics.Fehler.toStdString();
    EXPECT_TRUE(Ics.Fehler.contains("liste.txt") && Ics.Fehler.contains("Zeile 5")) << Ics.Fehler.toStdString();
    const IcsLesung l = IcsLesen(Pfad("tage.ics"));
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(Am(l.Termine, "20270314"),
              (QStringList{"Sondertag|Judika", "Eigener Termin|Opas Geburtstag", "Eigener Termin|Vereinsversammlung"}));
    EXPECT_EQ(Am(l.Termine, "20270520"), QStringList{"Eigener Termin|Vereinsabend"});
    EXPECT_EQ(Am(l.Termine, "20270101"), (QStringList{"Feiertag|Neujahr", "Eigener Termin|Neujahrsempfang"}));
    EXPECT_EQ(Am(l.Termine, "20271003"),
              (QStringList{"Feiertag|Tag d. Dt. Einheit", "Sondertag|Erntedank", "Eigener Termin|Herbstfliegen"}));
    EXPECT_EQ(l.Termine.filter("Voriges Jahr").size(), 0);
    EXPECT_EQ(l.Termine.filter("anderes Jahr").size(), 0);

    const Lauf Csv = Exportieren(QStringList{"tage", "--jahr", "2027"} + Dateien + QStringList{"-o", "tage.csv"});
    ASSERT_EQ(Csv.Code, 0);
    QFile CsvDatei(Pfad("tage.csv"));
    ASSERT_TRUE(CsvDatei.open(QIODevice::ReadOnly));
    const QString CsvText = QString::fromUtf8(CsvDatei.readAll());
    EXPECT_TRUE(CsvText.contains("\r\n14.03.2027;Sonntag;")) << "the day is there";
    EXPECT_TRUE(CsvText.contains(";Judika;;;;Opas Geburtstag, Vereinsversammlung;10\r\n")) << CsvText.toStdString().substr(0, 300);

    // The sheet as a PDF names them where the special day's name stands.
    const Lauf Blatt = Exportieren(QStringList{"jahresblatt", "--jahr", "2027", "--kalenderwochen"} + Dateien +
                               QStringList{"-o", "blatt.pdf"});
    ASSERT_EQ(Blatt.Code, 0) << Blatt.Fehler.toStdString();
    const QString Text = Werkzeug("pdftotext", {Pfad("blatt.pdf"), "-"});
    // At the print's size the texts of 1 January end with "…" before the next month.
    for (const char* Teil : {"Opas Geburtstag", "Neujahr, Neujahrs", "Vereinsabend", "KW 1 ", "KW 52"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Teil))) << Teil;
    EXPECT_FALSE(Text.contains("Voriges Jahr"));
    // 2027 begins in week 53 of 2026, on a Friday: no Monday of 2027 has it.
    EXPECT_FALSE(Text.contains("KW 53"));
}

TEST_F(Programm, AnUnusableDatesFileIsToldAndTheSheetIsWrittenAnyway) {
    ASSERT_TRUE(TestDateiSchreiben(Pfad("kaputt.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEV"));
    const Lauf Ohne = Exportieren({"jahresblatt", "--jahr", "2027", "--pixel", "700x480", "-o", "ohne.png"});
    const Lauf l = Exportieren({"jahresblatt", "--jahr", "2027", "--pixel", "700x480", "--termine", "fehlt.txt",
                            "--termine", "kaputt.ics", "-o", "mit.png"});
    ASSERT_EQ(Ohne.Code, 0);
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(l.Fehler.count('\n'), 2) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains("fehlt.txt“ gibt es nicht")) << l.Fehler.toStdString();
    EXPECT_TRUE(l.Fehler.contains("kaputt.ics“ ist keine vollständige iCalendar-Datei")) << l.Fehler.toStdString();
    EXPECT_EQ(QImage(Pfad("mit.png")), QImage(Pfad("ohne.png"))) << "the sheet without the unreadable dates";
}

TEST_F(Programm, TheIcsHoldsEverySpecialDayOf2027AndIsValidFor9999) {
    ASSERT_EQ(Exportieren({"tage", "--jahr", "2027", "-o", "tage.ics"}).Code, 0);
    const IcsLesung l = IcsLesen(Pfad("tage.ics"));
    ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
    EXPECT_EQ(Am(l.Termine, "20270328"), (QStringList{"Sondertag|Ostersonntag", "Sondertag|Sommerzeit Anfang"}));
    EXPECT_EQ(Am(l.Termine, "20271031"), (QStringList{"Sondertag|Reformationstag", "Sondertag|Sommerzeit Ende"}));
    EXPECT_EQ(Am(l.Termine, "20271003"), (QStringList{"Feiertag|Tag d. Dt. Einheit", "Sondertag|Erntedank"}));
    // 63 rows, every one falls once in a year (the season starts and moveable feasts too).
    EXPECT_EQ(l.Termine.filter(QRegularExpression("\\|(Feiertag|Sondertag)\\|")).size(), 63);

    ASSERT_EQ(Exportieren({"tage", "--jahr", "2025", "-o", "2025.ics"}).Code, 0);
    const QStringList Advent = Am(IcsLesen(Pfad("2025.ics")).Termine, "20251221");
    ASSERT_EQ(Advent.size(), 2);
    EXPECT_EQ(Advent[0], "Sondertag|4. Advent");
    EXPECT_TRUE(Advent[1].startsWith("Sondertag|Winteranfang ")) << Advent[1].toStdString();

    ASSERT_EQ(Exportieren({"tage", "--jahr", "9999", "-o", "9999.ics"}).Code, 0);
    const IcsLesung Fern = IcsLesen(Pfad("9999.ics"));
    EXPECT_EQ(Fern.Code, 0) << Fern.Fehler.toStdString();
    EXPECT_EQ(Am(Fern.Termine, "99991231"), QStringList{"Sondertag|Silvester"});
}
