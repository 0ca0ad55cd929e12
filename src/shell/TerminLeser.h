// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The own dates of the window's sheet, read away from the window's thread: the
// sheet is drawn at once without them, and they join it when they are read. A
// file that changes on disk (written anew, replaced, made or removed) is read
// again; the files' folders are watched too, since editors save by renaming.
// A calendar address is watched in its kept copy, which a new download replaces.
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "owndates/TerminDateien.h"

class QFileSystemWatcher;

class TerminLeser : public QObject {
    Q_OBJECT
public:
    // Fertig hears every result in this object's thread, the newest request's only.
    explicit TerminLeser(std::function<void(const TermineGelesenTyp&)> Fertig, QObject* Eltern = nullptr);
    // Stops a reading under way and waits for its end.
    ~TerminLeser() override;

    // Reads Dateien for Jahr and the Jahre - 1 years after it in Zeitzone, unless
    // that is what was asked last (then only a change on disk reads them again).
    void Anfordern(const std::vector<std::string>& Dateien, int32_t Jahr, int32_t Zeitzone, int32_t Jahre = 1);
    // Whether a reading is under way or waiting.
    bool Liest() const { return Laeuft || Wartet; }

private:
    struct AuftragTyp {
        std::vector<std::string> Dateien;
        int32_t Jahr = 0;
        int32_t Zeitzone = 0;
        int32_t Jahre = 1;
        bool operator==(const AuftragTyp& a) const {
            return Dateien == a.Dateien && Jahr == a.Jahr && Zeitzone == a.Zeitzone && Jahre == a.Jahre;
        }
    };
    // What a look at the file without opening it tells: a new state reads it again.
    struct StandTyp {
        bool Da = false;
        int64_t Groesse = -1;
        int64_t Geaendert = 0;
        bool Gewoehnlich = false;
        bool operator==(const StandTyp& a) const {
            return Da == a.Da && Groesse == a.Groesse && Geaendert == a.Geaendert && Gewoehnlich == a.Gewoehnlich;
        }
    };
    static StandTyp StandVon(const std::string& Datei);

    void Beobachten();
    void Geaendert();
    void Starten();
    void Gelesen(TermineGelesenTyp Ergebnis);

    std::function<void(const TermineGelesenTyp&)> Fertig;
    QFileSystemWatcher* Waechter;
    QTimer Verzoegerung;  // many events of one save read once
    AuftragTyp Auftrag;
    bool Angefordert = false;
    std::map<std::string, StandTyp> Staende;  // of the files at the last reading
    std::thread Faden;
    std::atomic<bool> Abbrechen{false};  // the window goes: what is being read no longer matters
    bool Laeuft = false;  // a reading is under way
    bool Wartet = false;  // another one is due when it ends
};
