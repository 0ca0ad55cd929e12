// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests' own HTTP(S) server (jahrbogen-testserver, Testserver.h) can
// answer, by name, and the calendars it serves: shared by the server and the
// tests that drive it.
#include <QByteArray>

#include <cstdint>

enum class Testantwort {
    Gut,                // 200, the feed with ETag and Last-Modified; 304 when they match
    OhneValidatoren,    // 200, the feed, neither ETag nor Last-Modified
    Umleitung,          // 302 twice, then the feed
    ZuVieleUmleitungen, // 302 six times
    UmleitungZuHttp,    // 302 to http://
    Anmeldung,          // 401
    Fehlt,              // 404
    Serverfehler,       // 500
    Abgeschnitten,      // 200, half the promised body, then the connection closed
    Endlos,             // 200, a body that never ends (no length)
    Langsam,            // 200, one byte a second
    Riesig,             // 200, 1 GB promised and sent as fast as it is taken
    Muell,              // 200, bytes that are no calendar
    Gross,              // 200, a real calendar of 25 MB
    Stumm,              // the connection taken, never an answer
};

// The names in the server's control file, in the order of the answers.
inline constexpr const char* TestantwortNamen[] = {
    "Gut",    "OhneValidatoren", "Umleitung", "ZuVieleUmleitungen", "UmleitungZuHttp",
    "Anmeldung", "Fehlt",        "Serverfehler", "Abgeschnitten",   "Endlos",
    "Langsam", "Riesig",         "Muell",     "Gross",              "Stumm",
};

inline QByteArray TestantwortName(Testantwort a) { return TestantwortNamen[static_cast<int>(a)]; }

// Gut for a name the server does not know.
inline Testantwort TestantwortAus(const QByteArray& Name) {
    for (int i = 0; i < static_cast<int>(sizeof TestantwortNamen / sizeof *TestantwortNamen); ++i)
        if (Name.trimmed() == TestantwortNamen[i]) return static_cast<Testantwort>(i);
    return Testantwort::Gut;
}

inline QByteArray Beispielkalender(const QByteArray& Text = "Vereinsabend") {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Server//DE\r\nBEGIN:VEVENT\r\n"
           "UID:abend-1@verein.example\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20270312\r\n"
           "DTEND;VALUE=DATE:20270313\r\nSUMMARY:" + Text + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The 25 MB calendar of Gross: its head, each of its events, its length.
inline constexpr int GrossTermine = 100000;  // about 260 bytes each
inline QByteArray GrossKopf() { return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Gross//DE\r\n"; }
inline QByteArray GrossTermin(int i) {
    const int Tag = i % 336;
    const QByteArray Datum = QByteArray::number(20270101 + (Tag / 28) * 100 + Tag % 28);
    return "BEGIN:VEVENT\r\nUID:termin-" + QByteArray::number(i).rightJustified(6, '0') +
           "@gross.example\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:" + Datum +
           "\r\nSUMMARY:Termin " + QByteArray::number(i).rightJustified(6, '0') +
           " des großen Kalenders, mit einer langen Beschreibung\r\nDESCRIPTION:" + QByteArray(60, 'b') +
           "\r\nEND:VEVENT\r\n";
}
inline int64_t GrossLaenge() {
    int64_t n = GrossKopf().size() + 15;
    for (int i = 0; i < GrossTermine; ++i) n += GrossTermin(i).size();
    return n;
}
