// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping the kept copies of calendar addresses fresh while a window shows
// them: fetched off the window's thread when asked and then at every interval,
// one address after the other. The window never waits: the copies are read as
// files, and a new copy is seen by their reader when it is put in place.
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "owndates/AbonnementAbruf.h"

struct AbonnementAbgleichTyp {
    std::string      Adresse;
    AbrufErgebnisTyp Ergebnis;
};

class AbonnementAbgleich : public QObject {
public:
    // Fertig hears each round's results in this object's thread.
    explicit AbonnementAbgleich(std::function<void(const std::vector<AbonnementAbgleichTyp>&)> Fertig,
                                QObject* Eltern = nullptr);
    // Calls off a fetch under way (it ends within moments) and waits for it.
    ~AbonnementAbgleich() override;

    // Fetches the addresses now, and again every Minuten; the same request
    // again changes nothing. No addresses: nothing is fetched any more.
    void Anfordern(const std::vector<AbrufAuftragTyp>& Auftraege, int32_t Minuten);
    // Whether a round is under way.
    bool Laedt() const { return Laeuft; }
    // The interval of the rounds in ms, 0 when none are due.
    int32_t Abstand() const { return Takt.isActive() ? Takt.interval() : 0; }

private:
    void Starten();
    void Geladen(std::vector<AbonnementAbgleichTyp> Ergebnisse);

    std::function<void(const std::vector<AbonnementAbgleichTyp>&)> Fertig;
    std::vector<AbrufAuftragTyp> Auftraege;
    int32_t Minuten = 0;
    QTimer Takt;
    std::thread Faden;
    std::atomic<bool> Abbrechen{false};
    bool Laeuft = false;
    bool Wartet = false;
};
