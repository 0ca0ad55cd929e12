// SPDX-License-Identifier: GPL-3.0-or-later
// The flight diary in real windows on an X server (run under xvfb-run): the
// setup dialog hands over to the preview, which shows sheet 1 and pages with
// "<" and ">" while its status bar follows. Pictures of both windows are left
// in the build folder for a look.
#include <gtest/gtest.h>

#include "../settings/SpeicherUmgebung.h"

#include "flightdiary/Druck.h"
#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "settings/Einstell.h"
#include "settings/l_regist.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// What the screen shows of a window, as the user sees it.
QImage AmSchirm(QWidget& w) {
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void Ablegen(QWidget& w, const char* Name) {
    AmSchirm(w).save(QStringLiteral(JAHRBOGEN_BINARY_DIR "/") + Name);
}

void Klicken(QPushButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

class FlugbuchFenster : public SpeicherUmgebung {};

TEST_F(FlugbuchFenster, PreviewShowsSheetOneAndPagesThroughTheSheets) {
    // A home of the test's own, where the print and save dialogs propose their file.
    const QString Dokumente = Temp.path() + "/heim/Documents";
    ASSERT_TRUE(QDir().mkpath(Dokumente));
    qputenv("HOME", QFile::encodeName(Temp.path() + "/heim"));
    int argc = 1;
    char Name[] = "flightdiary_fenster";
    char* argv[] = {Name, nullptr};
    QApplication Anwendung(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");

    ProgrammKennungSetzen();

    auto Dialog = std::make_unique<TFlugbuchSetupForm>(FlugbuchDaten());
    auto Vorschau = std::make_unique<TPreviewForm>(FlugbuchDaten());
    FlugbuchSetupForm = Dialog.get();
    PreviewForm = Vorschau.get();

    // The menu command shows the dialog.
    Dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
    QTest::qWait(200);
    Ablegen(*Dialog, "flugbuch_dialog.png");
    // The text beside a check box ticks it as the box's own does.
    for (QLabel* l : Dialog->findChildren<QLabel*>()) {
        QAbstractButton* Knopf = l->text() == "Wochenenden" ? static_cast<QAbstractButton*>(Dialog->WochenendeDoppelCheckBox)
                                 : l->text() == "igen Druck" ? Dialog->DoppelseitigCheckBox
                                                              : nullptr;
        if (!Knopf) continue;
        SCOPED_TRACE(l->text().toStdString());
        const bool Vorher = Knopf->isChecked();
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_NE(Knopf->isChecked(), Vorher);
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_EQ(Knopf->isChecked(), Vorher);
    }
    // With nothing stored: this year's flying season, whole sheets.
    const int32_t Jahr = VorgabeJahr();
    EXPECT_EQ(Dialog->JahrEdit->text(), QString::number(Jahr));
    EXPECT_TRUE(Dialog->KomplettRadioButton->isChecked());
    QTest::mouseClick(Dialog->VorlageRadioButton, Qt::LeftButton, {}, QPoint(8, Dialog->VorlageRadioButton->height() / 2));
    EXPECT_TRUE(Dialog->VorlageRadioButton->isChecked());
    QTest::mouseClick(Dialog->KomplettRadioButton, Qt::LeftButton, {}, QPoint(8, Dialog->KomplettRadioButton->height() / 2));
    EXPECT_TRUE(Dialog->KomplettRadioButton->isChecked());

    Klicken(Dialog->DruckButton);
    EXPECT_FALSE(Dialog->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Vorschau.get()));
    QTest::qWait(300);
    EXPECT_TRUE(Vorschau->VorschauAktiv);
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 214);  // 1 April to 31 October
    EXPECT_EQ(Vorschau->PreviewStatusPanels[0]->text(), "Seite 1 von 214");
    // The sheet fills the panel's height and sits in its middle.
    const QRect Bild = Vorschau->PreviewImage->geometry();
    EXPECT_EQ(Bild.top(), 4);
    EXPECT_EQ(Bild.height(), Vorschau->PreviewPanel->height() - 8);
    EXPECT_LE(std::abs(Bild.center().x() - Vorschau->PreviewPanel->width() / 2), 1);
    Ablegen(*Vorschau, "flugbuch_vorschau.png");

    const QImage Blatt1 = AmSchirm(*Vorschau);
    struct Case {
        QPushButton* TPreviewForm::*Knopf;
        const char* Status;
        int32_t AktSeite;
        bool Neu;  // the sheet on the screen changes
    };
    const Case cases[] = {
        {&TPreviewForm::ZurueckButton, "Seite 1 von 214", 1, false},
        {&TPreviewForm::WeiterButton, "Seite 2 von 214", 2, true},
        {&TPreviewForm::WeiterButton, "Seite 3 von 214", 3, true},
        {&TPreviewForm::ZurueckButton, "Seite 2 von 214", 2, true},
        {&TPreviewForm::ZurueckButton, "Seite 1 von 214", 1, true},
    };
    QImage Vorher = Blatt1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Status);
        Klicken((*Vorschau).*c.Knopf);
        QTest::qWait(100);
        EXPECT_EQ(Vorschau->PreviewStatusPanels[0]->text(), c.Status);
        EXPECT_EQ(FlugbuchDaten().AktSeite, c.AktSeite);
        const QImage Jetzt = AmSchirm(*Vorschau);
        EXPECT_EQ(Jetzt != Vorher, c.Neu);
        Vorher = Jetzt;
    }
    EXPECT_EQ(Vorher, Blatt1);

    // Printing (to the file the print dialog proposes) and saving as PDF leave
    // the sheet on view and its number.
    Klicken(Vorschau->WeiterButton);
    Klicken(Vorschau->WeiterButton);
    QTest::qWait(100);
    const QImage Blatt3 = AmSchirm(*Vorschau);
    QStringList Dialoge;
    QTimer Waechter;
    QObject::connect(&Waechter, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || !m->isVisible()) return;
        Dialoge << m->metaObject()->className();
        if (auto* d = qobject_cast<QDialog*>(m)) d->accept();
    });
    Waechter.start(50);
    const QString Datei = Dokumente + QString("/Flugtagebuch-Rozuvivi-%1.pdf").arg(Jahr);
    for (QPushButton* Knopf : {Vorschau->DruckButton, Vorschau->PdfButton}) {
        SCOPED_TRACE(Knopf->text().toStdString());
        QFile::remove(Datei);
        Klicken(Knopf);
        QTest::qWait(200);
        EXPECT_TRUE(QFile::exists(Datei));
        EXPECT_EQ(FlugbuchDaten().AktSeite, 3);
        EXPECT_EQ(Vorschau->PreviewStatusPanels[0]->text(), "Seite 3 von 214");
        EXPECT_EQ(AmSchirm(*Vorschau), Blatt3);
    }
    Waechter.stop();
    EXPECT_EQ(Dialoge, QStringList({"QPrintDialog", "QFileDialog"}));
    Klicken(Vorschau->WeiterButton);
    EXPECT_EQ(Vorschau->PreviewStatusPanels[0]->text(), "Seite 4 von 214");

    Klicken(Vorschau->OkButton);
    EXPECT_FALSE(Vorschau->isVisible());
    EXPECT_FALSE(Vorschau->VorschauAktiv);

    PreviewForm = nullptr;
    FlugbuchSetupForm = nullptr;
    Vorschau.reset();
    Dialog.reset();
    StoreReset();
}

}  // namespace
