// SPDX-License-Identifier: GPL-3.0-or-later
// The year sheet on other papers and in other layouts, as the export writes
// them: the pages' size and orientation, the margins, every day once, the
// text's size by the rule, the pictures' sizes.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

#include "Prozess.h"
#include "support/PdfSeiten.h"

namespace {

class Papier : public ProzessTest {
protected:
    // The sheet of 2027 with the options, as a PDF; the test fails when it cannot be written.
    QString Blatt(const QString& Name, const QStringList& Optionen) {
        const Lauf l = Exportieren(QStringList{"jahresblatt", "--jahr", "2027", "-o", Name} + Optionen);
        EXPECT_EQ(l.Code, 0) << Name.toStdString() << ": " << l.Fehler.toStdString();
        return Pfad(Name);
    }
};

// The words of a page with their boxes in points (pdftotext -bbox).
struct Wort {
    QString Text;
    double Links, Oben, Rechts, Unten;
};
std::vector<Wort> Woerter(const QString& Pdf, int Seite) {
    const QString Html = Werkzeug("pdftotext", {"-bbox", "-f", QString::number(Seite), "-l", QString::number(Seite), Pdf, "-"});
    std::vector<Wort> w;
    const QRegularExpression Muster(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto m = Muster.globalMatch(Html); m.hasNext();) {
        const QRegularExpressionMatch t = m.next();
        w.push_back({t.captured(5), t.captured(1).toDouble(), t.captured(2).toDouble(), t.captured(3).toDouble(),
                     t.captured(4).toDouble()});
    }
    return w;
}

}  // namespace

TEST_F(Papier, EachPaperGivesItsPageSizeOrientationAndPages) {
    struct Case {
        QStringList Optionen;
        const char* Name;  // as pdfinfo names the size; it names no other
        double Breite, Hoehe;  // points
        int Seiten;
    };
    const Case cases[] = {
        {{}, "A4", 842, 595, 1},
        {{"--hochformat"}, "A4", 595, 842, 1},
        {{"--papier", "A3", "--hochformat", "--aufteilung", "halbjahr"}, "A3", 842, 1191, 2},
        {{"--papier", "a2"}, "A2", 1684, 1191, 1},
        {{"--papier", "A1", "--hochformat"}, "A1", 1684, 2384, 1},
        {{"--papier", "A0"}, "A0", 3370, 2384, 1},
        {{"--papier", "Letter"}, "letter", 792, 612, 1},
        {{"--papier", "Legal", "--hochformat"}, "", 612, 1008, 1},
        {{"--papier", "Tabloid", "--hochformat", "--aufteilung", "3x4"}, "", 792, 1224, 1},
        {{"--ab-monat", "8", "--aufteilung", "halbjahr"}, "A4", 842, 595, 2},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString Pdf = Blatt(QString("p%1.pdf").arg(n++), c.Optionen);
        const QString Info = Werkzeug("pdfinfo", {Pdf});
        const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+) pts").match(Info);
        ASSERT_TRUE(m.hasMatch()) << Info.toStdString();
        EXPECT_NEAR(m.captured(1).toDouble(), c.Breite, 1.0) << c.Optionen.join(' ').toStdString();
        EXPECT_NEAR(m.captured(2).toDouble(), c.Hoehe, 1.0) << c.Optionen.join(' ').toStdString();
        EXPECT_TRUE(Info.contains(QString("pts (%1)").arg(c.Name)) || !*c.Name) << Info.toStdString();
        EXPECT_EQ(Seiten(Pdf), c.Seiten) << c.Optionen.join(' ').toStdString();
    }
}

TEST_F(Papier, NothingIsDrawnOutsideTheMarginsOfTheA4SheetOnAnyPaperAt300Dpi) {
    // The landscape A4 sheet's white edges, kept on every size.
    const QImage A4 = Seite(Blatt("a4.pdf", {}), 300);
    const QRect Tinte = Bedruckt(A4);
    ASSERT_FALSE(Tinte.isEmpty());
    const int Links = Tinte.left(), Oben = Tinte.top();
    const int Rechts = A4.width() - 1 - Tinte.right(), Unten = A4.height() - 1 - Tinte.bottom();
    const QStringList cases[] = {
        {"--hochformat"},
        {"--papier", "A3", "--hochformat", "--aufteilung", "halbjahr"},
        {"--papier", "Letter"},
        {"--papier", "Tabloid", "--hochformat", "--aufteilung", "3x4"},
        {"--papier", "A2", "--ab-monat", "9"},
    };
    int n = 0;
    for (const QStringList& c : cases) {
        const QString Pdf = Blatt(QString("r%1.pdf").arg(n++), c);
        for (int s = 1; s <= Seiten(Pdf); ++s) {
            const QImage Bild = Seite(Pdf, 300, s);
            const QRect r = Bedruckt(Bild);
            ASSERT_FALSE(r.isEmpty());
            const std::string Fall = c.join(' ').toStdString() + " page " + std::to_string(s);
            EXPECT_GE(r.left(), Links - 1) << Fall;
            EXPECT_GE(r.top(), Oben - 1) << Fall;
            EXPECT_LE(r.right(), Bild.width() - Rechts) << Fall;
            EXPECT_LE(r.bottom(), Bild.height() - Unten) << Fall;
            // And the sheet fills the page within them.
            EXPECT_LE(Bild.width() - 1 - r.right(), Rechts + 2) << Fall;
            EXPECT_LE(r.top(), Oben + 2) << Fall;
        }
    }
}

TEST_F(Papier, EveryDayOfTheRangeStandsOnceOnItsPages) {
    struct Case {
        QStringList Optionen;
        int Tage;
        QStringList Koepfe;  // in the order of the pages
    };
    const Case cases[] = {
        {{"--hochformat"}, 365, {"Januar 2027", "Dezember 2027"}},
        {{"--papier", "A3", "--hochformat", "--aufteilung", "halbjahr", "--ab-monat", "8"},
         366,
         {"August 2027", "Januar 2028", "Februar 2028", "Juli 2028"}},
        {{"--ab-monat", "3"}, 366, {"März 2027", "Dezember 2027", "Januar 2028", "Februar 2028"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString Pdf = Blatt(QString("t%1.pdf").arg(n++), c.Optionen + QStringList{"--kalender", "keine", "--keine-namen"});
        int Tage = 0;
        QStringList Koepfe;
        for (int s = 1; s <= Seiten(Pdf); ++s) {
            const std::vector<Wort> w = Woerter(Pdf, s);
            for (std::size_t i = 0; i < w.size(); ++i) {
                Tage += QRegularExpression("^\\d{1,2}\\.$").match(w[i].Text).hasMatch();
                if (i + 1 < w.size() && QRegularExpression("^\\d{4}$").match(w[i + 1].Text).hasMatch())
                    Koepfe.append(w[i].Text + " " + w[i + 1].Text);
            }
        }
        EXPECT_EQ(Tage, c.Tage) << c.Optionen.join(' ').toStdString();
        // The headings named, each once, in their order.
        int Zuletzt = -1;
        for (const QString& k : c.Koepfe) {
            EXPECT_EQ(Koepfe.count(k), 1) << k.toStdString() << " in " << Koepfe.join(", ").toStdString();
            EXPECT_GT(Koepfe.indexOf(k), Zuletzt) << k.toStdString();
            Zuletzt = static_cast<int>(Koepfe.indexOf(k));
        }
        EXPECT_EQ(Koepfe.size(), 12) << Koepfe.join(", ").toStdString();
    }
    // The title names both years of a sheet from a later month.
    EXPECT_TRUE(Werkzeug("pdfinfo", {Pfad("t1.pdf")}).contains(QRegularExpression("Title:\\s+Jahrbogen 2027/2028\\n")));
    EXPECT_TRUE(Werkzeug("pdfinfo", {Pfad("t0.pdf")}).contains(QRegularExpression("Title:\\s+Jahrbogen\\n")));
}

TEST_F(Papier, TheTextIsTheLineHighOnEveryPaperAndNeverSmallerThanOnA4) {
    // A month's name is as high as a line of its grid: the page's height (less
    // the A4 sheet's margins) by the boxes down and the lines of a box.
    struct Case {
        QStringList Optionen;
        double Hoehe;   // page height, points
        int Zeilen;     // lines down the page
    };
    const Case cases[] = {
        {{}, 595.3, 68},
        {{"--papier", "A3"}, 841.9, 68},
        {{"--papier", "A0"}, 2383.9, 68},
        {{"--hochformat"}, 841.9, 96},
        {{"--papier", "A3", "--hochformat", "--aufteilung", "halbjahr"}, 1190.6, 68},
        {{"--papier", "A3", "--hochformat", "--aufteilung", "3x4"}, 1190.6, 136},
        {{"--papier", "Legal", "--hochformat"}, 1008, 102},
    };
    double A4Wort = 0, A4Zeile = 0;
    int n = 0;
    for (const Case& c : cases) {
        const QString Pdf = Blatt(QString("h%1.pdf").arg(n++), c.Optionen);
        double Hoch = 0;
        for (const Wort& w : Woerter(Pdf, 1))
            if (w.Text == "Januar" || w.Text == "Juli") Hoch = std::max(Hoch, w.Unten - w.Oben);
        ASSERT_GT(Hoch, 0) << c.Optionen.join(' ').toStdString();
        const double Zeile = c.Hoehe / c.Zeilen;
        if (A4Wort == 0) {
            A4Wort = Hoch;
            A4Zeile = Zeile;
        }
        const std::string Fall = c.Optionen.join(' ').toStdString();
        EXPECT_NEAR(Hoch / A4Wort, Zeile / A4Zeile, 0.04 * Zeile / A4Zeile) << Fall;
        EXPECT_GE(Hoch, A4Wort * 0.99) << Fall;
    }
}

TEST_F(Papier, APictureIsThePaperAtItsResolutionAPageAFile) {
    struct Case {
        QStringList Optionen;
        QStringList Dateien;
        QSize Groesse;
    };
    const Case cases[] = {
        {{"--papier", "A3", "--hochformat", "--dpi", "100", "-o", "a3.png"}, {"a3.png"}, QSize(1169, 1654)},
        {{"--dpi", "150", "-o", "a4.bmp"}, {"a4.bmp"}, QSize(1754, 1240)},
        {{"--aufteilung", "halbjahr", "--hochformat", "--dpi", "50", "-o", "halb.png"},
         {"halb-1.png", "halb-2.png"},
         QSize(413, 585)},
        {{"--papier", "Letter", "--pixel", "1100x850", "-o", "letter.png"}, {"letter.png"}, QSize(1100, 850)},
    };
    for (const Case& c : cases) {
        const Lauf l = Exportieren(QStringList{"jahresblatt", "--jahr", "2027"} + c.Optionen);
        ASSERT_EQ(l.Code, 0) << l.Fehler.toStdString();
        for (const QString& d : c.Dateien) EXPECT_EQ(QImage(Pfad(d)).size(), c.Groesse) << d.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Pfad("halb.png")));
}

TEST_F(Papier, WhatCannotBeDrawnIsRefusedBeforeAFileIsWritten) {
    struct Case {
        QStringList Optionen;
        int Code;
        const char* Meldung;
    };
    const Case cases[] = {
        {{"--papier", "A5", "-o", "x.pdf"}, 2, "--papier: \"A5\" gibt es nicht; gültig sind A4, A3, A2, A1, A0, Letter"},
        {{"--aufteilung", "4x4", "-o", "x.pdf"}, 2, "--aufteilung"},
        {{"--ab-monat", "13", "-o", "x.pdf"}, 2, "--ab-monat: \"13\" ist keine ganze Zahl von 1 bis 12"},
        {{"--dpi", "300", "-o", "x.pdf"}, 2, "--dpi gilt nur für PNG und BMP"},
        {{"--dpi", "300", "--pixel", "800x600", "-o", "x.png"}, 2, "--pixel und --dpi schließen einander aus"},
        {{"--hochformat", "--querformat", "-o", "x.pdf"}, 2, "widersprechen einander"},
        {{"--papier", "Letter", "--hochformat", "-o", "x.pdf"}, 1, "kleiner als auf A4 quer"},
        {{"--aufteilung", "3x4", "-o", "x.pdf"}, 1, "nur im Hochformat"},
        {{"--jahr", "9999", "--ab-monat", "2", "-o", "x.pdf"}, 1, "nach 9999"},
    };
    for (const Case& c : cases) {
        const Lauf l = Exportieren(QStringList{"jahresblatt"} + c.Optionen);
        EXPECT_EQ(l.Code, c.Code) << c.Optionen.join(' ').toStdString();
        EXPECT_TRUE(l.Fehler.contains(QString::fromUtf8(c.Meldung))) << l.Fehler.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Pfad("x.pdf")) || QFileInfo::exists(Pfad("x.png")));
    }
}

TEST_F(Papier, APosterOnA4PagesCoversTheSheetWithItsOverlapEachPageNamed) {
    const QString Pdf = Blatt("poster.pdf", {"--papier", "A2", "--kacheln", "A4"});
    ASSERT_EQ(Seiten(Pdf), 8);
    const QString Info = Werkzeug("pdfinfo", {Pdf});
    EXPECT_TRUE(Info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 841\\.89 pts|Page size:\\s+595 x 842 pts")))
        << Info.toStdString();
    // Each page names its row and column.
    for (int s = 1; s <= 8; ++s) {
        QString Text = Werkzeug("pdftotext", {"-raw", "-f", QString::number(s), "-l", QString::number(s), Pdf, "-"});
        Text.remove(QRegularExpression("\\s"));
        const QString Name = QString("Zeile%1,Spalte%2von2×4").arg((s - 1) / 4 + 1).arg((s - 1) % 4 + 1);
        EXPECT_TRUE(Text.contains(Name)) << s << ": " << Name.toStdString();
    }
    // Neighbours print the same strip of the poster: the last 10 mm of a page's
    // part are the first 10 mm of the next one's (at 100 dpi, below the marks).
    // The part begins at the sheet's outer line on the first page; where its
    // last 10 mm begin is found within a few pixels of the margins' guess.
    const QImage Eins = Seite(Pdf, 100, 1), Zwei = Seite(Pdf, 100, 2), Fuenf = Seite(Pdf, 100, 5);
    const QRect a = Bedruckt(Eins);
    ASSERT_FALSE(a.isEmpty());
    const int Ueber = qRound(10 / 25.4 * 100), Links = a.left();
    const int Geschaetzt = Eins.width() - 2 * Links - Ueber;
    int Wenigste = INT32_MAX, Gezaehlt = 0;
    for (int d = Geschaetzt - 6; d <= Geschaetzt + 6; ++d) {
        int Anders = 0;
        Gezaehlt = 0;
        for (int y = a.top() + 30; y < a.top() + 900; ++y)
            for (int x = 2; x < Ueber - 2; ++x) {
                ++Gezaehlt;
                Anders += qGray(Eins.pixel(Links + d + x, y)) / 64 != qGray(Zwei.pixel(Links + x, y)) / 64;
            }
        Wenigste = std::min(Wenigste, Anders);
    }
    EXPECT_LT(Wenigste, Gezaehlt / 50) << Wenigste << " of " << Gezaehlt;
    EXPECT_FALSE(Bedruckt(Fuenf).isEmpty());
    // A poster that fits its pages, another paper for the pages, a picture: refused.
    const Lauf Klein = Exportieren({"jahresblatt", "--kacheln", "A4", "-o", Pfad("a4.pdf")});
    EXPECT_EQ(Klein.Code, 1);
    EXPECT_TRUE(Klein.Fehler.contains("größeres Papier als A4")) << Klein.Fehler.toStdString();
    EXPECT_EQ(Exportieren({"jahresblatt", "--papier", "Letter", "--kacheln", "A4", "-o", Pfad("l.pdf")}).Code, 1);
    EXPECT_EQ(Exportieren({"jahresblatt", "--papier", "A2", "--kacheln", "A5", "-o", Pfad("a5.pdf")}).Code, 2);
    EXPECT_EQ(Exportieren({"jahresblatt", "--papier", "A2", "--kacheln", "A4", "-o", Pfad("a2.png")}).Code, 2);
}

TEST_F(Papier, AnA0PdfStaysVectorWithItsFontsEmbeddedAndEachMoonIconOnePicture) {
    const QString Pdf = Blatt("a0.pdf", {"--papier", "A0"});
    int Gezeichnet = 0;
    QStringList Bilder;
    for (const QString& z : Werkzeug("pdfimages", {"-list", Pdf}).split('\n')) {
        const QStringList Felder = z.simplified().split(' ');
        if (Felder.size() < 11 || Felder[2] != "image") continue;
        ++Gezeichnet;
        if (!Bilder.contains(Felder[10])) Bilder.append(Felder[10]);
    }
    EXPECT_GT(Gezeichnet, 40);
    EXPECT_EQ(Bilder.size(), 4) << Bilder.join(' ').toStdString();
    const QStringList Schriften = Werkzeug("pdffonts", {Pdf}).split('\n').mid(2);
    for (const QString& s : Schriften) {
        if (!s.trimmed().isEmpty()) {
            EXPECT_TRUE(s.contains(QRegularExpression("\\s+yes\\s+(no|yes)\\s+yes\\s+"))) << s.toStdString();
        }
    }
    EXPECT_TRUE(Werkzeug("pdftotext", {Pdf, "-"}).contains("Neujahr"));
}
