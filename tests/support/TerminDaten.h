// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small iCalendar file and a date list of own dates for 2027, as a calendar
// program and a user would write them, for the tests of the sheet and the exports.
#include <QByteArray>

#include "Testdateien.h"

// An all-day birthday with a yearly rule (14 March 2027 is Judika), a timed
// event, an event of another year.
inline const QByteArray TestKalender =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Kalender//DE\r\n"
    "BEGIN:VEVENT\r\nUID:geburtstag@test\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:19500314\r\n"
    "DTEND;VALUE=DATE:19500315\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Opas Geburtstag\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:abend@test\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20270520T183000\r\n"
    "DTEND:20270520T210000\r\nSUMMARY:Vereinsabend\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:frueher@test\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20260601\r\n"
    "SUMMARY:Voriges Jahr\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

// Both line forms, a comment and a bad line (line 5). 1 January and 3 October are
// holidays; 3 October is also Erntedank.
inline const QByteArray TestListe =
    "# Vereinstermine\n"
    "01.01. Neujahrsempfang\n"
    "14.03. Vereinsversammlung\n"
    "03.10.2027 Herbstfliegen\n"
    "32.01. kaputt\n"
    "03.10.2026 anderes Jahr\n";
