// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Inside the settings store (l_regist): what its two native stores share with
// it, and what each of them gives it. The registry is the store on Windows
// (l_regist_registry.cpp), a settings file elsewhere (l_regist_datei.cpp); the
// build takes the one of its system.
#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "settings/l_regist.h"

namespace RegistIntern {

extern L_REGIST_ProgramIdentifierType StoreIdentity;
// Why the store could not be read at the last opening; empty when it could.
extern std::string Lesefehler;

// Writes kept back until the outermost batch ends.
struct OffenerWert {
    uint32_t Root;
    QString  Name;
    QVariant Wert;
    // A value this instance has not changed: only where the store has none of
    // the name or still the one it read (Gelesen, not valid: none).
    bool     Unveraendert = false;
    QVariant Gelesen;
};

// How long a save of a settings file waits for the lock of another instance.
extern int32_t Sperrwartezeit;

// True when the stored value is the one a write of Neu would leave, so that
// writing it would change nothing.
bool WertGleich(const QVariant& Gespeichert, const QVariant& Neu);
// Of the values, those that would change what Gespeichert (the key as it is at
// the moment of writing) holds.
std::vector<const OffenerWert*> Aenderungen(const QSettings& Gespeichert, const std::vector<const OffenerWert*>& Werte);

// The scope of a root that has a native store; false for the others, or while
// the identity is not set.
bool Bereich(uint32_t Root, QSettings::Scope& Ergebnis);

// The place of the per-user store as the user finds it: the file's path, or the
// registry key's name with its version subkey; and which of the two it is.
QString SpeicherOrt();
extern const bool SpeicherIstDatei;

// The program's key under Root, opened afresh, its group the version; nullptr
// when it cannot be (Lesefehler then says why, if there is something to say).
std::unique_ptr<QSettings> SchluesselOeffnen(uint32_t Root);
// A read creates the key, as the registry does: a fresh installation is left
// with an empty store.
void LeerenSpeicherAnlegen(const QSettings& Schluessel);
// Writes the values into the key SchluesselOeffnen gave, in one go, those of
// them that change what it holds at that moment (Aenderungen); false when the
// store did not take them, with Grund naming the place and why.
bool Festschreiben(QSettings& Schluessel, const std::vector<const OffenerWert*>& Werte, std::string& Grund);

}  // namespace RegistIntern
