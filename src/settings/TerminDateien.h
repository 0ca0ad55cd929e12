#pragma once
// The files of the user's own dates: an iCalendar file (read by libical, every
// recurrence expanded for the year) or a date list in UTF-8 (the lines of
// calendar/EigeneTermine). Reading never fails: a missing, unreadable, too
// large or malformed file gives the dates that could be read and one German
// message. Nothing is kept between two readings: the caller reads when it needs to.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/EigeneTermine.h"

// Larger files are not read.
constexpr int64_t TerminDateiHoechstens = 10 * 1024 * 1024;

// The dates of an iCalendar text that fall in Jahr (all-day events on each day
// they cover, timed ones on the day they begin; a time in UTC moved into the
// sheet's zone, Zeitzone hours east of UTC with the summer time rule), with
// RRULE, RDATE, EXDATE and moved instances. Fehler: empty, or why some or all
// of it could not be read. Once *Abbruch is set, it stops soon with what it has.
std::vector<EigenerTerminTyp> TermineAusIcs(const std::string& Inhalt, int32_t Jahr, int32_t Zeitzone,
                                            std::string& Fehler, const std::atomic<bool>* Abbruch = nullptr);

struct TerminDateiErgebnisTyp {
    std::vector<EigenerTerminTyp> Termine;
    std::string                   Meldung;  // empty when the whole file was read
};

// One file, read now: «.ics» (any case) is iCalendar, every other name a date list.
TerminDateiErgebnisTyp TerminDateiLesen(const std::string& Datei, int32_t Jahr, int32_t Zeitzone,
                                        const std::atomic<bool>* Abbruch = nullptr);

// The own dates of a sheet: what its files give, and each file's message.
struct TermineGelesenTyp {
    std::vector<EigenerTerminTyp> Termine;    // of every file, in the files' order
    std::vector<std::string>      Dateien;    // the files read
    std::vector<std::string>      Meldungen;  // one per file, empty for a file read whole
};

// Every file read now for Jahr, in the order of the files (empty names skipped).
TermineGelesenTyp TermineAusDateien(const std::vector<std::string>& Dateien, int32_t Jahr, int32_t Zeitzone,
                                    const std::atomic<bool>* Abbruch = nullptr);

struct EinstellTyp;
// TermineAusDateien for the files and the sheet's year (BlattJahr) of Einstellung.
TermineGelesenTyp TermineDerEinstellung(const EinstellTyp& Einstellung);
