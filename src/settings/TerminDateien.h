#pragma once
// The files of the user's own dates: an iCalendar file (read by libical, every
// recurrence expanded for the year) or a date list in UTF-8 (the lines of
// calendar/EigeneTermine). Reading never fails: a missing, unreadable, too
// large or malformed file gives the dates that could be read and one German
// message, told once for each state of the file (its modification time and size).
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
// of it could not be read.
std::vector<EigenerTerminTyp> TermineAusIcs(const std::string& Inhalt, int32_t Jahr, int32_t Zeitzone,
                                            std::string& Fehler);

struct TerminDateiErgebnisTyp {
    std::vector<EigenerTerminTyp> Termine;
    std::string                   Meldung;  // empty when the whole file was read
};

// One file, read now: «.ics» (any case) is iCalendar, every other name a date list.
TerminDateiErgebnisTyp TerminDateiLesen(const std::string& Datei, int32_t Jahr, int32_t Zeitzone);

// The dates of all files for Jahr, in the order of the files. A file is read
// again only when its modification time or size has changed (or Jahr or
// Zeitzone); its message is kept for TerminMeldungenAbholen the first time.
std::vector<EigenerTerminTyp> TermineAusDateien(const std::vector<std::string>& Dateien, int32_t Jahr,
                                                int32_t Zeitzone);

// Whether a file read before has another modification time or size now (or has
// appeared or gone), so that a drawing would read it again.
bool TerminDateienGeaendert(const std::vector<std::string>& Dateien);

struct EinstellTyp;
// TermineAusDateien for the files and the sheet's year (BlattJahr) of Einstellung.
std::vector<EigenerTerminTyp> TermineDerEinstellung(const EinstellTyp& Einstellung);

// The messages not told yet, taken out: whoever shows them tells the user.
std::vector<std::string> TerminMeldungenAbholen();
