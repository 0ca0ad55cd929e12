// SPDX-License-Identifier: GPL-3.0-or-later
// On paper the day lines are laid out by the fonts' design, which is wider than
// the window's hinted text: a line the window shows whole at its default size
// stands whole on paper too, and the window's own picture stays as it was.
#include "Blatt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// Keeps every text drawn, in order.
class TexteLeinwand : public QtCanvas {
public:
    using QtCanvas::QtCanvas;
    void TextOut(int32_t X, int32_t Y, const std::string& Text) override {
        Texte.push_back(Text);
        QtCanvas::TextOut(X, Y, Text);
    }
    std::vector<std::string> Texte;
};

bool Gekuerzt(const std::string& Text) { return Text.find("\u2026") != std::string::npos; }

// The texts of the sheet on landscape A4 as printed.
std::vector<std::string> AufPapier(const EinstellTyp& e, const QString& Datei) {
    QPdfWriter Pdf(Datei);
    Pdf.setPageSize(QPageSize(QPageSize::A4));
    Pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter Maler(&Pdf);
    TexteLeinwand l(Maler);
    JahresblattZeichnen(l, Pdf.width() - 40, Pdf.height() - 10, e, TestSymbole());
    return l.Texte;
}

std::vector<std::string> ImFenster(const EinstellTyp& e, const QSize& Groesse) {
    QImage Bild(Groesse, QImage::Format_RGB32);
    TexteLeinwand l(Bild);
    JahresblattZeichnen(l, Groesse.width(), Groesse.height(), e, TestSymbole());
    return l.Texte;
}

}  // namespace

TEST(Papierschrift, WhatTheWindowShowsWholeStandsWholeOnPaper) {
    // The window at its default height on screens of 4:3, 5:4 and 16:9.
    const QSize Fenster[] = {{1386, 950}, {1267, 950}, {1807, 950}};
    QTemporaryDir Temp;
    ASSERT_TRUE(Temp.isValid());
    int Ganz = 0;
    for (const int32_t Jahr : {2024, 2026, 2027, 2030, 2033})
        for (const int32_t Region : {RegionBY, RegionBE, RegionNW, RegionSN}) {
            EinstellTyp e;
            EinstellVorgabe(e);
            e.Jahr = Jahr;
            e.Region = Region;
            const std::vector<std::string> Papier = AufPapier(e, Temp.filePath("blatt.pdf"));
            for (const QSize& f : Fenster) {
                SCOPED_TRACE(testing::Message() << Jahr << ", region " << Region << ", " << f.width() << " x " << f.height());
                const std::vector<std::string> Schirm = ImFenster(e, f);
                ASSERT_EQ(Papier.size(), Schirm.size()) << "the same texts in the same order";
                for (std::size_t i = 0; i < Schirm.size(); ++i) {
                    if (Gekuerzt(Schirm[i])) continue;
                    ++Ganz;
                    EXPECT_FALSE(Gekuerzt(Papier[i])) << "window: \"" << Schirm[i] << "\", paper: \"" << Papier[i] << "\"";
                }
            }
        }
    EXPECT_GT(Ganz, 60 * 3 * 365);
}

// The headings keep the line's height on paper; only the day lines' text is held
// to the window's share of the box.
TEST(Papierschrift, OnPaperTheDayLinesAreAtMostTheWindowsShareOfTheBox) {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = 2027;
    QTemporaryDir Temp;
    ASSERT_TRUE(Temp.isValid());
    QPdfWriter Pdf(Temp.filePath("blatt.pdf"));
    Pdf.setPageSize(QPageSize(QPageSize::A4));
    Pdf.setPageOrientation(QPageLayout::Landscape);
    QPainter Maler(&Pdf);
    QtCanvas l(Maler);
    const int32_t Breite = Pdf.width() - 40, Hoehe = Pdf.height() - 10;
    JahresblattZeichnen(l, Breite, Hoehe, e, TestSymbole());
    const BlattRasterTyp r = BlattRaster(Breite, Hoehe);
    // The canvas keeps the day lines' font: 11 of 231 pixels in the window.
    EXPECT_LE(l.Font().pixelSize(), r.MonatsBreite * 11 / 231);
    EXPECT_GE(l.Font().pixelSize(), r.MonatsBreite * 11 / 231 - 1);
    l.SetFont("Arial", r.Zeilenhoehe, false);
    EXPECT_GT(l.Font().pixelSize(), r.MonatsBreite * 11 / 231) << "the heading's font is the row's";
}
