#include "platform/Knoepfe.h"

#include <QRadioButton>

void KnopfSetzen(QRadioButton* Knopf, bool An) {
    if (An) {
        Knopf->setChecked(true);
    } else if (Knopf->isChecked()) {
        Knopf->setAutoExclusive(false);
        Knopf->setChecked(false);
        Knopf->setAutoExclusive(true);
    }
}
