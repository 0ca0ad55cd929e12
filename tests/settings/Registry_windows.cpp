// SPDX-License-Identifier: GPL-3.0-or-later
#include "Registry.h"

#include <cstring>

#include <windows.h>

namespace {

DWORD Nativ(RegTyp Typ) {
    switch (Typ) {
    case RegTyp::Zeichenkette: return REG_SZ;
    case RegTyp::Doppelwort: return REG_DWORD;
    case RegTyp::Binaer: return REG_BINARY;
    default: return REG_NONE;
    }
}

}  // namespace

bool RegSchluesselDa(const std::wstring& Pfad) {
    HKEY Offen;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Pfad.c_str(), 0, KEY_READ, &Offen) != ERROR_SUCCESS) return false;
    RegCloseKey(Offen);
    return true;
}

void RegSchluesselLoeschen(const std::wstring& Pfad) {
    RegDeleteTreeW(HKEY_CURRENT_USER, Pfad.c_str());
    RegDeleteKeyW(HKEY_CURRENT_USER, Pfad.c_str());
}

uint32_t RegWert::Doppelwort() const {
    uint32_t Zahl = 0;
    if (Daten.size() == sizeof Zahl) std::memcpy(&Zahl, Daten.data(), sizeof Zahl);
    return Zahl;
}

std::wstring RegWert::Zeichenkette() const {
    std::wstring Text(Daten.size() / sizeof(wchar_t), L'\0');
    std::memcpy(Text.data(), Daten.data(), Text.size() * sizeof(wchar_t));
    while (!Text.empty() && Text.back() == L'\0') Text.pop_back();
    return Text;
}

RegWert RegLesen(const std::wstring& Schluessel, const std::wstring& Name) {
    RegWert Wert;
    DWORD Typ = REG_NONE, Groesse = 0;
    const DWORD Art = RRF_RT_ANY | RRF_NOEXPAND;
    if (RegGetValueW(HKEY_CURRENT_USER, Schluessel.c_str(), Name.c_str(), Art, &Typ, nullptr, &Groesse) !=
        ERROR_SUCCESS)
        return Wert;
    Wert.Daten.resize(Groesse);
    RegGetValueW(HKEY_CURRENT_USER, Schluessel.c_str(), Name.c_str(), Art, &Typ, Wert.Daten.data(), &Groesse);
    Wert.Daten.resize(Groesse);
    switch (Typ) {
    case REG_SZ: Wert.Typ = RegTyp::Zeichenkette; break;
    case REG_DWORD: Wert.Typ = RegTyp::Doppelwort; break;
    case REG_BINARY: Wert.Typ = RegTyp::Binaer; break;
    default: Wert.Typ = RegTyp::Anderer; break;
    }
    return Wert;
}

bool RegSetzen(const std::wstring& Schluessel, const std::wstring& Name, RegTyp Typ,
               const std::vector<unsigned char>& Daten) {
    return RegSetKeyValueW(HKEY_CURRENT_USER, Schluessel.c_str(), Name.c_str(), Nativ(Typ), Daten.data(),
                           static_cast<DWORD>(Daten.size())) == ERROR_SUCCESS;
}
