// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of every window has a name a screen reader can say, and no two
// controls of one window share one; the sheet is named with its year.
#include "Fenster.h"

#include "flightdiary/FlugbAuswahl.h"
#include "flightdiary/Preview.h"
#include "shell/EinstellForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>

#include <map>
#include <string>

namespace {

using Zugang = FensterTest;

// The controls of a window: what the keyboard can reach and what is pressed or typed into.
::testing::AssertionResult AlleBenannt(QWidget& Fenster) {
    Fenster.show();
    QCoreApplication::processEvents();
    std::map<QString, QString> Namen;
    int Anzahl = 0;
    for (QWidget* w : Fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&Fenster) || w->window() != &Fenster) continue;
        const bool Bedienbar = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w) ||
                               (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
                               (w->focusPolicy() & Qt::TabFocus);
        if (!Bedienbar || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(w);
        if (!z) return ::testing::AssertionFailure() << w->metaObject()->className() << " has no accessible side";
        const QString Name = z->text(QAccessible::Name).remove('&').trimmed();
        const QString Wer = QString(w->metaObject()->className()) + " " + w->objectName();
        if (Name.isEmpty()) return ::testing::AssertionFailure() << Wer.toStdString() << " has no name";
        const auto [Alt, Neu] = Namen.emplace(Name, Wer);
        if (!Neu)
            return ::testing::AssertionFailure() << "\"" << Name.toStdString() << "\" names two controls";
        ++Anzahl;
    }
    if (Anzahl < 2) return ::testing::AssertionFailure() << "only " << Anzahl << " controls found";
    return ::testing::AssertionSuccess() << Anzahl << " controls";
}

}  // namespace

TEST_F(Zugang, EveryControlOfEveryWindowHasANameOfItsOwn) {
    auto f = StartenUndZeigen();
    EXPECT_TRUE(AlleBenannt(*f));
    TEinstellForm Einstellungen;
    EXPECT_TRUE(AlleBenannt(Einstellungen));
    TFlugbuchSetupForm Flugbuch(FlugbuchDaten());
    EXPECT_TRUE(AlleBenannt(Flugbuch));
    TPreviewForm Vorschau(FlugbuchDaten());
    EXPECT_TRUE(AlleBenannt(Vorschau));
    Vorschau.hide();
}

TEST_F(Zugang, TheSheetIsNamedWithItsYearAndHasTheFocus) {
    Vorher({{"Jahr", 2027}});
    auto f = StartenUndZeigen();
    QAccessibleInterface* Blatt = QAccessible::queryAccessibleInterface(f->MainImage);
    ASSERT_NE(Blatt, nullptr);
    EXPECT_EQ(Blatt->text(QAccessible::Name).toStdString(), "Jahresblatt 2027");
    EXPECT_EQ(f->ScrollArea->focusProxy(), f->MainImage);
    EXPECT_TRUE(f->MainImage->focusPolicy() & Qt::TabFocus);
}
