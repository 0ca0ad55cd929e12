// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenster.h"
#include "support/PdfSeiten.h"

#include "platform/Druckdokument.h"
#include "platform/Drucker.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QStandardPaths>
#include <QLineEdit>
#include <QDir>
#include <QWindow>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The width in points of every stroke on the pages of a PDF as Qt writes it: each
// page's content stream, compressed, starts with its scale to points ("s 0 0 -s
// x y cm"); a line "n w ..." sets the width that the next "S" strokes with.
std::vector<double> Strichbreiten(const QString& Pdf) {
    QFile Datei(Pdf);
    if (!Datei.open(QIODevice::ReadOnly)) return {};
    const QByteArray Inhalt = Datei.readAll();
    std::vector<double> Breiten;
    static const QRegularExpression Strom("stream\\r?\\n(.*?)\\r?\\nendstream",
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression Strichbreite("^([0-9.]+) w\\b");
    static const QRegularExpression Massstab("^([-0-9.]+) 0 0 -?[0-9.]+ [-0-9.]+ [-0-9.]+ cm$");
    for (auto it = Strom.globalMatch(QString::fromLatin1(Inhalt)); it.hasNext();) {
        const QByteArray Roh = it.next().captured(1).toLatin1();
        QByteArray Laenge(4, 0);
        for (int i = 0; i < 4; ++i) Laenge[i] = static_cast<char>((Roh.size() * 20) >> (24 - 8 * i));
        const QByteArray Text = qUncompress(Laenge + Roh);
        double Skala = 0, Breite = 0;
        for (const QByteArray& Zeile : Text.split('\n')) {
            const auto m = Massstab.match(QString::fromLatin1(Zeile));
            if (m.hasMatch() && Skala == 0) Skala = std::abs(m.captured(1).toDouble());
            if (const auto w = Strichbreite.match(QString::fromLatin1(Zeile)); w.hasMatch()) Breite = w.captured(1).toDouble();
            if (Zeile == "S" && Skala > 0) Breiten.push_back(Breite * Skala);
        }
    }
    return Breiten;
}

}  // namespace

class Drucken : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setPageSize(QPageSize(QPageSize::A4));
        Drucker().setPageOrientation(QPageLayout::Landscape);
        Drucker().setOutputFileName(Pdf());
    }
    void TearDown() override {
        Drucker().setOutputFileName({});
        FensterTest::TearDown();
    }
    QString Pdf() const { return Temp.path() + "/jahrbogen.pdf"; }
};

TEST_F(Drucken, OneLandscapePageWithTheSheetAtPageSizeLessTheStrips) {
    auto f = StartenUndZeigen();
    JahresblattDrucken(Druckerziel(), AktuelleEinstellung, f->MondBilder);

    const QString Info = Werkzeug("pdfinfo", {Pdf()});
    EXPECT_TRUE(Info.contains(QRegularExpression("Pages:\\s+1\\n"))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression("Title:\\s+Jahrbogen\\n"))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)"))) << Info.toStdString();

    // Where the sheet lies on the paper: from the printable area's corner,
    // (width - 40) x (height - 10) device pixels of it, moved in where the
    // printer's margin is narrower than the edge every side keeps.
    constexpr int Dpi = 100;
    const QImage Bild = Seite(Pdf(), Dpi);
    ASSERT_FALSE(Bild.isNull());
    const double Skala = double(Dpi) / Drucker().resolution();
    const QRect Druckbereich = Drucker().pageRect(QPrinter::DevicePixel).toRect();
    Druckdokument Masse(Druckerziel());
    const DruckEinzugTyp e = Masse.Einzug(PapierrandZentimeter);
    const QRect Erwartet(qRound((Druckbereich.left() + e.Links) * Skala), qRound((Druckbereich.top() + e.Oben) * Skala),
                         qRound((Masse.SeitenBreite() - e.Links - std::max(40, e.Rechts)) / 6 * 6 * Skala),
                         qRound((Masse.SeitenHoehe() - e.Oben - std::max(10, e.Unten)) / 2 * 2 * Skala));
    const QRect Gefunden = Bedruckt(Bild);
    EXPECT_LE(std::abs(Gefunden.left() - Erwartet.left()), 1);
    EXPECT_LE(std::abs(Gefunden.top() - Erwartet.top()), 1);
    EXPECT_LE(std::abs(Gefunden.right() - Erwartet.right()), 1);
    EXPECT_LE(std::abs(Gefunden.bottom() - Erwartet.bottom()), 1);
    // At 300 dpi no pixel within 4 mm of the paper's edge is touched.
    const QImage Fein = Seite(Pdf(), 300);
    const QRect Tinte = Bedruckt(Fein);
    const double mm = 25.4 / 300;
    EXPECT_GE(Tinte.left() * mm, 4.0);
    EXPECT_GE(Tinte.top() * mm, 4.0);
    EXPECT_GE((Fein.width() - 1 - Tinte.right()) * mm, 4.0);
    EXPECT_GE((Fein.height() - 1 - Tinte.bottom()) * mm, 4.0);
}

// Every line of the grid shows along its whole length in a viewer, on white,
// silver and season colours alike, at a coarse and a fine rendering: a quarter
// point at the least, drawn over every fill and text of its box.
TEST_F(Drucken, EveryGridLineShowsAlongItsWholeLengthAt100And300Dpi) {
    auto f = StartenUndZeigen();
    AktuelleEinstellung.Jahr = 2024;
    AktuelleEinstellung.MarkSamstage = AktuelleEinstellung.MarkSonntage = AktuelleEinstellung.MarkFeiertage = true;
    JahresblattDrucken(Druckerziel(), AktuelleEinstellung, f->MondBilder);
    const double Aufloesung = Drucker().resolution();
    Druckdokument Masse(Druckerziel());
    const DruckEinzugTyp e = Masse.Einzug(PapierrandZentimeter);
    const int32_t W = Masse.SeitenBreite() - e.Links - std::max(40, e.Rechts);
    const int32_t H = Masse.SeitenHoehe() - e.Oben - std::max(10, e.Unten);
    const int32_t MB = W / 6, MH = H / 2, rh = MH / 34;
    const int32_t Strich = static_cast<int32_t>(std::ceil(Aufloesung * 0.25 / 72));
    ASSERT_GE(Strich * 72.0 / Aufloesung, 0.25);
    const QPointF Ecke = Drucker().pageRect(QPrinter::DevicePixel).topLeft() + QPointF(e.Links, e.Oben);

    for (const int Dpi : {100, 300}) {
        SCOPED_TRACE(Dpi);
        const QImage Bild = Seite(Pdf(), Dpi).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(Bild.isNull());
        const double k = Dpi / Aufloesung;
        const auto Grau = [&](double x, double y) {
            return qGray(Bild.pixel(std::clamp(int(x), 0, Bild.width() - 1), std::clamp(int(y), 0, Bild.height() - 1)));
        };
        // A line of device pixels a..a+Strich-1 across, from b0 to b1 along: at every
        // rendered pixel along it, the darkest pixel across it is clearly darker than
        // the paper beside it.
        int Geprueft = 0;
        const auto Linie = [&](bool Waagrecht, int32_t a, int32_t b0, int32_t b1, const char* Was) {
            const double Mitte = (a + Strich / 2.0) * k, Rand = 3.0 * std::max(1.0, k * rh / 12);
            for (double b = b0 * k + 2; b < b1 * k - 2; b += 1) {
                int Dunkel = 255, Hell = 0;
                for (double d = -1; d <= 1; d += 1) {
                    const double q = Mitte + d + (Waagrecht ? Ecke.y() : Ecke.x()) * k;
                    const double l = b + (Waagrecht ? Ecke.x() : Ecke.y()) * k;
                    Dunkel = std::min(Dunkel, Waagrecht ? Grau(l, q) : Grau(q, l));
                }
                for (double d : {-Rand, Rand}) {
                    const double q = Mitte + d + (Waagrecht ? Ecke.y() : Ecke.x()) * k;
                    const double l = b + (Waagrecht ? Ecke.x() : Ecke.y()) * k;
                    Hell = std::max(Hell, Waagrecht ? Grau(l, q) : Grau(q, l));
                }
                if (Hell < 150) continue;  // where another line crosses
                ++Geprueft;
                if (Dunkel > Hell - 35) {
                    ADD_FAILURE() << Was << " at " << a << ", " << b / k << ": " << Dunkel << " beside " << Hell;
                    return;
                }
            }
        };
        for (int i = 0; i <= 6; ++i) Linie(false, std::min(i * MB, W - Strich), 0, std::min(2 * MH, H), "box border");
        for (int j = 0; j <= 2; ++j) Linie(true, std::min(j * MH, H - Strich), 0, std::min(6 * MB, W), "box border");
        for (int Monat = 1; Monat <= 12; ++Monat) {
            const int32_t x0 = MB * ((Monat - 1) % 6), y0 = MH * ((Monat - 1) / 6);
            const int32_t Tage = TageImMonat(DatumTyp{1, static_cast<uint8_t>(Monat), 2024});
            for (int Tag = 1; Tag <= Tage; ++Tag)
                Linie(true, y0 + (Tag + 1) * rh + rh - Strich, x0 + MB * 17 / 100, x0 + MB, "row line");
        }
        EXPECT_GT(Geprueft, 366 * 100 * Dpi / 100);
    }

    // Every line is stroked a quarter point wide at least.
    const std::vector<double> Breiten = Strichbreiten(Pdf());
    EXPECT_GE(Breiten.size(), 366u + 10u);
    for (const double b : Breiten) ASSERT_GE(b, 0.25);
}

TEST_F(Drucken, PageTextHoldsTheMonthsAndDaysOfTheYear) {
    auto f = StartenUndZeigen();
    JahresblattDrucken(Druckerziel(), AktuelleEinstellung, f->MondBilder);
    const QString Text = Werkzeug("pdftotext", {"-layout", Pdf(), "-"});
    for (const char* Wort : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                             "Oktober", "November", "Dezember", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So", "31."})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Wort))) << Wort;
}

TEST_F(Drucken, ThePrintedPageIsTheSameAfterAnyZoom) {
    auto f = StartenUndZeigen();
    JahresblattDrucken(Druckerziel(), AktuelleEinstellung, f->MondBilder);
    const QImage Vorher = Seite(Pdf(), 60);
    ASSERT_FALSE(Vorher.isNull());
    for (QAction* Befehl : {f->MainMenuZoomIn, f->MainMenuZoomIn, f->MainMenuZoomOut, f->MainMenuFit}) {
        Befehl->trigger();
        QFile::remove(Pdf());
        JahresblattDrucken(Druckerziel(), AktuelleEinstellung, f->MondBilder);
        EXPECT_EQ(Seite(Pdf(), 60), Vorher) << "panel height " << f->MainPanel->height();
    }
}

TEST_F(Drucken, CommandProposesLandscapeAndPrintsOnlyWhenTheDialogIsAccepted) {
    auto f = StartenUndZeigen();
    struct Case { bool Annehmen; bool Gedruckt; };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.Annehmen);
        QFile::remove(Pdf());
        Drucker().setPageOrientation(QPageLayout::Portrait);
        bool Quer = false, Gezeigt = false;
        QTimer Takt;
        Takt.setInterval(10);
        QObject::connect(&Takt, &QTimer::timeout, [&] {
            if (!f->PrintDialog->isVisible()) return;
            Gezeigt = true;
            Quer = Drucker().pageLayout().orientation() == QPageLayout::Landscape;
            c.Annehmen ? f->PrintDialog->accept() : f->PrintDialog->reject();
        });
        Takt.start();
        Meldungen m;
        f->MainMenuDrucken->trigger();
        EXPECT_TRUE(Gezeigt);
        EXPECT_TRUE(Quer) << "landscape is set before the dialog";
        EXPECT_EQ(QFile::exists(Drucker().outputFileName()) && !Drucker().outputFileName().isEmpty(), c.Gedruckt);
        EXPECT_TRUE(m.Texte.empty());
    }
}

// The year sheet and the flight diary share the dialog and the printer; each
// showing proposes what the program set just before, whatever an earlier
// print chose.
TEST_F(Drucken, EachShowingOfTheDialogTakesTheOrientationSetBeforeIt) {
    auto f = StartenUndZeigen();
    const QPageLayout::Orientation Folge[] = {QPageLayout::Portrait, QPageLayout::Landscape, QPageLayout::Portrait,
                                              QPageLayout::Landscape};
    for (const QPageLayout::Orientation Vorher : Folge) {
        SCOPED_TRACE(Vorher);
        Drucker().setPageOrientation(Vorher);
        QTimer::singleShot(0, f->PrintDialog, [&] { f->PrintDialog->accept(); });
        ASSERT_EQ(f->PrintDialog->exec(), QDialog::Accepted);
        EXPECT_EQ(Drucker().pageLayout().orientation(), Vorher);
    }
}

TEST_F(Drucken, TheYearSheetAfterAPortraitPrintIsLandscape) {
    auto f = StartenUndZeigen();
    Drucker().setPageOrientation(QPageLayout::Portrait);
    QTimer::singleShot(0, f->PrintDialog, [&] { f->PrintDialog->accept(); });
    ASSERT_EQ(f->PrintDialog->exec(), QDialog::Accepted);

    QTimer Takt;
    Takt.setInterval(10);
    QObject::connect(&Takt, &QTimer::timeout, [&] {
        if (f->PrintDialog->isVisible()) f->PrintDialog->accept();
    });
    Takt.start();
    QFile::remove(Pdf());
    f->MainMenuDrucken->trigger();
    const QString Info = Werkzeug("pdfinfo", {Pdf()});
    EXPECT_TRUE(Info.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts"))) << Info.toStdString();
}

// Asked for from another window (the flight diary's preview), the dialog comes
// up over that window, not over the main window, which would cover it.
TEST_F(Drucken, TheDialogBelongsToTheWindowThatIsActiveWhenItIsShown) {
    auto f = StartenUndZeigen();
    QWidget Anderes;
    Anderes.show();
    Anderes.activateWindow();
    ASSERT_TRUE(Warten([&] { return QApplication::activeWindow() == &Anderes; }));
    const QWindow* Ueber = nullptr;
    QTimer::singleShot(0, f->PrintDialog, [&] {
        Ueber = f->PrintDialog->windowHandle()->transientParent();
        f->PrintDialog->reject();
    });
    f->PrintDialog->exec();
    EXPECT_EQ(Ueber, Anderes.windowHandle());
}

// Printing to a file, the dialog proposes Jahrbogen-<Jahr>.pdf in the documents
// folder (the home folder while there is none); each showing with the year of
// the sheet, but a name the user typed stays.
TEST_F(Drucken, ToAFileTheDialogProposesTheSheetsNameInTheDocumentsFolder) {
    Drucker().setOutputFileName({});
    auto f = StartenUndZeigen();
    auto* Feld = f->PrintDialog->findChild<QLineEdit*>("filename");
    ASSERT_TRUE(Feld);
    const QString Dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    struct Case {
        int32_t Jahr;
        bool OrdnerDa;
        QString Getippt;  // typed into the field before the showing
        QString Vorschlag;
    };
    const Case cases[] = {
        {2024, false, {}, QDir::homePath() + "/Jahrbogen-2024.pdf"},
        {2025, true, {}, Dokumente + "/Jahrbogen-2025.pdf"},
        {2026, true, {}, Dokumente + "/Jahrbogen-2026.pdf"},
        {2027, true, "/tmp/meiner.pdf", "/tmp/meiner.pdf"},
    };
    QDir(Dokumente).removeRecursively();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Jahr);
        if (c.OrdnerDa) QDir().mkpath(Dokumente);
        if (!c.Getippt.isEmpty()) Feld->setText(c.Getippt);
        AktuelleEinstellung.Jahr = c.Jahr;
        QString Gezeigt;
        QTimer::singleShot(0, f->PrintDialog, [&] {
            Gezeigt = Feld->text();
            f->PrintDialog->reject();
        });
        f->MainMenuDrucken->trigger();
        EXPECT_EQ(Gezeigt, c.Vorschlag);
    }
}

// "Als PDF speichern…" (Ctrl+Shift+S): a save dialog proposing Jahrbogen-<year>.pdf in the
// documents folder, and the file written as the export writes it, whole or not at all.
TEST_F(Drucken, SavingAsPdfProposesTheYearInTheDocumentsFolderAndWritesOneLandscapePage) {
    const QByteArray HeimVorher = qgetenv("HOME");
    qputenv("HOME", Temp.path().toUtf8());
    const QString Dokumente = Temp.path() + "/Documents";
    ASSERT_TRUE(QDir().mkpath(Dokumente));
    auto f = StartenUndZeigen();
    QApplication::setActiveWindow(f.get());
    EXPECT_EQ(f->MainMenuAlsPdf->shortcut(), QKeySequence("Ctrl+Shift+S"));
    AktuelleEinstellung.Jahr = 2031;
    struct Case {
        QString Name;  // empty: the proposal taken; "-": cancelled
        QString Datei;
    };
    const Case cases[] = {
        {"-", ""},
        {"", Dokumente + "/Jahrbogen-2031.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        QApplication::setActiveWindow(f.get());
        QString Vorschlag;
        QTimer Waechter;
        QObject::connect(&Waechter, &QTimer::timeout, [&] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << m->text().toStdString();
                m->reject();
                return;
            }
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || d->objectName() != "AlsPdfSpeichern") return;
            Vorschlag = d->selectedFiles().value(0);
            if (c.Name == "-") {
                d->reject();
                return;
            }
            static_cast<QDialog*>(d)->accept();
        });
        Waechter.start(20);
        QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        Waechter.stop();
        EXPECT_EQ(Vorschlag, Dokumente + "/Jahrbogen-2031.pdf");
        EXPECT_EQ(QDir(Dokumente).entryList(QDir::Files).size(), c.Name == "-" ? 0 : 1);
        if (c.Datei.isEmpty()) continue;
        ASSERT_TRUE(QFileInfo::exists(c.Datei));
        EXPECT_EQ(Seiten(c.Datei), 1);
        const QString Info = Werkzeug("pdfinfo", {c.Datei});
        EXPECT_TRUE(Info.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)"))) << Info.toStdString();
        EXPECT_TRUE(Werkzeug("pdftotext", {c.Datei, "-"}).contains(QRegularExpression("Januar\\s+2031")));
    }
    EXPECT_FALSE(QFileInfo::exists(Drucker().outputFileName())) << "the printer is not used";
    qputenv("HOME", HeimVorher);
}

TEST_F(Drucken, AChosenPaperIsProposedDrawnOnAndGivenBackAfterThePrint) {
    // Upright A3, half a year a page: the dialog proposes it, the file gets two
    // A3 pages, and the printer keeps its paper for the flight diary.
    auto f = StartenUndZeigen();
    AktuelleEinstellung.Papier = 1;
    AktuelleEinstellung.Hochformat = true;
    AktuelleEinstellung.Aufteilung = 2;
    QFile::remove(Pdf());
    Drucker().setPageSize(QPageSize(QPageSize::A4));
    QPageSize Vorgeschlagen;
    QPageLayout::Orientation Lage = QPageLayout::Landscape;
    QTimer Takt;
    Takt.setInterval(10);
    QObject::connect(&Takt, &QTimer::timeout, [&] {
        if (!f->PrintDialog->isVisible()) return;
        Vorgeschlagen = Drucker().pageLayout().pageSize();
        Lage = Drucker().pageLayout().orientation();
        f->PrintDialog->accept();
    });
    Takt.start();
    Meldungen m;
    f->MainMenuDrucken->trigger();
    EXPECT_EQ(Vorgeschlagen.id(), QPageSize::A3);
    EXPECT_EQ(Lage, QPageLayout::Portrait);
    EXPECT_EQ(Seiten(Drucker().outputFileName()), 2);
    EXPECT_TRUE(Werkzeug("pdfinfo", {Drucker().outputFileName()}).contains("(A3)"));
    EXPECT_EQ(Drucker().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_TRUE(m.Texte.empty());
}
