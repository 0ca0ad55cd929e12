// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar address as a source of own dates: the address (https://,
// webcal://, or http:// once the user confirms it) and the certificate
// authority's file trusted for it (a server with an authority of its own).
// Also the question that confirms an unencrypted address, which the account's
// dialog asks too.
#include <QDialog>

#include <string>

#include "settings/Quellen.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks once whether the http:// address Adresse may be loaded unencrypted
// (Anmeldung: the user's name and password travel with it); true for yes.
bool HttpBestaetigen(QWidget* Eltern, const std::string& Adresse, bool Anmeldung);

// The field of a CA file: a file the user chooses (PEM or CRT) in a file
// dialog opened beside the field's file; the field keeps its text when cancelled.
void CaDateiWaehlen(QWidget* Eltern, QLineEdit* Feld);
// Whether the field's CA file can serve (none named, or a readable file with a
// certificate); else the user is told why and the focus is put there.
bool CaDateiPruefen(QWidget* Eltern, QLineEdit* Feld);

class TAdresseForm : public QDialog {
    Q_OBJECT
public:
    explicit TAdresseForm(QWidget* Eltern = nullptr);

    QLineEdit* AdresseEdit;
    QLineEdit* CaDateiEdit;
    QPushButton* CaDateiButton;
    QPushButton* OkBitBtn;
    QPushButton* AbbruchBitBtn;

    // Shows Quelle's address and CA file (a new one: an empty source) and lets
    // the user change them; true when confirmed, Quelle then changed: an
    // http:// address confirmed by the user's yes, asked once for each address.
    bool Bearbeiten(TerminQuelleTyp& Quelle);

public slots:
    void CaDateiButtonClick();
    // Checks the address and the CA file, asks for an unconfirmed http://
    // address; closes only on a usable address and a yes.
    void OkBitBtnClick();

private:
    TerminQuelleTyp Quelle;
};
