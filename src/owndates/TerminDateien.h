// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files of the user's own dates: an iCalendar file (read by libical, every
// recurrence expanded for the year; TerminIcs.cpp) or a date list (the lines of
// EigeneTermine). Only regular files are opened. Reading never fails: a missing, unreadable, too
// large or malformed file gives the dates that could be read and one German
// message. Nothing is kept between two readings: the caller reads when it needs to.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "owndates/EigeneTermine.h"

// Larger files are not read.
constexpr int64_t TerminDateiHoechstens = 10 * 1024 * 1024;

// The dates of an iCalendar text (every VCALENDAR in it) that touch the days
// from Von to Bis, with RRULE, RDATE, EXDATE and moved instances: each event
// or occurrence one span over the days of the sheet's clock it touches, its end
// excluded, with the event's UID (one made of its place in the file when it has
// none) and an occurrence's recurrence identity (RECURRENCE-ID's value: a date,
// a floating time, or a time with a zone as its moment in UTC, "…Z"). A time with a zone (UTC, or a TZID
// of the file's VTIMEZONEs or of libical's zones) is placed by its moment in the
// sheet's clock, Zeitzone hours east of UTC with the summer time rule; floating
// times and dates stay as written; exceptions match as moments. The work is
// bounded for the whole text. Fehler: empty, or why some of it could not be read,
// that rules never occur (30 February) or are not followed (an INTERVAL beyond
// 32767 with other parts), that a list of exceptions was cut, or that the bound
// cut dates. Once *Abbruch is set, it stops soon with what it has.
std::vector<TerminSpanneTyp> TermineAusIcs(const std::string& Inhalt, const DatumTyp& Von, const DatumTyp& Bis,
                                           int32_t Zeitzone, std::string& Fehler,
                                           const std::atomic<bool>* Abbruch = nullptr);

struct TerminDateiErgebnisTyp {
    std::vector<TerminSpanneTyp> Termine;
    std::string                   Meldung;  // empty when the whole file was read
};

// One file, read now for the days from Von to Bis: «.ics» (any case) is
// iCalendar, every other name a date list; a calendar address (Abonnement.h)
// is its kept copy, read as iCalendar.
TerminDateiErgebnisTyp TerminDateiLesen(const std::string& Datei, const DatumTyp& Von, const DatumTyp& Bis,
                                        int32_t Zeitzone, const std::atomic<bool>* Abbruch = nullptr);

// The own dates of a sheet: what its files give, and each file's message.
struct TermineGelesenTyp {
    std::vector<TerminSpanneTyp>  Termine;    // of every file, in the files' order, Quelle the file's index
    std::vector<std::string>      Dateien;    // the files read
    std::vector<std::string>      Meldungen;  // one per file, empty for a file read whole
};

// Every file read now for the years Jahr to Jahr + Jahre - 1, in the order of
// the files (empty names skipped); each span's Quelle is its file's index in Dateien.
TermineGelesenTyp TermineAusDateien(const std::vector<std::string>& Dateien, int32_t Jahr, int32_t Zeitzone,
                                    const std::atomic<bool>* Abbruch = nullptr, int32_t Jahre = 1);

struct EinstellTyp;
// TermineAusDateien for the files and the years of the sheet of Einstellung
// (BlattJahr, BlattJahre).
TermineGelesenTyp TermineDerEinstellung(const EinstellTyp& Einstellung);
