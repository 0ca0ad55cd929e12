// SPDX-License-Identifier: GPL-3.0-or-later
// The native store on Windows: the registry key, opened by Qt.
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "platform/QtText.h"
#include "platform/System.h"
#include "settings/l_regist_speicher.h"

namespace RegistIntern {

const bool SpeicherIstDatei = false;

QString SpeicherOrt() {
    return QText("HKEY_CURRENT_USER\\Software\\" + StoreIdentity.CompanyName + "\\" + StoreIdentity.ProgramName +
                 "\\" + StoreIdentity.VersionText);
}

// The registry: Qt opens the key, there is no file to look at first.
std::unique_ptr<QSettings> SchluesselOeffnen(uint32_t Root) {
    QSettings::Scope Scope;
    if (!Bereich(Root, Scope)) return nullptr;
    Lesefehler.clear();
    auto Schluessel = std::make_unique<QSettings>(QSettings::NativeFormat, Scope, QText(StoreIdentity.CompanyName),
                                                  QText(StoreIdentity.ProgramName));
    // Only this one key counts: no organisation-wide or system-wide values.
    Schluessel->setFallbacksEnabled(false);
    Schluessel->beginGroup(QText(StoreIdentity.VersionText));
    return Schluessel;
}

// A read creates the key with its version subkey, as the registry does: a
// fresh installation is left with an empty store. (Qt itself would leave the
// program's key without the subkey.)
void LeerenSpeicherAnlegen(const QSettings& Schluessel) {
    SystemSchluesselAnlegen(StdText(Schluessel.fileName()), StdText(Schluessel.group()));
}

// Each value of the registry is written on its own and atomically; what it
// holds is looked at right before.
bool Festschreiben(QSettings& Schluessel, const std::vector<const OffenerWert*>& Werte, std::string& Grund) {
    for (const OffenerWert* w : Aenderungen(Schluessel, Werte)) Schluessel.setValue(w->Name, w->Wert);
    Schluessel.sync();
    if (Schluessel.status() == QSettings::NoError) return true;
    Grund = "Der Registrierungsschlüssel \"" + StdText(SpeicherOrt()) + "\" nimmt keine Werte an";
    return false;
}

}  // namespace RegistIntern
