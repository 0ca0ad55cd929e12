// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mnemonics of a dialog: every control the user works with is reached by
// Alt and a letter of its own: a button or box by its caption, a field by its
// label, a list without a label by the caption of the group it opens.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <map>
#include <string>

// Alt and the letter, pressed where the focus is; the widget with the focus then.
inline QWidget* MitAlt(Qt::Key Taste) {
    QTest::keyClick(QApplication::focusWidget(), Taste, Qt::AltModifier);
    return QApplication::focusWidget();
}

// The letter after the caption's single '&', lower case; empty for none.
inline QString KuerzelVon(const QString& Text) {
    for (qsizetype i = 0; i + 1 < Text.size(); ++i) {
        if (Text[i] != '&') continue;
        if (Text[i + 1] == '&') {
            ++i;
            continue;
        }
        return Text[i + 1].toLower();
    }
    return {};
}

// What is wrong with the mnemonics of Fenster's visible controls; empty when
// every one has its own.
inline std::string KuerzelFehler(const QWidget& Fenster) {
    std::string Fehler;
    std::map<QString, QString> Vergeben;  // letter -> caption
    const auto Merken = [&](const QString& Text) {
        const QString k = KuerzelVon(Text);
        if (k.isEmpty()) return false;
        if (Vergeben.count(k)) Fehler += "\"" + Text.toStdString() + "\" repeats the letter of \"" + Vergeben[k].toStdString() + "\"; ";
        Vergeben[k] = Text;
        return true;
    };
    std::map<const QWidget*, bool> Erreicht;
    for (const QLabel* l : Fenster.findChildren<QLabel*>())
        if (l->buddy() && Merken(l->text())) Erreicht[l->buddy()] = true;
    for (const QGroupBox* g : Fenster.findChildren<QGroupBox*>()) {
        if (!Merken(g->title())) continue;
        // The group's mnemonic puts the focus on its first control.
        for (QWidget* w = g->nextInFocusChain(); w != g; w = w->nextInFocusChain())
            if (g->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
                Erreicht[w] = true;
                if (w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget())) Erreicht[w->parentWidget()] = true;
                break;
            }
    }
    for (const QAbstractButton* b : Fenster.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&Fenster) || qobject_cast<const QWidget*>(b->parent()) == nullptr) continue;
        if (b->text().isEmpty()) continue;  // the arrows of a list
        if (!Merken(b->text())) Fehler += "\"" + b->text().toStdString() + "\" has no mnemonic; ";
    }
    for (const QWidget* w : Fenster.findChildren<QWidget*>()) {
        const bool Feld = qobject_cast<const QComboBox*>(w) ||
                          (qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget()));
        if (Feld && w->isVisibleTo(&Fenster) && !Erreicht[w])
            Fehler += "the field " + w->objectName().toStdString() + " at (" + std::to_string(w->x()) + ", " +
                      std::to_string(w->y()) + ") is reached by no mnemonic; ";
    }
    return Fehler;
}
