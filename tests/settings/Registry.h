// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry of the current user as the Windows tests see it, without
// <windows.h> (whose HKEY_... macros name the store's root keys too).
#include <cstdint>
#include <string>
#include <vector>

// Relative to HKEY_CURRENT_USER.
bool RegSchluesselDa(const std::wstring& Pfad);
// With every subkey.
void RegSchluesselLoeschen(const std::wstring& Pfad);

enum class RegTyp { Keiner, Zeichenkette, Doppelwort, Binaer, Anderer };
struct RegWert {
    RegTyp Typ = RegTyp::Keiner;
    std::vector<unsigned char> Daten;
    uint32_t Doppelwort() const;
    std::wstring Zeichenkette() const;
};
RegWert RegLesen(const std::wstring& Schluessel, const std::wstring& Name);
bool RegSetzen(const std::wstring& Schluessel, const std::wstring& Name, RegTyp Typ,
               const std::vector<unsigned char>& Daten);
