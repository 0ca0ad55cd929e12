// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An empty window, created at start-up with the others and never shown.
#include <QWidget>

class TSeasonForm : public QWidget {
    Q_OBJECT
public:
    explicit TSeasonForm(QWidget* Eltern = nullptr);
    ~TSeasonForm() override;
};

extern TSeasonForm* SeasonForm;
