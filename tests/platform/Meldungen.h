// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closes every message box that opens while it lives and keeps its text, so
// that tests can drive code that reports to the user.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

struct Meldungen {
    std::vector<std::string> Texte;
    QTimer Takt;
    Meldungen() {
        Takt.setInterval(5);
        QObject::connect(&Takt, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) {
                    Texte.push_back(m->text().toStdString());
                    m->done(QMessageBox::Ok);
                }
        });
        Takt.start();
    }
};
