// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The records of days (the calendar model's answer) written as CSV or as an
// iCalendar file.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Kalendermodell.h"
#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"

// The own dates with the text of each period (a band of the sheet: two days
// or more, or of a source of periods) followed by its source's name in
// brackets, "Herbstferien (Ferien NRW.ics)": what the CSV's days name.
std::vector<TerminSpanneTyp> ZeitraeumeMitQuelle(const std::vector<TerminSpanneTyp>& Termine,
                                                 const EinstellTyp& Einstellung);

// A header line and one line per day, fields separated by ";", lines ended by
// CR LF; every special day of a date in one field, holidays of the region first,
// joined by ", ", and so the own dates; the holiday field names the first holiday
// of the region. The ISO week is always there (empty in the Julian calendar).
std::string TageAlsCsv(const std::vector<TagesdatenTyp>& Tage, bool MitBom = true);

// RFC 5545, written by libical: one all-day event per special day, per own date
// of Termine on each day it touches ("Eigener Termin", as TermineNachTagen names
// them; a date of two days or more once, over all its days, with the UID of its
// source) and per moon phase; holidays of the region carry the category
// "Feiertag". Lines end in CR LF and are folded at 75 octets, never inside a
// character (a text that is no UTF-8 has its bad bytes replaced). An event keeps
// its UID from one export to the next; an own date's is its source's (an
// occurrence's UID followed by "-" and its recurrence identity), so that no two
// events share one. Zeitstempel
// is the DTSTAMP of every event (UTC, "20261221T090000Z"); Kalendername names
// the calendar.
std::string TageAlsIcs(const std::vector<TagesdatenTyp>& Tage, const std::vector<TerminSpanneTyp>& Termine,
                       const std::string& Kalendername, const std::string& Zeitstempel);
