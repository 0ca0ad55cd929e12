// SPDX-License-Identifier: GPL-3.0-or-later
// Under wine, in the plain prefix of the Windows tests (without Arial, Courier
// New or the dialog face Tahoma), started as the program starts: the faces on
// the screen are the ones the program brings, and their text is smoothed, with
// its letters where the font's design places them, as on Linux.
#include "platform/Anwendung.h"
#include "platform/QtCanvas.h"
#include "platform/Schriften.h"

#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <vector>

namespace {

class SchriftenUnterWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tests' runner asks for the offscreen platform; the program's own
        // is the native one with the engine the program chooses.
        qunsetenv("QT_QPA_PLATFORM");
        SchriftMaschineWaehlen();
        static int argc = 1;
        static char Name[] = "schrift_tests";
        static char* argv[] = {Name, nullptr};
        static Anwendung App(argc, argv);
    }
};

QString Schriftordner() { return QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/"); }

// The face of a file that the program brings, at a pixel size, by its design.
QRawFont Mitgebracht(const QString& Datei, int Pixel) {
    QFile f(Schriftordner() + Datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Datei.toStdString();
    return QRawFont(f.readAll(), Pixel, QFont::PreferNoHinting);
}

// Text as the sheet's day line draws it in a cell of Zelle pixels.
QImage Zeile(int Zelle, const std::string& Text) {
    QImage b(12 * Zelle, Zelle + 4, QImage::Format_RGB32);
    b.fill(Qt::white);
    QtCanvas c(b);
    c.SetFont("Arial", Zelle, false);
    c.TextOut(2, 2, Text);
    return b;
}

struct Tinte {
    int Pixel = 0;       // not white
    int Zwischen = 0;    // neither near white nor near black
    int Farbig = 0;      // red, green and blue apart (colour fringes)
};

Tinte Zaehlen(const QImage& b) {
    Tinte t;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = b.pixel(x, y);
            const int g = qGray(p);
            if (g == 255) continue;
            ++t.Pixel;
            if (g > 32 && g < 224) ++t.Zwischen;
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 8) ++t.Farbig;
        }
    return t;
}

// The widths of the runs of columns without ink (none darker than 7/8 white)
// between the first and the last inked column.
std::vector<int> Luecken(const QImage& b) {
    std::vector<bool> Tinte(b.width());
    for (int x = 0; x < b.width(); ++x)
        for (int y = 0; y < b.height(); ++y)
            if (qGray(b.pixel(x, y)) < 224) Tinte[x] = true;
    std::vector<int> l;
    int Erste = -1, Lauf = 0;
    for (int x = 0; x < b.width(); ++x) {
        if (!Tinte[x]) {
            if (Erste >= 0) ++Lauf;
            continue;
        }
        if (Erste >= 0 && Lauf > 0) l.push_back(Lauf);
        Erste = Erste < 0 ? x : Erste;
        Lauf = 0;
    }
    return l;
}

}  // namespace

TEST_F(SchriftenUnterWindows, TheScreensFacesAreTheOnesTheProgramBrings) {
    struct Case {
        const char* Wofuer;
        QFont Schrift;
        const char* Familie;
        const char* Datei;
    };
    const Case cases[] = {
        {"the sheet (Arial)", QFont("Arial"), "Liberation Sans", "LiberationSans-Regular.ttf"},
        {"the flight diary (Courier New)", QFont("Courier New"), "Liberation Mono", "LiberationMono-Regular.ttf"},
        {"the window", QApplication::font(), "DejaVu Sans", "DejaVuSans.ttf"},
        {"the menus", QApplication::font("QMenu"), "DejaVu Sans", "DejaVuSans.ttf"},
        {"the menu bar", QApplication::font("QMenuBar"), "DejaVu Sans", "DejaVuSans.ttf"},
        {"the message boxes", QApplication::font("QMessageBox"), "DejaVu Sans", "DejaVuSans.ttf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QFontInfo(c.Schrift).family().toStdString(), c.Familie) << c.Wofuer;
        // The very file: its header (with its checksum and dates) is the face's.
        const QByteArray Kopf = QRawFont::fromFont(c.Schrift).fontTable("head");
        EXPECT_FALSE(Kopf.isEmpty()) << c.Wofuer;
        EXPECT_EQ(Kopf, Mitgebracht(c.Datei, 12).fontTable("head")) << c.Wofuer;
    }
    // The window keeps the system's size of its face.
    EXPECT_GT(QApplication::font().pointSizeF(), 6);
}

TEST_F(SchriftenUnterWindows, TheSheetsAndTheWindowsTextIsSmoothed) {
    struct Case {
        const char* Wofuer;
        QImage Bild;
    };
    QImage Fenster(300, 30, QImage::Format_RGB32);
    Fenster.fill(Qt::white);
    {
        QPainter p(&Fenster);
        p.setFont(QApplication::font("QMenu"));
        p.drawText(2, 20, QStringLiteral("Einstellungen Jahresblatt speichern…"));
    }
    const Case cases[] = {
        {"the sheet at zoom 1", Zeile(13, "Pfingstmontag 5:28-20:54")},
        {"the sheet at zoom 2", Zeile(26, "Pfingstmontag 5:28-20:54")},
        {"a menu", Fenster},
    };
    for (const Case& c : cases) {
        const Tinte t = Zaehlen(c.Bild);
        ASSERT_GT(t.Pixel, 50) << c.Wofuer;
        // Letters without smoothing are black on white (Windows' own engine drew
        // the sheet so: not one pixel between); smoothed, their edges are grey, as
        // on Linux, where more than half of the pixels of such a line are.
        EXPECT_GT(t.Zwischen * 4, t.Pixel) << c.Wofuer << ": " << t.Zwischen << " of " << t.Pixel;
        // Grey, not the colour fringes of a screen's sub-pixels: the picture is
        // saved and printed too.
        EXPECT_EQ(t.Farbig, 0) << c.Wofuer;
    }
}

TEST_F(SchriftenUnterWindows, TheSheetsLettersStandWhereTheDesignPlacesThem) {
    // The day lines' cells at zoom 1 and a little beyond: text of 10 to 14 pixels.
    for (int Zelle = 12; Zelle <= 16; ++Zelle) {
        const QImage b = Zeile(Zelle, "Pfingstmontag");
        const std::vector<int> l = Luecken(b);
        // Between the letters one column without ink, or none: never one gap
        // wider than the others ("Pfingstm ontag").
        for (const int Breite : l) EXPECT_EQ(Breite, 1) << "cell " << Zelle;
        // The width the sheet lays out is the design's, as on Linux, not whole
        // pixels per letter of a hinting of Windows' own.
        QImage Leer(10, 10, QImage::Format_RGB32);
        QtCanvas c(Leer);
        c.SetFont("Arial", Zelle, false);
        const QRawFont Entwurf = Mitgebracht("LiberationSans-Regular.ttf", c.Font().pixelSize());
        const QString Text = QStringLiteral("Pfingstmontag");
        const QVector<quint32> Glyphen = Entwurf.glyphIndexesForString(Text);
        qreal Breite = 0;
        for (const QPointF& v : Entwurf.advancesForGlyphIndexes(Glyphen)) Breite += v.x();
        EXPECT_EQ(c.TextWidth(Text.toStdString()), qRound(Breite)) << "cell " << Zelle;
    }
}
