// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Schluesselbund.h"

#include <windows.h>
#include <wincred.h>

#include <QString>

#include <vector>

#include "platform/QtText.h"

namespace {

std::wstring Ziel(const std::string& Name) { return (QStringLiteral("Jahrbogen/") + QText(Name)).toStdWString(); }

std::string Systemgrund(DWORD Fehler) {
    return "der Schlüsselbund des Systems ist nicht erreichbar (Fehler " + std::to_string(Fehler) + ")";
}

}  // namespace

SchluesselbundTyp SchluesselbundLesen(const std::string& Name) {
    SchluesselbundTyp s;
    PCREDENTIALW Eintrag = nullptr;
    const std::wstring z = Ziel(Name);
    if (!CredReadW(z.c_str(), CRED_TYPE_GENERIC, 0, &Eintrag)) {
        const DWORD f = GetLastError();
        if (f != ERROR_NOT_FOUND) s.Fehler = Systemgrund(f);
        return s;
    }
    s.Da = true;
    s.Passwort.assign(reinterpret_cast<const char*>(Eintrag->CredentialBlob), Eintrag->CredentialBlobSize);
    CredFree(Eintrag);
    return s;
}

std::string SchluesselbundSchreiben(const std::string& Name, const std::string& Passwort) {
    std::wstring z = Ziel(Name);
    std::vector<BYTE> Blob(Passwort.begin(), Passwort.end());
    CREDENTIALW Eintrag{};
    Eintrag.Type = CRED_TYPE_GENERIC;
    Eintrag.TargetName = z.data();
    Eintrag.CredentialBlobSize = static_cast<DWORD>(Blob.size());
    Eintrag.CredentialBlob = Blob.data();
    Eintrag.Persist = CRED_PERSIST_LOCAL_MACHINE;
    return CredWriteW(&Eintrag, 0) ? std::string() : Systemgrund(GetLastError());
}

std::string SchluesselbundLoeschen(const std::string& Name) {
    const std::wstring z = Ziel(Name);
    if (CredDeleteW(z.c_str(), CRED_TYPE_GENERIC, 0) || GetLastError() == ERROR_NOT_FOUND) return {};
    return Systemgrund(GetLastError());
}
