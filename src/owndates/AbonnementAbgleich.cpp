// SPDX-License-Identifier: GPL-3.0-or-later
#include "owndates/AbonnementAbgleich.h"

#include <algorithm>
#include <utility>

#include "owndates/Netz.h"

namespace {

bool Gleich(const std::vector<AbrufAuftragTyp>& a, const std::vector<AbrufAuftragTyp>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Adresse != b[i].Adresse || a[i].CaDatei != b[i].CaDatei || a[i].HttpBestaetigt != b[i].HttpBestaetigt ||
            a[i].KontoServer != b[i].KontoServer || a[i].Benutzer != b[i].Benutzer || a[i].Passwort != b[i].Passwort ||
            a[i].Von.Jahr != b[i].Von.Jahr)
            return false;
    return true;
}

}  // namespace

AbonnementAbgleich::AbonnementAbgleich(std::function<void(const std::vector<AbonnementAbgleichTyp>&)> Fertig_,
                                       QObject* Eltern)
    : QObject(Eltern), Fertig(std::move(Fertig_)) {
    NetzVorbereiten();
    connect(&Takt, &QTimer::timeout, this, &AbonnementAbgleich::Starten);
}

AbonnementAbgleich::~AbonnementAbgleich() {
    Abbrechen = true;
    if (Faden.joinable()) Faden.join();
}

void AbonnementAbgleich::Anfordern(const std::vector<AbrufAuftragTyp>& Neu, int32_t Minuten_) {
    if (Gleich(Neu, Auftraege) && Minuten_ == Minuten) return;
    Auftraege = Neu;
    Minuten = Minuten_;
    Takt.stop();
    if (Auftraege.empty()) return;
    Takt.start(std::max<int32_t>(Minuten, 1) * 60 * 1000);
    Starten();
}

void AbonnementAbgleich::Starten() {
    if (Laeuft) {
        Wartet = true;
        return;
    }
    if (Faden.joinable()) Faden.join();  // its results have come already
    if (Auftraege.empty()) return;
    Laeuft = true;
    Wartet = false;
    Faden = std::thread([this, a = Auftraege] {
        std::vector<AbonnementAbgleichTyp> Ergebnisse;
        for (const AbrufAuftragTyp& Auftrag : a) {
            if (Abbrechen) break;
            Ergebnisse.push_back({Auftrag.Adresse, AbonnementAbrufen(Auftrag, &Abbrechen)});
        }
        QMetaObject::invokeMethod(
            this, [this, e = std::move(Ergebnisse)]() mutable { Geladen(std::move(e)); }, Qt::QueuedConnection);
    });
}

void AbonnementAbgleich::Geladen(std::vector<AbonnementAbgleichTyp> Ergebnisse) {
    Laeuft = false;
    if (Wartet) {
        Starten();
        return;
    }
    Fertig(Ergebnisse);
}
