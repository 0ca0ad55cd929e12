#include "Fenster.h"

#include "platform/Drucker.h"

#include <QAction>
#include <QApplication>
#include <QWindow>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>

#include <string>

namespace {

// Output of a poppler tool; a failure fails the test.
QString Werkzeug(const QString& Programm, const QStringList& Argumente) {
    QProcess p;
    p.start(Programm, Argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << Programm.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page rendered at Dpi dots per inch.
QImage Seite(const QString& Pdf, int Dpi) {
    const QString Stamm = Pdf + ".seite";
    Werkzeug("pdftoppm", {"-r", QString::number(Dpi), "-png", "-singlefile", Pdf, Stamm});
    const QImage Bild(Stamm + ".png");
    QFile::remove(Stamm + ".png");
    return Bild.convertToFormat(QImage::Format_RGB32);
}

// Smallest rectangle around everything that is not white.
QRect Bedruckt(const QImage& Bild) {
    QRect r;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x)
            if ((Bild.pixel(x, y) & 0xffffff) != 0xffffff) r |= QRect(x, y, 1, 1);
    return r;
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
    JahresblattDrucken(AktuelleEinstellung, f->MondBilder);

    const QString Info = Werkzeug("pdfinfo", {Pdf()});
    EXPECT_TRUE(Info.contains(QRegularExpression("Pages:\\s+1\\n"))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression("Title:\\s+Jahrbogen\\n"))) << Info.toStdString();
    EXPECT_TRUE(Info.contains(QRegularExpression("Page size:\\s+84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)"))) << Info.toStdString();

    // Where the sheet lies on the paper: from the printable area's corner,
    // (width - 40) x (height - 10) device pixels of it.
    constexpr int Dpi = 100;
    const QImage Bild = Seite(Pdf(), Dpi);
    ASSERT_FALSE(Bild.isNull());
    const double Skala = double(Dpi) / Drucker().resolution();
    const QRect Druckbereich = Drucker().pageRect(QPrinter::DevicePixel).toRect();
    const QRect Erwartet(qRound(Druckbereich.left() * Skala), qRound(Druckbereich.top() * Skala),
                         qRound((DruckerSeitenBreite() - 40) / 6 * 6 * Skala),
                         qRound((DruckerSeitenHoehe() - 10) / 2 * 2 * Skala));
    const QRect Gefunden = Bedruckt(Bild);
    EXPECT_LE(std::abs(Gefunden.left() - Erwartet.left()), 1);
    EXPECT_LE(std::abs(Gefunden.top() - Erwartet.top()), 1);
    EXPECT_LE(std::abs(Gefunden.right() - Erwartet.right()), 1);
    EXPECT_LE(std::abs(Gefunden.bottom() - Erwartet.bottom()), 1);
}

TEST_F(Drucken, PageTextHoldsTheMonthsAndDaysOfTheYear) {
    auto f = StartenUndZeigen();
    JahresblattDrucken(AktuelleEinstellung, f->MondBilder);
    const QString Text = Werkzeug("pdftotext", {"-layout", Pdf(), "-"});
    for (const char* Wort : {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                             "Oktober", "November", "Dezember", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So", "31."})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Wort))) << Wort;
}

TEST_F(Drucken, ThePrintedPageIsTheSameAfterAnyZoom) {
    auto f = StartenUndZeigen();
    JahresblattDrucken(AktuelleEinstellung, f->MondBilder);
    const QImage Vorher = Seite(Pdf(), 60);
    ASSERT_FALSE(Vorher.isNull());
    for (QAction* Befehl : {f->MainMenuZoomIn, f->MainMenuZoomIn, f->MainMenuZoomOut, f->MainMenuFit}) {
        Befehl->trigger();
        QFile::remove(Pdf());
        JahresblattDrucken(AktuelleEinstellung, f->MondBilder);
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
