// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window: it builds the page list when shown, shows the current
// sheet centred in its panel, pages through the sheets and keeps the status bar
// in step.
#include "Flugbuch.h"
#include "support/Kuerzel.h"
#include "support/PdfSeiten.h"

#include "flightdiary/FlugbuchDruck.h"
#include "flightdiary/Preview.h"
#include "platform/Drucker.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

class VorschauTest : public FlugbuchTest {
protected:
    void SetUp() override {
        FlugbuchTest::SetUp();
        Form = std::make_unique<TPreviewForm>(FlugbuchDaten());
    }
    void TearDown() override {
        Form.reset();
        FlugbuchTest::TearDown();
    }

    QString Status() const { return Form->PreviewStatusPanels[0]->text(); }
    // The part of the surface the image shows.
    QImage Sichtbar() const {
        return Form->PreviewImage->Oberflaeche().copy(0, 0, Form->PreviewImage->width(), Form->PreviewImage->height());
    }
    void BildPruefen() const {
        const int32_t h = Form->PreviewPanel->height() - 8;
        EXPECT_EQ(Form->VorschauBildHoehe(), h);
        EXPECT_EQ(Form->VorschauBildBreite(), SeitenBreite(h));
        const QRect g = Form->PreviewImage->geometry();
        EXPECT_EQ(g, QRect((Form->PreviewPanel->width() - SeitenBreite(h)) / 2, 4, SeitenBreite(h), h));
        const QImage& o = Form->PreviewImage->Oberflaeche();
        EXPECT_GE(o.width(), std::max(3000, g.width()));
        EXPECT_GE(o.height(), std::max(1500, g.height()));
    }

    std::unique_ptr<TPreviewForm> Form;
};

TEST_F(VorschauTest, LayoutOfTheWindow) {
    EXPECT_EQ(Form->windowTitle(), "Ausdruck von Modellspeicherdaten");
    EXPECT_EQ(Form->ButtonPanel->height(), 66);
    struct Case {
        QPushButton* Knopf;
        const char* Text;
    };
    // Each with its own mnemonic; the closing button is not named after the End
    // key ("Ende" on a German keyboard), which goes to the last sheet.
    const Case cases[] = {{Form->ZurueckButton, "< &Zurück"}, {Form->WeiterButton, "&Weiter >"},
                          {Form->OkButton, "&Schließen"}, {Form->DruckButton, "&Drucken"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.Knopf->text(), c.Text);
        EXPECT_EQ(c.Knopf->size(), QSize(73, 25));
    }
    // Two rows: "<" ">" above "Ende" "Drucken".
    EXPECT_EQ(Form->ZurueckButton->y(), Form->WeiterButton->y());
    EXPECT_LT(Form->ZurueckButton->x(), Form->WeiterButton->x());
    EXPECT_GT(Form->OkButton->y(), Form->ZurueckButton->y());
    EXPECT_EQ(Form->OkButton->x(), Form->ZurueckButton->x());
    EXPECT_EQ(Form->DruckButton->x(), Form->WeiterButton->x());
    EXPECT_EQ(KuerzelFehler(*Form), "");
    EXPECT_EQ(Form->PreviewStatusPanels[0]->width(), 200);
    EXPECT_EQ(Form->PreviewStatusPanels[1]->width(), 50);
    EXPECT_FALSE(Form->VorschauAktiv);
}

TEST_F(VorschauTest, ShowingBuildsTheListAndDrawsSheetOne) {
    Bereich(1, 1, 31, 3, 2010);
    SeitenFreigeben(Job());
    Job().AktSeite = 1;
    Form->show();
    EXPECT_TRUE(Form->VorschauAktiv);
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 90);
    EXPECT_EQ(Status(), "Seite 1 von 90");
    EXPECT_EQ(Form->PreviewStatusPanels[1]->text(), "");
    BildPruefen();
    // The window takes the screen less a small border.
    const QRect s = Form->screen()->geometry();
    EXPECT_EQ(Form->size(), QSize(s.width() - 4, s.height() - 40));
    // The image holds the frame of a sheet.
    const QImage b = Sichtbar();
    const BlattMasseTyp m = BlattMasse(FlugbuchDaten(), Form->VorschauBildHoehe());
    EXPECT_EQ(b.pixel(m.L, m.B - 1), qRgb(0, 0, 0));
    EXPECT_EQ(b.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(VorschauTest, PagingMovesThroughTheSheetsAndStopsAtTheEnds) {
    Bereich(1, 1, 3, 1, 2010);
    Job().AktSeite = 1;
    Form->show();
    const QImage Blatt1 = Sichtbar();
    struct Case {
        QPushButton* TPreviewForm::*Knopf;
        const char* Status;
        bool Neu;
    };
    const Case cases[] = {
        {&TPreviewForm::ZurueckButton, "Seite 1 von 3", false},
        {&TPreviewForm::WeiterButton, "Seite 2 von 3", true},
        {&TPreviewForm::WeiterButton, "Seite 3 von 3", true},
        {&TPreviewForm::WeiterButton, "Seite 3 von 3", false},
        {&TPreviewForm::ZurueckButton, "Seite 2 von 3", true},
        {&TPreviewForm::ZurueckButton, "Seite 1 von 3", true},
        {&TPreviewForm::ZurueckButton, "Seite 1 von 3", false},
    };
    QImage Vorher = Blatt1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status);
        ((*Form).*c.Knopf)->click();
        EXPECT_EQ(Status(), c.Status);
        const QImage Jetzt = Sichtbar();
        EXPECT_EQ(Jetzt != Vorher, c.Neu);
        Vorher = Jetzt;
    }
    EXPECT_EQ(Vorher, Blatt1);
}

TEST_F(VorschauTest, TheKeysOfAViewerPageCloseAndPrintWhicheverButtonHasTheFocus) {
    Bereich(1, 1, 3, 1, 2010);
    Job().AktSeite = 1;
    Form->show();
    QApplication::setActiveWindow(Form.get());
    Form->DruckButton->setFocus();
    const QImage Blatt1 = Sichtbar();
    struct Case {
        Qt::Key Taste;
        int32_t Seite;
    };
    const Case cases[] = {{Qt::Key_Right, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_Right, 3}, {Qt::Key_Home, 1},
                          {Qt::Key_End, 3},   {Qt::Key_Left, 2},     {Qt::Key_PageUp, 1}, {Qt::Key_PageUp, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QTest::toString(QKeySequence(c.Taste)));
        QTest::keyClick(QApplication::focusWidget(), c.Taste);
        EXPECT_EQ(Job().AktSeite, c.Seite);
        EXPECT_EQ(Status(), QString("Seite %1 von 3").arg(c.Seite));
        EXPECT_EQ(Sichtbar() == Blatt1, c.Seite == 1);
    }
    // Ctrl+P: the print dialog with every sheet.
    int Bis = 0;
    QTimer Wache;
    QObject::connect(&Wache, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            Bis = d->toPage();
            d->reject();
        }
    });
    Wache.start(20);
    Form->ZurueckButton->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Bis, 3);
    QApplication::setActiveWindow(Form.get());
    QTest::keyClick(Form->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->VorschauAktiv);
}

TEST_F(VorschauTest, SavingAsPdfWritesEverySheetUnderTheDiarysNameInTheDocumentsFolder) {
    QTemporaryDir Heim;
    ASSERT_TRUE(Heim.isValid());
    const QByteArray HeimVorher = qgetenv("HOME");
    qputenv("HOME", Heim.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(Heim.path() + "/Documents"));
    const QString Soll = Heim.path() + "/Documents/Flugtagebuch-Rozuvivi-2010.pdf";
    Bereich(1, 1, 3, 1, 2010);
    Job().AktSeite = 1;
    Form->show();
    QApplication::setActiveWindow(Form.get());
    QString Vorschlag;
    QTimer Waechter;
    QObject::connect(&Waechter, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            Vorschlag = d->selectedFiles().value(0);
            static_cast<QDialog*>(d)->accept();
        }
    });
    Waechter.start(20);
    QTest::keyClick(Form->DruckButton, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Vorschlag, Soll);
    ASSERT_TRUE(QFileInfo::exists(Soll));
    EXPECT_EQ(Seiten(Soll), 3);
    EXPECT_EQ(Status(), "Seite 1 von 3") << "the sheet on view, as after printing";
    // The button does the same.
    QFile::remove(Soll);
    Form->PdfButton->click();
    EXPECT_EQ(Seiten(Soll), 3);
    qputenv("HOME", HeimVorher);
}

// The rows below the panel take their heights from the fonts of the machine and
// settle after the first drawing: the panel then changes height on its own.
TEST_F(VorschauTest, TheSheetFollowsItsPanelWhenTheRowsBelowChange) {
    Bereich(1, 1, 31, 3, 2010);
    Form->show();
    const QSize Fenster = Form->size();
    for (const int Hoehe : {Form->PreviewStatusBar->height() + 1, 40, 20}) {
        SCOPED_TRACE(Hoehe);
        Form->PreviewStatusBar->setFixedHeight(Hoehe);
        Form->layout()->activate();
        EXPECT_EQ(Form->size(), Fenster);
        BildPruefen();
    }
}

TEST_F(VorschauTest, PanelSizeSetsTheSheetSize) {
    Bereich(1, 1, 31, 3, 2010);
    Form->show();
    Form->PreviewPanel->setFixedHeight(600);
    Form->layout()->activate();
    Form->FormResize();
    EXPECT_EQ(Form->VorschauBildHoehe(), 592);
    EXPECT_EQ(Form->VorschauBildBreite(), 418);
    EXPECT_EQ(Form->PreviewImage->geometry(), QRect((Form->PreviewPanel->width() - 418) / 2, 4, 418, 592));
}

TEST_F(VorschauTest, ResizeRedrawsOnlyWhileActive) {
    Bereich(1, 1, 31, 3, 2010);
    Form->show();
    const QRect Vorher = Form->PreviewImage->geometry();
    Form->resize(900, 700);
    BildPruefen();
    EXPECT_NE(Form->PreviewImage->geometry(), Vorher);
    // After "Ende" a resize changes nothing.
    Form->OkButtonClick();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->VorschauAktiv);
    const QRect Verborgen = Form->PreviewImage->geometry();
    Form->resize(700, 500);
    Form->FormResize();
    EXPECT_EQ(Form->PreviewImage->geometry(), Verborgen);
}

TEST_F(VorschauTest, TallPanelShowsTheWholeSheet) {
    // A preview area taller than the image's design size still shows the sheet's foot.
    Bereich(1, 1, 31, 3, 2010);
    Form->show();
    Form->PreviewPanel->setFixedHeight(2400);
    Form->layout()->activate();
    Form->FormResize();
    BildPruefen();
    const BlattMasseTyp m = BlattMasse(FlugbuchDaten(), Form->VorschauBildHoehe());
    EXPECT_GT(m.B, 1500);
    const QImage b = Sichtbar();
    EXPECT_EQ(b.pixel((m.L + m.R) / 3, m.B - 1), qRgb(0, 0, 0));
}

TEST_F(VorschauTest, EmptyRangeShowsAWhitePageAndSheetZero) {
    Bereich(20, 3, 10, 3, 2010);
    Job().AktSeite = 1;
    Form->show();
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 0);
    EXPECT_EQ(Status(), "Seite 0 von 0");
    const QImage b = Sichtbar();
    ASSERT_FALSE(b.isNull());
    for (int y = 0; y < b.height(); y += 7)
        for (int x = 0; x < b.width(); x += 7) ASSERT_EQ(b.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    Form->WeiterButton->click();
    EXPECT_EQ(Status(), "Seite 0 von 0");
}

// Printing and saving as PDF do not page: the sheet on view, its number and the
// next step from it stay as they were, whichever sheets were printed.
TEST_F(VorschauTest, PrintingLeavesTheSheetOnViewAndItsNumber) {
    QTemporaryDir Temp;
    Drucker().setOutputFormat(QPrinter::PdfFormat);
    Drucker().setOutputFileName(Temp.path() + "/blatt.pdf");
    const QByteArray HeimVorher = qgetenv("HOME");
    qputenv("HOME", Temp.path().toUtf8());
    Bereich(1, 1, 31, 3, 2010);
    Job().AktSeite = 1;
    Form->show();
    Form->WeiterButton->click();
    Form->WeiterButton->click();
    const QImage Blatt3 = Sichtbar();
    // Whatever dialog comes up is answered with yes: every sheet, or the file proposed.
    QTimer Waechter;
    QObject::connect(&Waechter, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    Waechter.start(20);
    struct Case {
        const char* Was;
        std::function<void()> Drucken;
    };
    const Case cases[] = {
        {"Drucken", [&] { Form->DruckButton->click(); }},
        {"Als PDF speichern", [&] { Form->PdfButton->click(); }},
        {"Drucken once more", [&] { Form->DruckButton->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Was);
        c.Drucken();
        EXPECT_EQ(Job().AktSeite, 3);
        EXPECT_EQ(Status(), "Seite 3 von 90");
        // On view is sheet 3 as it draws now: the dialogs may have let the
        // window's rows settle to other heights (the system's fonts decide).
        const QImage Gezeigt = Sichtbar();
        Form->FormResize();
        EXPECT_EQ(Sichtbar(), Gezeigt);
        if (Gezeigt.size() == Blatt3.size()) {
            EXPECT_EQ(Gezeigt, Blatt3);
        }
    }
    EXPECT_EQ(Seiten(Temp.path() + "/blatt.pdf"), 90);
    EXPECT_EQ(Seiten(Temp.path() + "/Flugtagebuch-Rozuvivi-2010.pdf"), 90);
    Form->WeiterButton->click();
    EXPECT_EQ(Status(), "Seite 4 von 90");
    Form->ZurueckButton->click();
    Form->ZurueckButton->click();
    EXPECT_EQ(Status(), "Seite 2 von 90");
    qputenv("HOME", HeimVorher);
}

// A print that fails on its way (its message shown and closed) leaves the sheet
// on view too.
TEST_F(VorschauTest, AFailedPrintLeavesTheSheetOnViewAndItsNumber) {
    QTemporaryDir Temp;
    const QByteArray HeimVorher = qgetenv("HOME");
    qputenv("HOME", Temp.path().toUtf8());
    Bereich(1, 1, 31, 3, 2010);
    Job().AktSeite = 1;
    Form->show();
    Form->WeiterButton->click();
    // A margin whose device units leave 32 bits: no sheet can be drawn.
    Job().LinkerRand = 1e9;
    QString Meldung;
    QTimer Waechter;
    QObject::connect(&Waechter, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) Meldung = m->text();
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
    });
    Waechter.start(20);
    Form->PdfButton->click();
    EXPECT_FALSE(Meldung.isEmpty());
    EXPECT_EQ(Job().AktSeite, 2);
    EXPECT_EQ(Status(), "Seite 2 von 90");
    EXPECT_FALSE(QFileInfo::exists(Temp.path() + "/Flugtagebuch-Rozuvivi-2010.pdf"));
    qputenv("HOME", HeimVorher);
}

TEST_F(VorschauTest, ShowingAgainRebuildsFromTheJob) {
    Bereich(1, 1, 31, 3, 2010);
    Form->show();
    Form->WeiterButton->click();
    Form->OkButtonClick();
    Job().DatumBis.Tag = 10;
    Job().DatumBis.Monat = 1;
    Job().AktSeite = 1;
    Form->show();
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 10);
    EXPECT_EQ(Status(), "Seite 1 von 10");
}

}  // namespace
