// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A CalDAV account: its calendars found by the standard discovery (the
// well-known address, the user's principal, the calendar home), and the events
// of one calendar for a range of days asked by a time-range query and kept
// like a subscription's copy (Abonnement.h), so that it is read as a file. The
// password is sent to the account's server only, never written anywhere.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/L_CALEND.h"
#include "owndates/AbonnementAbruf.h"

struct KontoTyp {
    std::string Server;     // https://… (http:// only when confirmed)
    std::string Benutzer;
    std::string Passwort;
    std::string CaDatei;    // PEM certificates trusted for this account, or empty
    bool        HttpBestaetigt = false;
    int32_t     VerbindungMs = 20000;
    int32_t     GesamtMs = 300000;
};

struct KontoKalenderTyp {
    std::string Adresse;   // the calendar's collection, an address of its own
    std::string Name;      // its display name, else the last part of its address
    uint32_t    Farbe = 0;  // 0xRRGGBB, when MitFarbe
    bool        MitFarbe = false;
};

struct KontoSucheTyp {
    std::vector<KontoKalenderTyp> Kalender;  // those that hold events
    std::string                   Meldung;   // why none could be found, naming the server
};

// The name under which the account's password is kept in the system's keychain.
std::string KontoPasswortName(const std::string& Server, const std::string& Benutzer);

KontoSucheTyp KontoKalenderSuchen(const KontoTyp& Konto, const std::atomic<bool>* Abbruch = nullptr);

// The events of the calendar Kalender from Von to Bis (the sheet's days) into
// its kept copy; the copy is replaced only by a whole answer.
AbrufErgebnisTyp KontoKalenderAbrufen(const KontoTyp& Konto, const std::string& Kalender, const DatumTyp& Von,
                                      const DatumTyp& Bis, const std::atomic<bool>* Abbruch = nullptr);
