// SPDX-License-Identifier: GPL-3.0-or-later
// The whole road of a flight diary print: the main window's "Flugtagebuch"
// opens the setup dialog, its "Drucken" the preview, whose "Drucken" runs the
// main window's print dialog and prints into a PDF file.
#include "Flugbuch.h"

#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "platform/Drucker.h"
#include "settings/l_regist.h"
#include "shell/CalMain.h"

#include <QAction>
#include <QStandardPaths>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

class MenueTest : public FlugbuchTest {
protected:
    void SetUp() override {
        FlugbuchTest::SetUp();
        ASSERT_TRUE(Temp.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Temp.path() + "/config");
        StoreReset();
        StoreSetMirrorRoot((Temp.path() + "/mirror").toStdString());
        // The print dialog offers the file it finds on the printer when it is made.
        Datei = Temp.path() + "/flugtagebuch.pdf";
        Drucker().setOutputFormat(QPrinter::PdfFormat);
        Drucker().setOutputFileName(Datei);
        // As at start-up: the main window first, then the flight diary's windows.
        Haupt = std::make_unique<TMainForm>();
        Setup = std::make_unique<TFlugbuchSetupForm>(FlugbuchDaten());
        FlugbuchSetupForm = Setup.get();
        Vorschau = std::make_unique<TPreviewForm>(FlugbuchDaten());
        PreviewForm = Vorschau.get();
        Vorschau->DruckDialog = Haupt->PrintDialog;
    }
    void TearDown() override {
        PreviewForm = nullptr;
        FlugbuchSetupForm = nullptr;
        Vorschau.reset();
        Setup.reset();
        Haupt.reset();
        StoreReset();
        FlugbuchTest::TearDown();
    }

    QTemporaryDir Temp;
    QString Datei;
    std::unique_ptr<TMainForm> Haupt;
    std::unique_ptr<TFlugbuchSetupForm> Setup;
    std::unique_ptr<TPreviewForm> Vorschau;
};

TEST_F(MenueTest, FromTheMenuToThePrintedFile) {
    Haupt->FktFlugtagebuch->trigger();
    ASSERT_TRUE(Setup->isVisible());
    EXPECT_EQ(Setup->windowTitle(), "Flugbuch drucken");
    // A second command brings the open dialog forward and keeps what is typed.
    Setup->MonatVonEdit->setText("1");
    Setup->TagBisEdit->setText("10");
    Setup->MonatBisEdit->setText("3");
    Haupt->FktFlugtagebuch->trigger();
    EXPECT_EQ(Setup->TagBisEdit->text(), "10");

    Setup->KomplettRadioButton->click();
    Setup->DruckButton->click();
    EXPECT_FALSE(Setup->isVisible());
    ASSERT_TRUE(Vorschau->isVisible());
    EXPECT_EQ(SeitenAnzahl(FlugbuchDaten()), 69);  // 1 January to 10 March
    EXPECT_EQ(Vorschau->PreviewStatusPanels[0]->text(), "Seite 1 von 69");

    bool Gefragt = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_EQ(d, Haupt->PrintDialog);
        Gefragt = true;
        // The user asks for sheets 3 to 5 of the 69.
        auto* Von = d->findChild<QSpinBox*>("from");
        auto* Bis = d->findChild<QSpinBox*>("to");
        ASSERT_TRUE(Von && Bis);
        EXPECT_EQ(Von->value(), 1);
        EXPECT_EQ(Bis->value(), 69);
        Bis->setValue(5);
        Von->setValue(3);
        d->accept();
    });
    Vorschau->DruckButton->click();
    EXPECT_TRUE(Gefragt);
    QProcess Text;
    Text.start("pdftotext", {"-layout", Datei, "-"});
    ASSERT_TRUE(Text.waitForFinished(30000));
    const QStringList Seiten = QString::fromUtf8(Text.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(Seiten.size(), 3);
    EXPECT_TRUE(Seiten[0].contains("FLUGTAGEBUCH ROZUVIVI"));
    EXPECT_TRUE(Seiten[0].contains("03.01.10"));
    EXPECT_TRUE(Seiten[2].contains("05.01.10"));
    // Printing does not page.
    EXPECT_EQ(Vorschau->PreviewStatusPanels[0]->text(), "Seite 1 von 69");

    // Ctrl+Q in the preview ends the program as in the main window.
    Haupt->show();
    bool Beendet = false;
    QObject::connect(Haupt->MainMenuExit, &QAction::triggered, [&] { Beendet = true; });
    QApplication::setActiveWindow(Vorschau.get());
    Vorschau->WeiterButton->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(Beendet);
}

TEST_F(MenueTest, ToAFileThePrintDialogProposesTheDiarysNameInTheDocumentsFolder) {
    const QString Dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(Dokumente);
    // As on a fresh start: Qt's own proposal in the field.
    auto* Feld = Haupt->PrintDialog->findChild<QLineEdit*>("filename");
    ASSERT_TRUE(Feld);
    Feld->setText(QDir::homePath() + "/print.pdf");
    struct Case {
        QRadioButton* TFlugbuchSetupForm::*Gelaende;
        const char* Jahr;
        QString Vorschlag;
    };
    const Case cases[] = {
        {&TFlugbuchSetupForm::RozuviviRadioButton, "2024", Dokumente + "/Flugtagebuch-Rozuvivi-2024.pdf"},
        {&TFlugbuchSetupForm::VivuzezadavaRadioButton, "2025", Dokumente + "/Flugtagebuch-Vivuzezadava-2025.pdf"},
    };
    for (const Case& c : cases) {
        Haupt->FktFlugtagebuch->trigger();
        (Setup.get()->*c.Gelaende)->click();
        Setup->JahrEdit->setText(c.Jahr);
        Setup->TagVonEdit->setText("1");
        Setup->TagBisEdit->setText("3");
        Setup->DruckButton->click();
        ASSERT_TRUE(Vorschau->isVisible());
        QString Gezeigt;
        QTimer::singleShot(0, [&] {
            Gezeigt = Feld->text();
            Haupt->PrintDialog->reject();
        });
        Vorschau->DruckButton->click();
        EXPECT_EQ(Gezeigt, c.Vorschlag);
        Vorschau->OkButton->click();
    }
}

}  // namespace
