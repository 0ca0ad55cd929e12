// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog of the CalDAV accounts: for the account chosen (or a new one) its
// server, user name and password (kept in the system's keychain only), the
// account's calendars found on the server, each shown with its name and
// colour and chosen as a source of own dates.
#include <QDialog>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "owndates/Konto.h"
#include "settings/Einstell.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TKontoForm : public QDialog {
    Q_OBJECT
public:
    // Uebernommen hears each OK that changed the account.
    explicit TKontoForm(std::function<void()> Uebernommen, QWidget* Eltern = nullptr);
    // Calls off a search under way and waits for its end.
    ~TKontoForm() override;

    QComboBox* KontoComboBox;   // the accounts, then "Neues Konto"
    QLineEdit* ServerEdit;
    QLineEdit* BenutzerEdit;
    QLineEdit* PasswortEdit;    // empty while the kept password stands
    QLineEdit* CaDateiEdit;     // the server's own certificate authority, or empty
    QPushButton* CaDateiButton;
    QPushButton* SuchenButton;
    QListWidget* KalenderListe;  // the calendars found, checked when shown
    QLabel* StandLabel;          // what the search found, or why nothing
    QPushButton* OkBitBtn;
    QPushButton* AbbruchBitBtn;

    // The accounts as the settings hold them, the first one shown.
    void Laden(const EinstellTyp& Einstellung);
    // Whether a search is under way.
    bool Sucht() const { return Laeuft; }

public slots:
    // The chosen account's fields and calendars.
    void KontoComboBoxChange();
    void CaDateiButtonClick();
    // An http:// server is asked once whether it may be asked unencrypted.
    void SuchenButtonClick();
    // Keeps a typed password in the keychain (a failure is said and nothing
    // changes), then the account and its chosen calendars in the settings; an
    // account whose server was emptied is removed with its calendars.
    void OkBitBtnClick();
    void AbbruchBitBtnClick();

private:
    void KontoZeigen(int i);
    KontoTyp KontoDerFelder() const;
    // Whether the server typed may be asked: encrypted, confirmed before, or
    // confirmed now by the user's yes; a CA file that cannot serve is said.
    bool FelderPruefen();
    void Gefunden(const KontoSucheTyp& Suche);

    std::function<void()> Uebernommen;
    std::vector<KontoEinstellTyp> Konten;  // as loaded
    std::vector<TerminQuelleTyp> Quellen;
    int Konto = 0;                 // the one shown; Konten.size() for a new one
    std::string KalenderGewaehlt;  // as stored, for the list's checks
    std::string HttpBestaetigt;    // the http:// server the user confirmed
    std::thread Faden;
    std::atomic<bool> Abbrechen{false};
    bool Laeuft = false;
};
