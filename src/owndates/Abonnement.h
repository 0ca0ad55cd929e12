// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kept copy of a calendar address (a subscription): the last good download
// of an https:// or webcal:// address, in the user's cache folder, read like a
// calendar file. The network side that fetches it lives in AbonnementAbruf;
// this side needs no network, so that a sheet without addresses never loads it.
#include <cstdint>
#include <string>

// Whether Ort names an address rather than a file: https://, webcal:// or
// http:// (any case of the scheme).
bool IstAdresse(const std::string& Ort);

// The address as it is fetched: webcal:// is https://.
std::string AbrufAdresse(const std::string& Adresse);

// A copy larger than this is neither fetched nor read (real feeds reach 25 MB).
constexpr int64_t AbonnementHoechstens = 40 * 1024 * 1024;

// What is known of the kept copy of an address.
struct AbonnementStandTyp {
    bool        Da = false;       // a good copy is kept
    int64_t     Geladen = 0;      // when it was last confirmed by the server, ms since 1970 (UTC)
    std::string ETag;             // the server's validators of that copy
    std::string GeaendertAm;      // Last-Modified, as the server wrote it
};

// The folder of the kept copies (below the cache folder, made when missing).
std::string AbonnementOrdner();
// The file of the kept copy of an address (whether there or not).
std::string AbonnementKopie(const std::string& Adresse);
// The state of that copy, read now.
AbonnementStandTyp AbonnementStandLesen(const std::string& Adresse);
// Records the validators and the time of a copy put in place or confirmed; false
// when it cannot be written (the copy itself stays good).
bool AbonnementStandSchreiben(const std::string& Adresse, const AbonnementStandTyp& Stand);

// "vom 4.1.2027, 21:05 Uhr" in local time: how old a copy is, for messages.
std::string AbonnementAlter(int64_t Geladen);
