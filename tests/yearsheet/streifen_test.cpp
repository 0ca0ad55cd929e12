// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the sheet written in strips of rows: the same picture as drawn
// whole, in files any reader takes, and a size a kind cannot hold refused.
#include "Blatt.h"

#include "platform/Streifenbild.h"
#include "platform/Zwischendatei.h"
#include "yearsheet/JahresblattDruck.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <stdexcept>
#include <string>

namespace {

QByteArray Inhalt(const QString& Datei) {
    QFile f(Datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Streifen, ASheetInStripsIsThePictureDrawnWholeInEveryKind) {
    QTemporaryDir Ordner;
    ASSERT_TRUE(Ordner.isValid());
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2027;
    e.Kalenderwochen = true;
    const auto Zeichnen = [&](int32_t Breite, int32_t Hoehe) {
        return [&e, Breite, Hoehe](Canvas& c) { JahresblattZeichnen(c, Breite, Hoehe, e, TestSymbole()); };
    };
    struct Case {
        int32_t Breite, Hoehe;
        int64_t StreifenBytes;  // strips of this many bytes' rows
    };
    // Strips of one row, of rows that do not divide the height, of the whole height and more.
    for (const Case c : {Case{701, 333, 701 * 4}, Case{1386, 950, 1386 * 4 * 97}, Case{1386, 950, int64_t{1} << 30},
                         Case{1387, 951, 1387 * 4 * 300}}) {
        for (const char* Format : {"PNG", "BMP"}) {
            const std::string Fall = std::to_string(c.Breite) + "x" + std::to_string(c.Hoehe) + " " + Format +
                                     " strips of " + std::to_string(c.StreifenBytes);
            const QString Ganz = Ordner.filePath("ganz." + QString(Format)), Teile = Ordner.filePath("teile." + QString(Format));
            BlattBildSchreiben(Ganz, Format, c.Breite, c.Hoehe, Zeichnen(c.Breite, c.Hoehe));
            BlattBildSchreiben(Teile, Format, c.Breite, c.Hoehe, Zeichnen(c.Breite, c.Hoehe), 0, c.StreifenBytes);
            const QImage a(Ganz), b(Teile);
            ASSERT_FALSE(b.isNull()) << Fall;
            EXPECT_EQ(a.size(), QSize(c.Breite, c.Hoehe)) << Fall;
            EXPECT_TRUE(a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32)) << Fall;
            // A bitmap is the very file Qt writes.
            if (std::string(Format) == "BMP") {
                EXPECT_EQ(Inhalt(Ganz), Inhalt(Teile)) << Fall;
            }
        }
    }
}

TEST(Streifen, ASizeTheKindCannotHoldIsRefusedBeforeAFileIsMade) {
    struct Case {
        int64_t Breite, Hoehe;
        const char* Format;
        bool Geht;
    };
    const Case cases[] = {
        {9933, 14043, "PNG", true},   // A0 at 300 dpi
        {9933, 14043, "BMP", true},   // 400 MB
        {39732, 56173, "PNG", true},  // A0 at 1200 dpi
        {39732, 56173, "BMP", false}, // 6.4 GB
        {26755, 26755, "BMP", false}, // just over 2 GB
        {26754, 26754, "BMP", true},
        {int64_t{1} << 31, 1, "PNG", false},
        {0, 100, "PNG", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BildGroesseFehler(c.Breite, c.Hoehe, c.Format).empty(), c.Geht)
            << c.Breite << "x" << c.Hoehe << " " << c.Format << ": " << BildGroesseFehler(c.Breite, c.Hoehe, c.Format);
    EXPECT_NE(BildGroesseFehler(39732, 56173, "BMP").find("PNG"), std::string::npos);

    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("gross.bmp");
    bool Gezeichnet = false;
    EXPECT_THROW(BlattBildSchreiben(Datei, "BMP", 39732, 56173, [&](Canvas&) { Gezeichnet = true; }), std::runtime_error);
    EXPECT_FALSE(Gezeichnet);
    EXPECT_FALSE(QFile::exists(Datei));
}

TEST(Streifen, AnUnfinishedPictureLeavesTheFileBefore) {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("alt.png");
    {
        QFile f(Datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vorher");
    }
    const QImage Teil(100, 10, QImage::Format_RGB32);
    {
        Streifenbild b(Datei, "PNG", 100, 30);
        b.Streifen(Teil);
        EXPECT_THROW(b.Fertig(), std::logic_error);  // 10 of 30 rows
        EXPECT_THROW(b.Streifen(QImage(99, 10, QImage::Format_RGB32)), std::logic_error);
    }
    EXPECT_EQ(Inhalt(Datei), "vorher");
}

TEST(Streifen, APartOfTheSheetIsThatPartOfTheWholeDrawing) {
    // As a poster's page shows it: through a canvas of the part, nothing outside sent.
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2027;
    const QImage Ganz = BlattZeichnen(e, 1386, 950);
    struct Case {
        int Links, Oben, Breite, Hoehe;
    };
    for (const Case c : {Case{200, 100, 300, 300}, Case{0, 0, 700, 500}, Case{1100, 700, 287, 251}, Case{228, 470, 9, 9}}) {
        QImage Teil(c.Breite, c.Hoehe, QImage::Format_RGB32);
        Teil.fill(QColor(0, 255, 255));
        {
            QtCanvas Leinwand(Teil);
            Ausschnittleinwand Ausschnitt(Leinwand, c.Links, c.Oben, c.Breite, c.Hoehe);
            JahresblattZeichnen(Ausschnitt, 1386, 950, e, TestSymbole());
        }
        const QImage Soll = Ganz.copy(c.Links, c.Oben, c.Breite, c.Hoehe);
        int Anders = 0;
        for (int y = 0; y < c.Hoehe; ++y)
            for (int x = 0; x < c.Breite; ++x) Anders += Teil.pixel(x, y) != Soll.pixel(x, y);
        EXPECT_EQ(Anders, 0) << c.Links << "," << c.Oben;
    }
}
