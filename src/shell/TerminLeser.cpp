// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TerminLeser.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>

#include <utility>

#include "owndates/Abonnement.h"
#include "platform/QtText.h"
#include "settings/Quellen.h"

TerminLeser::TerminLeser(std::function<void(const TermineGelesenTyp&)> Fertig_, QObject* Eltern)
    : QObject(Eltern), Fertig(std::move(Fertig_)), Waechter(new QFileSystemWatcher(this)) {
    Verzoegerung.setSingleShot(true);
    Verzoegerung.setInterval(200);
    connect(&Verzoegerung, &QTimer::timeout, this, &TerminLeser::Geaendert);
    connect(Waechter, &QFileSystemWatcher::fileChanged, &Verzoegerung, qOverload<>(&QTimer::start));
    connect(Waechter, &QFileSystemWatcher::directoryChanged, &Verzoegerung, qOverload<>(&QTimer::start));
}

TerminLeser::~TerminLeser() {
    Abbrechen = true;
    if (Faden.joinable()) Faden.join();
}

namespace {

// Where a source lies on disk: a calendar address in its kept copy.
QString Ablage(const std::string& Datei) { return QText(IstAdresse(Datei) ? AbonnementKopie(Datei) : Datei); }

}  // namespace

TerminLeser::StandTyp TerminLeser::StandVon(const std::string& Datei) {
    const QFileInfo Info(Ablage(Datei));
    StandTyp s;
    s.Da = Info.exists();
    if (!s.Da) return s;
    s.Groesse = Info.size();
    s.Geaendert = Info.lastModified().toMSecsSinceEpoch();
    s.Gewoehnlich = Info.isFile();
    return s;
}

void TerminLeser::Anfordern(const std::vector<std::string>& Dateien, int32_t Jahr, int32_t Zeitzone,
                            int32_t Jahre) {
    AuftragTyp Neu{Dateien, Jahr, Zeitzone, Jahre};
    if (Angefordert && Neu == Auftrag) return;
    Auftrag = std::move(Neu);
    Angefordert = true;
    Beobachten();
    Starten();
}

void TerminLeser::Beobachten() {
    if (!Waechter->files().isEmpty()) Waechter->removePaths(Waechter->files());
    if (!Waechter->directories().isEmpty()) Waechter->removePaths(Waechter->directories());
    QStringList Pfade;
    for (const std::string& Datei : Auftrag.Dateien) {
        if (int32_t Region = 0; IstSchulferienOrt(Datei, Region)) continue;  // the program's own table
        const QFileInfo Info(Ablage(Datei));
        // A pipe is watched by its name only: watching opens nothing.
        if (Info.exists()) Pfade << Info.absoluteFilePath();
        if (Info.absoluteDir().exists()) Pfade << Info.absolutePath();
    }
    Pfade.removeDuplicates();
    if (!Pfade.isEmpty()) Waechter->addPaths(Pfade);
}

void TerminLeser::Geaendert() {
    // A replaced file leaves the watcher; the folder's other files change nothing.
    Beobachten();
    for (const std::string& Datei : Auftrag.Dateien) {
        const auto Alt = Staende.find(Datei);
        if (Alt == Staende.end() || !(Alt->second == StandVon(Datei))) {
            Starten();
            return;
        }
    }
}

void TerminLeser::Starten() {
    if (Laeuft) {
        Wartet = true;
        return;
    }
    if (Faden.joinable()) Faden.join();  // its result has come already
    Laeuft = true;
    Wartet = false;
    Staende.clear();
    for (const std::string& Datei : Auftrag.Dateien) Staende[Datei] = StandVon(Datei);
    Faden = std::thread([this, a = Auftrag] {
        TermineGelesenTyp Ergebnis = TermineAusDateien(a.Dateien, a.Jahr, a.Zeitzone, &Abbrechen, a.Jahre);
        // Delivered in this object's thread; dropped if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, e = std::move(Ergebnis)]() mutable { Gelesen(std::move(e)); }, Qt::QueuedConnection);
    });
}

void TerminLeser::Gelesen(TermineGelesenTyp Ergebnis) {
    Laeuft = false;
    if (Wartet) {
        Starten();
        return;
    }
    Fertig(Ergebnis);
}
