// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's keychain, for the password of a calendar account: the Secret
// Service on Linux (through Qt's keychain library), the Credential Manager on
// Windows. The password is kept there by the account's name and nowhere else;
// without a keychain nothing is stored and the caller hears why.
#include <string>

struct SchluesselbundTyp {
    bool        Da = false;   // a password is kept for the name
    std::string Passwort;
    std::string Fehler;       // why the keychain could not be asked; empty when it answered
};

SchluesselbundTyp SchluesselbundLesen(const std::string& Name);
// Empty when kept, else why not.
std::string SchluesselbundSchreiben(const std::string& Name, const std::string& Passwort);
// Empty when gone (or never there), else why not.
std::string SchluesselbundLoeschen(const std::string& Name);
