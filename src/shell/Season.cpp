// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Season.h"

TSeasonForm* SeasonForm = nullptr;

TSeasonForm::TSeasonForm(QWidget* Eltern) : QWidget(Eltern) {
    SeasonForm = this;
    setWindowTitle("SeasonForm");
    resize(514, 204);
}

TSeasonForm::~TSeasonForm() {
    if (SeasonForm == this) SeasonForm = nullptr;
}
