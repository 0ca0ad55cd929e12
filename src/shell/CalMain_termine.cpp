// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own dates and calendar addresses: the dates read off its
// thread, the addresses fetched and their state in the status line, one
// message box per file that did not read well.
#include "shell/CalMain.h"

#include "owndates/Abonnement.h"
#include "owndates/AbonnementAbgleich.h"
#include "owndates/TerminDateien.h"
#include "platform/Anwendung.h"
#include "platform/QtText.h"
#include "settings/Einstell.h"
#include "shell/TerminLeser.h"

#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QStringList>

bool TMainForm::TermineLesen() const { return Leser->Liest(); }

void TMainForm::TermineGelesen(const TermineGelesenTyp& Gelesen) {
    Termine = Gelesen.Termine;
    Neuzeichnen();
    TerminMeldungenZeigen(Gelesen);
    AdressenStandZeigen();
}

void TMainForm::AdressenAnfordern() {
    std::vector<std::string> Neu;
    for (const std::string& Ort : TerminDateienDerEinstellung(AktuelleEinstellung))
        if (IstAdresse(Ort)) Neu.push_back(Ort);
    if (Neu.empty() && !Abgleicher) return;
    // The keychain is asked only when what is fetched changes, not at every redraw.
    const std::string Stand = AbrufStand(AktuelleEinstellung);
    if (Neu == Adressen && Stand == AdressenStand) return;
    Adressen = std::move(Neu);
    AdressenStand = Stand;
    KontoMeldung.clear();
    const std::vector<AbrufAuftragTyp> Auftraege = AbrufAuftraegeDerEinstellung(AktuelleEinstellung, KontoMeldung);
    if (!Abgleicher)
        Abgleicher = new AbonnementAbgleich(
            [this](const std::vector<AbonnementAbgleichTyp>& e) { Abgefangen([this, &e] { AdressenGeladen(e); }); },
            this);
    Abgleicher->Anfordern(Auftraege, AktuelleEinstellung.AbonnementMinuten);
    AdressenStandZeigen();
}

void TMainForm::AdressenGeladen(const std::vector<AbonnementAbgleichTyp>& Ergebnisse) {
    AdressenFehler.clear();
    for (const AbonnementAbgleichTyp& e : Ergebnisse)
        if (!e.Ergebnis.Meldung.empty()) AdressenFehler[e.Adresse] = e.Ergebnis.Meldung;
    AdressenStandZeigen();
}

void TMainForm::AdressenStandZeigen() {
    // The addresses' state stands at the status line's right end, beside the day's.
    if (Adressen.empty()) {
        if (AbonnementStand) AbonnementStand->hide();
        return;
    }
    if (!AbonnementStand) {
        AbonnementStand = new QLabel(this);
        AbonnementStand->setObjectName("AbonnementStand");
        MainStatusBar->addPermanentWidget(AbonnementStand);
    }
    AbonnementStand->show();
    QStringList Teile, Meldungen;
    if (!KontoMeldung.empty()) Meldungen << QText(KontoMeldung);
    for (const std::string& Adresse : Adressen) {
        const AbonnementStandTyp Stand = AbonnementStandLesen(Adresse);
        const auto Fehler = AdressenFehler.find(Adresse);
        QString t = QText("„" + Adresse + "“: ");
        if (Stand.Da) t += QText("Stand " + AbonnementAlter(Stand.Geladen));
        else t += Abgleicher && Abgleicher->Laedt() ? "wird geladen…" : "noch nicht geladen";
        if (Fehler != AdressenFehler.end()) {
            t += " (nicht erreichbar)";
            Meldungen << QText(Fehler->second);
        }
        Teile << t;
    }
    AbonnementStand->setText("Kalender im Netz – " + Teile.join("; "));
    AbonnementStand->setToolTip(Meldungen.join("\n"));
}

void TMainForm::TerminMeldungenZeigen(const TermineGelesenTyp& Gelesen) {
    std::map<std::string, TerminBoxTyp> Neu;
    for (std::size_t i = 0; i < Gelesen.Dateien.size(); ++i) {
        const std::string& Meldung = Gelesen.Meldungen[i];
        if (Meldung.empty()) continue;
        // An address not loaded yet is told in the status bar, not in a box.
        if (IstAdresse(Gelesen.Dateien[i]) && !AbonnementStandLesen(Gelesen.Dateien[i]).Da) continue;
        auto Alt = TerminBoxen.find(Gelesen.Dateien[i]);
        TerminBoxTyp b;
        if (Alt != TerminBoxen.end()) {
            b = Alt->second;
            TerminBoxen.erase(Alt);
        }
        if (b.Meldung != Meldung) {
            if (!b.Box) {
                b.Box = new QMessageBox(QMessageBox::Warning, "Jahrbogen", "", QMessageBox::Ok, this);
                b.Box->setObjectName("TerminMeldung");
                b.Box->setAttribute(Qt::WA_DeleteOnClose);
                b.Box->setModal(false);
            }
            b.Box->setText(QText(Meldung));
            b.Box->show();
            b.Meldung = Meldung;
        }
        Neu[Gelesen.Dateien[i]] = b;
    }
    // The files that read well now, or are no longer asked for.
    for (auto& [Datei, b] : TerminBoxen)
        if (b.Box) b.Box->close();
    TerminBoxen = std::move(Neu);
}
