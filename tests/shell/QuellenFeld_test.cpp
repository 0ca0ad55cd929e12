// SPDX-License-Identifier: GPL-3.0-or-later
// The list of sources in the settings dialog, used as a user uses it: keys and
// clicks on the list and its buttons, the colour dialog answered.
#include "shell/EinstellForm.h"
#include "shell/QuellenFeld.h"
#include "support/QtAnwendung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

const auto* const FeldAnwendung = AnwendungAngemeldet<QApplication>;

class QuellenFeldTest : public ::testing::Test {
protected:
    void SetUp() override {
        EinstellVorgabe(AktuelleEinstellung);
        AktuelleEinstellung.TermineAnzeigen = true;
        AktuelleEinstellung.Quellen = {DateiQuelle("/k/a.ics", 0), DateiQuelle("/k/b.txt", 1), DateiQuelle("/k/c.ics", 2)};
        Form = std::make_unique<TEinstellForm>();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        QApplication::setActiveWindow(Form.get());
        Feld = Form->QuellenFeld;
    }

    void Waehlen(int Zeile) {
        QListWidget* l = Feld->QuellenListe;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(Zeile)).center());
        ASSERT_EQ(l->currentRow(), Zeile);
    }

    std::vector<std::string> Namen() const {
        std::vector<std::string> n;
        for (int i = 0; i < Feld->QuellenListe->count(); ++i) n.push_back(Feld->QuellenListe->item(i)->text().toStdString());
        return n;
    }

    std::unique_ptr<TEinstellForm> Form;
    TQuellenFeld* Feld = nullptr;
};

}  // namespace

TEST_F(QuellenFeldTest, MovingRemovingRenamingAndSwitchingReachTheSettingsOnlyWithOk) {
    EXPECT_EQ(Namen(), (std::vector<std::string>{"a.ics", "b.txt", "c.ics"}));
    EXPECT_FALSE(Feld->HochButton->isEnabled()) << "the first can go no higher";
    Waehlen(2);
    EXPECT_FALSE(Feld->RunterButton->isEnabled());
    QTest::mouseClick(Feld->HochButton, Qt::LeftButton);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"a.ics", "c.ics", "b.txt"}));
    EXPECT_EQ(Feld->QuellenListe->currentRow(), 1) << "the moved one stays chosen";
    // Off by its check, as Space does; its dates are periods.
    QTest::keyClick(Feld->QuellenListe, Qt::Key_Space);
    QTest::mouseClick(Feld->ZeitraeumeCheckBox, Qt::LeftButton);
    // Renamed in place, by F2 as in any list.
    QTest::keyClick(Feld->QuellenListe, Qt::Key_F2);
    auto* Editor = Feld->QuellenListe->findChild<QLineEdit*>();
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Editor);
    Editor->selectAll();
    QTest::keyClicks(Editor, "Ferien");
    QTest::keyClick(Editor, Qt::Key_Return);
    QTest::qWait(0);  // the delegate commits after the key
    EXPECT_EQ(Namen(), (std::vector<std::string>{"a.ics", "Ferien", "b.txt"}));
    // A name typed away keeps the one before.
    QTest::keyClick(Feld->QuellenListe, Qt::Key_F2);
    Editor = Feld->QuellenListe->findChild<QLineEdit*>();
    ASSERT_NE(Editor, nullptr);
    Editor->clear();
    QTest::keyClick(Editor, Qt::Key_Return);
    QTest::qWait(0);  // the delegate commits after the key
    EXPECT_EQ(Namen()[1], "Ferien");
    Waehlen(0);
    EXPECT_FALSE(Feld->ZeitraeumeCheckBox->isChecked()) << "the box shows the chosen source's";
    QTest::mouseClick(Feld->EntfernenButton, Qt::LeftButton);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Ferien", "b.txt"}));

    const std::vector<TerminQuelleTyp> Vorher = AktuelleEinstellung.Quellen;
    Form->AbbruchBitBtnClick();
    EXPECT_EQ(AktuelleEinstellung.Quellen, Vorher);
    Form->show();
    EXPECT_EQ(Namen(), (std::vector<std::string>{"a.ics", "b.txt", "c.ics"})) << "each showing starts from the settings";
    Waehlen(2);
    QTest::mouseClick(Feld->HochButton, Qt::LeftButton);
    QTest::keyClick(Feld->QuellenListe, Qt::Key_Space);
    QTest::mouseClick(Feld->ZeitraeumeCheckBox, Qt::LeftButton);
    Form->OkBitBtnClick();
    TerminQuelleTyp c = DateiQuelle("/k/c.ics", 2);
    c.An = false;
    c.Zeitraeume = true;
    EXPECT_EQ(AktuelleEinstellung.Quellen, (std::vector<TerminQuelleTyp>{DateiQuelle("/k/a.ics", 0), c,
                                                                          DateiQuelle("/k/b.txt", 1)}));
}

TEST_F(QuellenFeldTest, TheColourComesFromTheColourDialogAndACancelKeepsIt) {
    for (const bool Waehlt : {false, true}) {
        Waehlen(1);
        QTimer Waechter;
        QObject::connect(&Waechter, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            if (Waehlt) {
                d->setCurrentColor(QColor(0x40, 0xe0, 0xd0));
                d->accept();
            } else {
                d->reject();
            }
        });
        Waechter.start(20);
        QTest::mouseClick(Feld->FarbeButton, Qt::LeftButton);
        EXPECT_EQ(Feld->Quellen()[1].Farbe, Waehlt ? 0x40e0d0u : QuellenVorgabeFarbe(1)) << Waehlt;
    }
    // The line shows it.
    const QImage Bild = Feld->QuellenListe->item(1)->icon().pixmap(14, 14).toImage();
    EXPECT_EQ(Bild.pixelColor(7, 7), QColor(0x40, 0xe0, 0xd0));
}
