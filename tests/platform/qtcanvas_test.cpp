// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtCanvas.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr Farbe Grund{0, 255, 255};
constexpr Farbe Gruen{0, 160, 0};

// Fonts need an application object.
void QtStarten() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char Name[] = "platform_tests";
    static char* argv[] = {Name, nullptr};
    static QGuiApplication Anwendung(argc, argv);
}

QImage Leer(int w = 60, int h = 40) {
    QtStarten();
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(QColor(Grund.Rot, Grund.Gruen, Grund.Blau));
    return b;
}

Farbe Punkt(const QImage& b, int x, int y) {
    const QRgb p = b.pixel(x, y);
    return Farbe{static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)), static_cast<uint8_t>(qBlue(p))};
}

// The bounding box of every pixel that is not the background.
QRect Beschrieben(const QImage& b) {
    QRect r;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (Punkt(b, x, y) != Grund) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

TEST(QtCanvas, FilledRectangleLeavesOutItsRightColumnAndBottomRow) {
    struct Case {
        int l, t, r, b;
        QRect Erwartet;
    };
    const Case cases[] = {
        {5, 6, 15, 10, QRect(QPoint(5, 6), QPoint(14, 9))},
        {0, 0, 1, 1, QRect(0, 0, 1, 1)},
        {7, 7, 7, 20, QRect()},
        {9, 9, 3, 3, QRect()},
    };
    for (const Case& c : cases) {
        QImage b = Leer();
        {
            QtCanvas k(b);
            k.SetBrushColor(Gruen);
            k.FillRect(c.l, c.t, c.r, c.b);
        }
        EXPECT_EQ(Beschrieben(b), c.Erwartet) << c.l << "," << c.t << "," << c.r << "," << c.b;
        if (!c.Erwartet.isEmpty()) {
            EXPECT_EQ(Punkt(b, c.l, c.t), Gruen);
            EXPECT_EQ(Punkt(b, c.r - 1, c.b - 1), Gruen);
        }
    }
}

TEST(QtCanvas, OutlinedRectangleDrawsItsBorderOnTheOutermostPixelsAndFillsTheInside) {
    QImage b = Leer();
    {
        QtCanvas k(b);
        k.SetPenColor(FarbeSchwarz);
        k.SetBrushColor(Gruen);
        k.Rectangle(3, 4, 13, 11);
    }
    EXPECT_EQ(Beschrieben(b), QRect(QPoint(3, 4), QPoint(12, 10)));
    for (int x = 3; x <= 12; ++x) {
        EXPECT_EQ(Punkt(b, x, 4), FarbeSchwarz) << x;
        EXPECT_EQ(Punkt(b, x, 10), FarbeSchwarz) << x;
    }
    for (int y = 4; y <= 10; ++y) {
        EXPECT_EQ(Punkt(b, 3, y), FarbeSchwarz) << y;
        EXPECT_EQ(Punkt(b, 12, y), FarbeSchwarz) << y;
    }
    for (int y = 5; y <= 9; ++y)
        for (int x = 4; x <= 11; ++x) EXPECT_EQ(Punkt(b, x, y), Gruen) << x << "," << y;
}

TEST(QtCanvas, LineLeavesOutItsEndPoint) {
    struct Case {
        int x1, y1, x2, y2;
        QRect Erwartet;
    };
    const Case cases[] = {
        {4, 7, 20, 7, QRect(QPoint(4, 7), QPoint(19, 7))},
        {20, 7, 4, 7, QRect(QPoint(5, 7), QPoint(20, 7))},
        {9, 2, 9, 30, QRect(QPoint(9, 2), QPoint(9, 29))},
        {9, 9, 9, 9, QRect()},
    };
    for (const Case& c : cases) {
        QImage b = Leer();
        {
            QtCanvas k(b);
            k.SetPenColor(FarbeSchwarz);
            k.Line(c.x1, c.y1, c.x2, c.y2);
        }
        EXPECT_EQ(Beschrieben(b), c.Erwartet) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(QtCanvas, CellHeightIsTheLargestThatFits) {
    // The font chosen for a cell height h is as high as possible without exceeding h.
    for (int h : {8, 11, 12, 13, 14, 20, 27, 69, 150}) {
        QImage b = Leer();
        QtCanvas k(b);
        k.SetFont("Arial", h, false);
        EXPECT_LE(k.TextHeight(), h) << h;
        QFont Groesser = k.Font();
        Groesser.setPixelSize(k.Font().pixelSize() + 1);
        EXPECT_GT(QFontMetrics(Groesser, &b).height(), h) << h;
        EXPECT_EQ(QFontMetrics(k.Font(), &b).height(), k.TextHeight()) << h;
    }
}

TEST(QtCanvas, ArialIsAMetricCompatibleSansFace) {
    QImage b = Leer();
    QtCanvas k(b);
    k.SetFont("Arial", 13, false);
    const QString Familie = QFontInfo(k.Font()).family();
    EXPECT_TRUE(Familie == "Arial" || Familie == "Liberation Sans") << Familie.toStdString();
}

TEST(QtCanvas, TextIsOpaqueInItsCellsAndAnchoredAtTheTopLeft) {
    QImage b = Leer(120, 40);
    int32_t Breite = 0, Hoehe = 0;
    {
        QtCanvas k(b);
        k.SetFont("Arial", 13, false);
        k.SetBrushColor(Gruen);
        k.TextOut(10, 5, "Mo 17.");
        Breite = k.TextWidth("Mo 17.");
        Hoehe = k.TextHeight();
    }
    ASSERT_GT(Breite, 0);
    EXPECT_EQ(Beschrieben(b), QRect(10, 5, Breite, Hoehe));
    // The cells are filled with the brush, the letters are dark.
    EXPECT_EQ(Punkt(b, 10, 5), Gruen);
    EXPECT_EQ(Punkt(b, 10 + Breite - 1, 5 + Hoehe - 1), Gruen);
    bool Dunkel = false;
    for (int y = 5; y < 5 + Hoehe; ++y)
        for (int x = 10; x < 10 + Breite; ++x) Dunkel = Dunkel || Punkt(b, x, y) == FarbeSchwarz;
    EXPECT_TRUE(Dunkel);
}

TEST(QtCanvas, TextRectTouchesNothingOutsideItsRectangle) {
    QImage b = Leer(120, 40);
    {
        QtCanvas k(b);
        k.SetFont("Arial", 20, false);
        k.SetBrushColor(Gruen);
        k.TextRect(12, 6, 40, 16, 2, 2, "Neujahr Neujahr");
    }
    EXPECT_EQ(Beschrieben(b), QRect(QPoint(12, 6), QPoint(39, 15)));
}

TEST(QtCanvas, ImageKeepsItsColoursAndLeavesTransparentPixelsAlone) {
    Bild i;
    i.Breite = 3;
    i.Hoehe = 2;
    i.Pixel = {0xFFC0C0C0u, 0x00FF0000u, 0xFF7F8040u, 0xFF000001u, 0xFFFFFFFEu, 0x000000FFu};
    QImage b = Leer(10, 10);
    {
        QtCanvas k(b);
        k.DrawImage(4, 5, i);
    }
    EXPECT_EQ(Punkt(b, 4, 5), (Farbe{192, 192, 192}));
    EXPECT_EQ(Punkt(b, 5, 5), Grund);
    EXPECT_EQ(Punkt(b, 6, 5), (Farbe{127, 128, 64}));
    EXPECT_EQ(Punkt(b, 4, 6), (Farbe{0, 0, 1}));
    EXPECT_EQ(Punkt(b, 5, 6), (Farbe{255, 255, 254}));
    EXPECT_EQ(Punkt(b, 6, 6), Grund);
    EXPECT_EQ(Beschrieben(b), QRect(4, 5, 3, 2));
}

TEST(QtCanvas, PixelsReadBackAsWritten) {
    QImage b = Leer(10, 10);
    QtCanvas k(b);
    k.SetPixel(3, 4, Farbe{1, 2, 3});
    EXPECT_EQ(k.Pixel(3, 4), (Farbe{1, 2, 3}));
    EXPECT_EQ(k.Pixel(50, 4), FarbeWeiss);
}

TEST(QtCanvas, TextWidthIsTheAdvanceOfTheLaidOutText) {
    // On an image texts are placed glyph by glyph; their widths must be the ones a
    // full text layout of the same font gives, or opaque cells and centring go wrong.
    const char* Texte[] = {" 8:21-16:17 Neujahr ", "Tag d. Dt. Einheit", "AVATAR Wo Ty", "März  2024",
                           " Hl. drei Könige ", "  ", "", "31."};
    for (int h : {6, 13, 16, 27, 69}) {
        QImage b = Leer();
        QtCanvas k(b);
        k.SetFont("Arial", h, false);
        for (const char* t : Texte)
            EXPECT_EQ(k.TextWidth(t), QFontMetrics(k.Font(), &b).horizontalAdvance(QString::fromUtf8(t))) << h << " '" << t << "'";
    }
}

TEST(QtCanvas, CharactersTheFontLacksAreStillDrawnInTheirCells) {
    QImage b = Leer(200, 40);
    int32_t Breite = 0, Hoehe = 0;
    const char* Text = "Mo \xE6\xBC\xA2\xF0\x9F\x8C\x95 1.";
    {
        QtCanvas k(b);
        k.SetFont("Arial", 13, false);
        k.SetBrushColor(Gruen);
        k.TextOut(10, 5, Text);
        Breite = k.TextWidth(Text);
        Hoehe = k.TextHeight();
        EXPECT_EQ(Breite, QFontMetrics(k.Font(), &b).horizontalAdvance(QString::fromUtf8(Text)));
    }
    ASSERT_GT(Breite, 0);
    EXPECT_EQ(Punkt(b, 10, 5), Gruen);
    EXPECT_EQ(Punkt(b, 10 + Breite - 1, 5 + Hoehe - 1), Gruen);
    EXPECT_EQ(Punkt(b, 10 + Breite, 5), Grund);
}
