// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as the main window's menu shows it, and the redraw that
// its confirmation asks for.
#include "Fenster.h"

#include "owndates/TerminDateien.h"
#include "shell/EinstellForm.h"
#include "shell/QuellenFeld.h"
#include "support/TerminDaten.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class Einstellungen : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        Haupt = StartenUndZeigen();
        Dialog = std::make_unique<TEinstellForm>(Haupt.get());
        EinstellForm = Dialog.get();
    }
    void TearDown() override {
        EinstellForm = nullptr;
        Dialog.reset();
        Haupt.reset();
        FensterTest::TearDown();
    }

    void JahrEingeben(const char* Jahr) {
        Dialog->JahrEdit->setFocus();
        Dialog->JahrEdit->selectAll();
        QTest::keyClicks(Dialog->JahrEdit, Jahr);
    }

    // Waits for ticks of the main window's redraw timer; its own handler has
    // run when the spy sees a tick.
    bool Ticks(int n) {
        QSignalSpy Spion(Haupt->RefreshTimer, &QTimer::timeout);
        while (Spion.count() < n)
            if (!Spion.wait(1000)) return false;
        return true;
    }

    std::unique_ptr<TMainForm> Haupt;
    std::unique_ptr<TEinstellForm> Dialog;
};

TEST_F(Einstellungen, MenuShowsTheDialogWithoutBlockingTheMainWindow) {
    Haupt->MainMenuEinstellungen->trigger();
    EXPECT_TRUE(Dialog->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Haupt->isEnabled());
    // The main window's commands go on working while the dialog is open.
    Haupt->MainMenuZoomIn->trigger();
    EXPECT_EQ(Haupt->MainPanel->height(), 1140);
    // Showing it again keeps what the user has typed.
    JahrEingeben("1777");
    Haupt->MainMenuEinstellungen->trigger();
    EXPECT_EQ(Dialog->JahrEdit->text().toStdString(), "1777");
}

TEST_F(Einstellungen, OkRedrawsTheSheetAtTheNextTimerTick) {
    Haupt->MainMenuEinstellungen->trigger();
    JahrEingeben("1999");
    const QImage Vorher = Haupt->MainImage->Bild().copy();
    QTest::mouseClick(Dialog->OkBitBtn, Qt::LeftButton);
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_EQ(AktuelleEinstellung.Jahr, 1999);
    ASSERT_TRUE(AktuelleEinstellung.NeuZeichnen);
    EXPECT_EQ(Haupt->MainImage->Bild(), Vorher) << "the dialog itself draws nothing";

    ASSERT_TRUE(Ticks(1));
    EXPECT_FALSE(AktuelleEinstellung.NeuZeichnen);
    EXPECT_NE(Haupt->MainImage->Bild(), Vorher);
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*Haupt)) << "the sheet of 1999";
}

TEST_F(Einstellungen, CancelLeavesTheSheetAsItWas) {
    const EinstellTyp Einstellung = AktuelleEinstellung;
    Haupt->MainMenuEinstellungen->trigger();
    JahrEingeben("1999");
    const QImage Vorher = Haupt->MainImage->Bild().copy();
    QTest::mouseClick(Dialog->AbbruchBitBtn, Qt::LeftButton);
    EXPECT_FALSE(Dialog->isVisible());
    ASSERT_TRUE(Ticks(3));
    EXPECT_EQ(AktuelleEinstellung.Jahr, Einstellung.Jahr);
    EXPECT_FALSE(AktuelleEinstellung.NeuZeichnen);
    EXPECT_EQ(Haupt->MainImage->Bild(), Vorher);
}

// The user switches own dates on with a list that has a bad line: the sheet
// shows the good lines, the bad one is told once in a box that blocks nothing;
// a change of the file shows within a second, without touching the dialog.
TEST_F(Einstellungen, OwnDatesWithAMessageAndReadAgainAfterAChange) {
    const QString Liste = Temp.path() + "/liste.txt";
    ASSERT_TRUE(TestDateiSchreiben(Liste, TestListe));
    Haupt->MainMenuEinstellungen->trigger();
    Dialog->QuellenFeld->Setzen({DateiQuelle(Liste.toStdString(), 0)});
    Dialog->TermineAnzeigenCheckBox->setChecked(true);
    Dialog->KalenderwochenCheckBox->setChecked(true);
    QTest::mouseClick(Dialog->OkBitBtn, Qt::LeftButton);
    ASSERT_TRUE(Ticks(1));
    ASSERT_TRUE(Warten([&] { return !Haupt->TermineLesen(); }));
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*Haupt)) << "with the own dates and weeks";
    const auto Boxen = [this] {
        QList<QMessageBox*> Sichtbar;
        for (QMessageBox* b : Haupt->findChildren<QMessageBox*>("TerminMeldung"))
            if (b->isVisible()) Sichtbar << b;
        return Sichtbar;
    };
    ASSERT_TRUE(Warten([&] { return Boxen().size() == 1; }));
    EXPECT_TRUE(Boxen()[0]->text().contains("Zeile 5")) << Boxen()[0]->text().toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Boxen()[0]->accept();
    ASSERT_TRUE(Warten([&] { return Boxen().isEmpty(); }));

    // Zoom redraws: nothing new to tell.
    Haupt->MainMenuZoomIn->trigger();
    ASSERT_TRUE(Ticks(2));
    EXPECT_TRUE(Boxen().isEmpty());

    const QImage Vorher = Haupt->MainImage->Bild().copy();
    ASSERT_TRUE(TestDateiSchreiben(Liste, "05.05. Neu dazu\n"));
    QFile f(Liste);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    f.close();
    ASSERT_TRUE(Warten([&] { return Haupt->MainImage->Bild() != Vorher; }, 3000));
    EXPECT_TRUE(ZeigtDasGanzeBlatt(*Haupt));
    EXPECT_TRUE(Boxen().isEmpty()) << "the new file reads without a fault";
}

}  // namespace
