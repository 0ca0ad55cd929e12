// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AdresseForm.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSslCertificate>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "owndates/Netz.h"
#include "platform/Anwendung.h"
#include "platform/QtText.h"
#include "platform/System.h"

bool HttpBestaetigen(QWidget* Eltern, const std::string& Adresse, bool Anmeldung) {
    const std::string Was =
        Anmeldung ? " gehen Benutzername, Passwort und Termine ungeschützt durchs Netz: unterwegs kann sie jeder "
                    "mitlesen, und die Termine lassen sich auf dem Weg verändern.\n\nDen Server trotzdem "
                    "unverschlüsselt fragen?"
                  : " kommen die Termine ungeschützt durchs Netz: unterwegs kann sie jeder mitlesen und verändern."
                    "\n\nDiese Adresse trotzdem unverschlüsselt laden?";
    QMessageBox Frage(QMessageBox::Warning, "Unverschlüsselte Adresse",
                      QText(NetzGenannt(Adresse) + " ist eine unverschlüsselte Adresse (http://). Über sie" + Was),
                      QMessageBox::NoButton, Eltern);
    Frage.setObjectName("HttpFrage");
    QPushButton* Ja = Frage.addButton("&Ja, unverschlüsselt laden", QMessageBox::YesRole);
    QPushButton* Nein = Frage.addButton("&Nein", QMessageBox::NoRole);
    Frage.setDefaultButton(Nein);
    Frage.setEscapeButton(Nein);
    Frage.exec();
    return Frage.clickedButton() == Ja;
}

void CaDateiWaehlen(QWidget* Eltern, QLineEdit* Feld) {
    const std::string Bisher = StdText(Feld->text().trimmed());
    const QString Ordner = Bisher.empty() ? QText(SystemDokumente()) : QFileInfo(QText(Bisher)).absolutePath();
    QFileDialog Dialog(Eltern, "CA-Datei wählen", Ordner, "Zertifikate (*.pem *.crt *.cer);;Alle Dateien (*)");
    Dialog.setFileMode(QFileDialog::ExistingFile);
    if (Dialog.exec() == QDialog::Accepted && !Dialog.selectedFiles().isEmpty())
        Feld->setText(Dialog.selectedFiles().front());
}

bool CaDateiPruefen(QWidget* Eltern, QLineEdit* Feld) {
    const std::string Datei = StdText(Feld->text().trimmed());
    if (Datei.empty()) return true;
    QFile f(QText(Datei));
    std::string Fehler;
    if (!QFileInfo(f).isFile() || !f.open(QIODevice::ReadOnly))
        Fehler = "Die CA-Datei " + NetzGenannt(Datei) + " kann nicht gelesen werden.";
    else if (QSslCertificate::fromData(f.read(4 * 1024 * 1024), QSsl::Pem).isEmpty())
        Fehler = "Die CA-Datei " + NetzGenannt(Datei) + " enthält kein Zertifikat (PEM: -----BEGIN CERTIFICATE-----).";
    if (Fehler.empty()) return true;
    QMessageBox::warning(Eltern, Eltern->windowTitle(), QText(Fehler));
    Feld->setFocus();
    return false;
}

TAdresseForm::TAdresseForm(QWidget* Eltern) : QDialog(Eltern) {
    setObjectName("AdresseForm");
    setWindowTitle("Kalender im Netz");
    auto* AdresseLabel = new QLabel("A&dresse:", this);
    AdresseEdit = new QLineEdit(this);
    AdresseEdit->setObjectName("AdresseEdit");
    AdresseEdit->setPlaceholderText("https://… oder webcal://…");
    AdresseLabel->setBuddy(AdresseEdit);
    auto* CaDateiLabel = new QLabel("&CA-Datei:", this);
    CaDateiEdit = new QLineEdit(this);
    CaDateiEdit->setObjectName("CaDateiEdit");
    CaDateiEdit->setPlaceholderText("(keine: die Zertifikate des Systems)");
    CaDateiLabel->setBuddy(CaDateiEdit);
    CaDateiButton = new QPushButton("CA-Datei &wählen…", this);
    CaDateiEdit->setToolTip("Das Zertifikat einer eigenen Zertifizierungsstelle des Servers (etwa eines Servers zu "
                            "Hause), als PEM-Datei; ihm wird für diese Adresse vertraut.");
    OkBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), "&OK", this);
    OkBitBtn->setDefault(true);
    AbbruchBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "&Abbrechen", this);

    auto* g = new QGridLayout;
    g->addWidget(AdresseLabel, 0, 0);
    g->addWidget(AdresseEdit, 0, 1, 1, 2);
    g->addWidget(CaDateiLabel, 1, 0);
    g->addWidget(CaDateiEdit, 1, 1);
    g->addWidget(CaDateiButton, 1, 2);
    g->setColumnStretch(1, 1);
    auto* Knoepfe = new QHBoxLayout;
    Knoepfe->addStretch(1);
    Knoepfe->addWidget(OkBitBtn);
    Knoepfe->addWidget(AbbruchBitBtn);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addStretch(1);
    v->addLayout(Knoepfe);
    resize(560, sizeHint().height());

    connect(CaDateiButton, &QPushButton::clicked, this, AbgefangenerSlot(this, &TAdresseForm::CaDateiButtonClick));
    connect(OkBitBtn, &QPushButton::clicked, this, AbgefangenerSlot(this, &TAdresseForm::OkBitBtnClick));
    connect(AbbruchBitBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TAdresseForm::Bearbeiten(TerminQuelleTyp& Bearbeitet) {
    Quelle = Bearbeitet;
    AdresseEdit->setText(QText(Quelle.Ort));
    CaDateiEdit->setText(QText(Quelle.CaDatei));
    AdresseEdit->setFocus();
    AdresseEdit->selectAll();
    if (exec() != QDialog::Accepted) return false;
    Bearbeitet = Quelle;
    return true;
}

void TAdresseForm::CaDateiButtonClick() { CaDateiWaehlen(this, CaDateiEdit); }

void TAdresseForm::OkBitBtnClick() {
    const std::string Ort = StdText(AdresseEdit->text().trimmed());
    const QUrl Url(AdresseEdit->text().trimmed(), QUrl::StrictMode);
    if (QuellenArtDesOrts(Ort) != QuellenArt::Adresse || !Url.isValid() || Url.host().isEmpty()) {
        QMessageBox::warning(this, windowTitle(),
                             "Adresse: bitte die Adresse eines Kalenders mit https://, webcal:// oder http:// eingeben.");
        AdresseEdit->setFocus();
        return;
    }
    if (!CaDateiPruefen(this, CaDateiEdit)) return;
    // Asked once for each address: a changed one is asked anew.
    std::string Bestaetigt = Quelle.HttpBestaetigt == Ort ? Ort : "";
    if (IstHttpAdresse(Ort) && Bestaetigt.empty()) {
        if (!HttpBestaetigen(this, Ort, false)) {
            AdresseEdit->setFocus();
            return;
        }
        Bestaetigt = Ort;
    }
    // A name the user gave stays; the address's own follows it.
    if (Quelle.Ort.empty() || Quelle.Name == QuellenVorgabeName(Quelle.Ort)) Quelle.Name = QuellenVorgabeName(Ort);
    Quelle.Art = QuellenArt::Adresse;
    Quelle.Ort = Ort;
    Quelle.CaDatei = StdText(CaDateiEdit->text().trimmed());
    Quelle.HttpBestaetigt = Bestaetigt;
    accept();
}
