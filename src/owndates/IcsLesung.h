// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the parts of the iCalendar reader share: the bound of work for a file,
// times of libical on the wall clock's seconds and in the sheet's clock, an
// event being read and the reading of a range, and the following of a rule.
#include <libical/ical.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "owndates/EigeneTermine.h"

namespace ics {

// The work for one file: steps of its rules and days entered, and a time that
// no file outlasts however long one step of libical takes.
constexpr int64_t SchritteHoechstens = 3000000;
constexpr std::chrono::milliseconds ZeitHoechstens{800};

struct FolgeFrei {
    void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};
using IcsFolge = std::unique_ptr<icalrecur_iterator, FolgeFrei>;

class Aufwand {
public:
    explicit Aufwand(const std::atomic<bool>* Abbruch_) : Beginn(std::chrono::steady_clock::now()), Abbruch(Abbruch_) {}
    // Counts n steps; true once the bound is reached or the reading is no longer wanted.
    bool Genug(int64_t n = 1) {
        if (Abgeschnitten) return true;
        Schritte += n;
        if (Schritte > SchritteHoechstens) Abgeschnitten = true;
        if (++Seit >= 256 || n > 1) {
            Seit = 0;
            if (std::chrono::steady_clock::now() - Beginn > ZeitHoechstens || (Abbruch && *Abbruch))
                Abgeschnitten = true;
        }
        return Abgeschnitten;
    }
    bool Abgeschnitten = false;

private:
    int64_t Schritte = 0;
    int32_t Seit = 0;  // steps since the clock was read
    std::chrono::steady_clock::time_point Beginn;
    const std::atomic<bool>* Abbruch;
};

// Days from 1 January 1970 of the proleptic Gregorian calendar (libical's),
// for any year: libical's own conversions stop before 1902.
int64_t Tagnummer(int64_t y, int64_t m, int64_t d);
// a / b rounded down.
int64_t Abgerundet(int64_t a, int64_t b);
// A time of day with a zone (UTC or a TZID).
bool Zoniert(const icaltimetype& t);
// Seconds of the time's own wall clock counted as if it were UTC: the grid a
// rule by the hour, minute or second steps on.
int64_t Wandsekunden(const icaltimetype& t);
// The time of wall seconds s, the other fields (zone, date or not) from Muster.
icaltimetype AusWandsekunden(int64_t s, const icaltimetype& Muster);
// The moment of a time with a zone, in seconds of UTC.
int64_t Utc(const icaltimetype& t);
// A moment in the sheet's clock (UTC moved by the zone and the summer hour of
// the sheet's rule): a time with a zone (UTC, or a TZID the file or libical
// knows) is converted; floating times and dates stay as written.
icaltimetype Blattzeit(const icaltimetype& t, int32_t Zeitzone);
// The zone of a property's TZID as libical finds it for DTSTART: a VTIMEZONE of
// the file, else one of libical's own; none leaves the time floating.
icaltimetype MitZone(icaltimetype t, icalproperty* p, icalcomponent* Komponente);
// An exception and an instance name the same one: as moments when both have a
// zone, by their date when either is a date, else as written.
bool GleicherMoment(const icaltimetype& a, const icaltimetype& b);
// The recurrence identity of an instance as RECURRENCE-ID writes it: a date, a
// floating time, or a time with a zone as its moment in UTC.
std::string Kennzeichen(const icaltimetype& t);

struct Ereignis {
    icalcomponent* Komponente;
    icaltimetype Beginn;  // DTSTART
    std::string Text;
    std::string Uid;
    int64_t Dauer = 0;    // seconds of a timed event, days of an all-day one
    std::vector<icaltimetype> Ausnahmen;
    bool Serie = false;          // its spans are occurrences: each carries its recurrence identity
    std::string Wiederholung;    // a moved occurrence's RECURRENCE-ID
    bool Mehrfach = false;        // several RRULEs and RDATEs may name one instance twice ...
    std::set<int64_t> Instanzen;  // ... so the starts entered are kept
};

struct Lesung {
    int32_t VonJahr, BisJahr;
    int32_t Zeitzone;
    int64_t ErsterTag, LetzterTag;  // the range asked for as day numbers
    Aufwand Arbeit;
    std::vector<TerminSpanneTyp> Termine;
};

// Whether t is an exception of the event (EXDATE, or moved by an event of its own).
bool Ausgenommen(const Ereignis& e, const icaltimetype& t);

// The instance from Beginn in the sheet's clock: the first and the last day it
// touches, its end excluded, and a timed one's start and end in seconds of that clock.
struct Lage {
    int64_t Erster, Letzter;
    int64_t Von = 0, Bis = 0;
};
Lage LageDerInstanz(const Ereignis& e, const icaltimetype& Beginn, int32_t Zeitzone);

// The instance from Beginn as a span, when it touches the range (each start once).
void SpanneEintragen(Ereignis& e, const icaltimetype& Beginn, Lesung& l);

// What came of following a rule: followed, unreadable, never occurring (30
// February), or in an interval beyond libical's that this reading cannot follow.
enum class Regelstand { Gefolgt, Unlesbar, Nie, ZuWeit };

// The instances of rule r of the event that touch the range. Intervall: the
// rule's INTERVAL (libical keeps no more than 32767 of it).
Regelstand RegelFolgen(Ereignis& e, const icalrecurrencetype& r, int64_t Intervall, Lesung& l);

}  // namespace ics
