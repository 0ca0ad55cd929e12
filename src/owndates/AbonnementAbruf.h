// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fetching a calendar address into its kept copy (Abonnement.h), with Qt's
// network classes. The copy is streamed into a temporary file beside it and put
// in place only when the download is whole and is an iCalendar file, so that a
// broken, cut or endless download never replaces the last good copy. An
// unchanged feed costs one short answer (If-None-Match, If-Modified-Since).
// TLS is verified by the system's certificates and, beside them, those of the
// file SSL_CERT_FILE names and of the source's own CA file; nothing accepts a
// certificate that does not verify.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/L_CALEND.h"

struct AbrufAuftragTyp {
    std::string Adresse;              // https://, webcal://, or http:// when confirmed
    std::string CaDatei;              // PEM certificates trusted for this source, or empty
    bool        HttpBestaetigt = false;  // the user confirmed plain http:// for this address
    int32_t     VerbindungMs = 20000;    // until the server's answer begins
    int32_t     GesamtMs = 300000;       // for the whole download, redirects included
    int64_t     Hoechstens = 0;          // bytes, 0: AbonnementHoechstens
    // A calendar of a CalDAV account (Konto.h) on the server KontoServer: its
    // events from Von to Bis, asked with the user's name and password.
    std::string KontoServer;
    std::string Benutzer;
    std::string Passwort;
    DatumTyp    Von{};
    DatumTyp    Bis{};
};

struct AbrufErgebnisTyp {
    enum class Stand { Neu, Unveraendert, Fehler };
    Stand       Ergebnis = Stand::Fehler;
    std::string Meldung;  // when Fehler: names the address and why, and what copy stands
};

// The failed fetch of Adresse for Grund: its message names the address and
// the kept copy that stands.
AbrufErgebnisTyp AbrufGescheitert(const std::string& Adresse, const std::string& Grund);

struct EinstellTyp;
// What the sources of the settings ask to be fetched for the sheet's year: each
// address, and each calendar of an account with that account's password from
// the system's keychain. Meldung: why an account cannot be asked (no password
// kept, or no keychain), a line each; its calendars then stand from their copies.
std::vector<AbrufAuftragTyp> AbrufAuftraegeDerEinstellung(const EinstellTyp& Einstellung, std::string& Meldung);

// What decides the requests of AbrufAuftraegeDerEinstellung, without asking
// the keychain: the same text, the same requests.
std::string AbrufStand(const EinstellTyp& Einstellung);

// Why an http:// address the user has not confirmed is not fetched, and where
// the window lets the user confirm it.
extern const char* const AbrufHttpNichtBestaetigt;

// Fetches now and waits for the end (from any thread; it runs an event loop of
// its own). Once *Abbruch is set, it stops soon and keeps the old copy.
AbrufErgebnisTyp AbonnementAbrufen(const AbrufAuftragTyp& Auftrag, const std::atomic<bool>* Abbruch = nullptr);
