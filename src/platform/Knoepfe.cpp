// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Knoepfe.h"

#include <QRadioButton>
#include <QVector>

void KnopfSetzen(QRadioButton* Knopf, bool An) {
    if (An) {
        Knopf->setChecked(true);
    } else if (Knopf->isChecked()) {
        Knopf->setAutoExclusive(false);
        Knopf->setChecked(false);
        Knopf->setAutoExclusive(true);
    }
}

void TabZumGewaehlten(std::initializer_list<QRadioButton*> Gruppe) {
    const QVector<QRadioButton*> Knoepfe(Gruppe);
    const auto Anpassen = [Knoepfe] {
        QRadioButton* Ziel = nullptr;
        for (QRadioButton* k : Knoepfe)
            if (k->isChecked() && !k->isHidden()) Ziel = k;
        for (QRadioButton* k : Knoepfe)
            if (!Ziel && !k->isHidden()) Ziel = k;
        for (QRadioButton* k : Knoepfe) k->setFocusPolicy(k == Ziel ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton* k : Knoepfe) QObject::connect(k, &QAbstractButton::toggled, k, Anpassen);
    Anpassen();
}
