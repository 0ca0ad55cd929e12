// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sources of the own dates in the settings dialog: one line per source with
// its colour, its name (renamed in place: F2 or a double click) and whether it
// is shown (its check), in their order; buttons to add files and calendar
// addresses, change an address, remove, recolour and move the chosen source,
// and whether its dates are periods, drawn as bands.
#include <QWidget>

#include <vector>

#include "settings/Quellen.h"

class QCheckBox;
class QListWidget;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QToolButton;

class TQuellenFeld : public QWidget {
    Q_OBJECT

public:
    explicit TQuellenFeld(QWidget* Eltern = nullptr);

    QListWidget* QuellenListe;
    QPushButton* HinzufuegenButton;
    QPushButton* EntfernenButton;
    QToolButton* SchulferienButton;  // adds the built-in school holidays, once
    QToolButton* AdresseButton;         // adds a calendar address (TAdresseForm)
    QToolButton* AdresseAendernButton;  // the chosen address and its CA file
    QLabel*      UmbenennenLabel;   // how a name is changed
    QToolButton* FarbeButton;   // shows the chosen source's colour
    QToolButton* HochButton;
    QToolButton* RunterButton;
    QCheckBox*   ZeitraeumeCheckBox;

    // The list shown, and the list as edited.
    void Setzen(const std::vector<TerminQuelleTyp>& Quellen);
    const std::vector<TerminQuelleTyp>& Quellen() const { return Liste; }

public slots:
    // A file dialog for one or more files, opened in the chosen source's folder
    // (at first in the documents folder); each file becomes a source after the
    // others, a calendar file in its own colour.
    void HinzufuegenButtonClick();
    void EntfernenButtonClick();
    void SchulferienButtonClick();
    void AdresseButtonClick();
    void AdresseAendernButtonClick();
    void FarbeButtonClick();
    void HochButtonClick();
    void RunterButtonClick();
    void ZeitraeumeCheckBoxClick();

signals:
    // Files were added: the dialog switches the own dates on.
    void DateienHinzugefuegt();

private:
    std::vector<TerminQuelleTyp> Liste;
    int Gewaehlt() const;
    // The lines anew from the list, Auswahl chosen.
    void Zeigen(int Auswahl);
    void Abgleichen();
    void Geaendert(QListWidgetItem* Zeile);
    void Verschieben(int Um);
};
