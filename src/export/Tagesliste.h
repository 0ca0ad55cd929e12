#pragma once
// The days of one year as data: sun times, the special day and whether it is
// a holiday of the region, the main moon phase, computed as the year sheet's
// day lines compute them; written as CSV or as an iCalendar file.
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/EigeneTermine.h"
#include "calendar/L_CALEND.h"

struct EinstellTyp;

struct SondertagEintragTyp {
    int32_t     Nummer;    // the row of the table
    std::string Name;
    bool        Feiertag;  // a public holiday of the region
};

struct TagEintragTyp {
    DatumTyp    Datum;
    int32_t     Wochentag;           // 1 Monday .. 7 Sunday
    bool        AufgangGefunden;     // false: the sun does not cross the horizon of the sun mode
    ZeitTyp     Aufgang;
    bool        UntergangGefunden;
    ZeitTyp     Untergang;
    std::string Sondertag;           // the name the sheet shows; empty when none
    bool        Feiertag;            // a public holiday of the region
    std::string Feiertagsname;       // its name (the sheet's name may be another day's of the same date)
    int32_t     Mondphase;           // 0 none, 1 new moon .. 4 last quarter; the highest of a day
    ZeitTyp     MondphaseZeit;       // local time
    std::vector<SondertagEintragTyp> AlleSondertage;  // every special day of the date, holidays of the region first
    std::vector<std::string> EigeneTermine;           // the user's own dates of the day
    int32_t     Kalenderwoche;       // ISO 8601; 0 in the Julian calendar
};

// Every day of the year of Einstellung.Jahr (read as the sheet reads it), the
// ten days left out in October 1582 excepted. Uses Region, Ort's coordinates
// Breite and Laenge, Rechenmode and Zeitzone.
// Termine: the user's own dates (those of other years are left out).
std::vector<TagEintragTyp> TageDesJahres(const EinstellTyp& Einstellung,
                                         const std::vector<EigenerTerminTyp>& Termine = {});

// "Neumond", "zunehmender Mond", "Vollmond", "abnehmender Mond" as the sheets
// name them; empty for 0.
std::string MondphaseName(int32_t Phase);

// A header line and one line per day, fields separated by ";", lines ended by
// CR LF; every special day of a date in one field, joined by ", ", and so the own
// dates. The ISO week is always there (empty in the Julian calendar).
std::string TageAlsCsv(const std::vector<TagEintragTyp>& Tage, bool MitBom = true);

// RFC 5545, written by libical: one all-day event per special day, per own date
// ("Eigener Termin") and per moon phase; holidays of the region carry the category
// "Feiertag". Lines end in CR LF and are folded at 75 octets, never inside a
// character (a text that is no UTF-8 has its bad bytes replaced). An event keeps
// its UID from one export to the next. Zeitstempel is the DTSTAMP of every event
// (UTC, "20261221T090000Z"); Kalendername names the calendar.
std::string TageAlsIcs(const std::vector<TagEintragTyp>& Tage, const std::string& Kalendername,
                       const std::string& Zeitstempel);
