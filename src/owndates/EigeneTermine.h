// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own dates (birthdays, club days) as spans of days: the lines of a
// date list, the texts that fall on a day, and how they join the day's
// special-day name. No files here: reading them is TerminDateien's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/L_CALEND.h"

// One own date as read: its days, its moments where it has a time, its text,
// where it came from and who it is. A repeating event gives one span per
// occurrence; an every-year line of a date list one per year asked for.
struct TerminSpanneTyp {
    DatumTyp    Beginn{};           // first day it touches, in the sheet's clock
    DatumTyp    Ende{};             // last day it touches (inclusive)
    bool        Ganztaegig = true;  // all-day dates; otherwise the two moments below
    ZeitTyp     BeginnZeit{};       // start in the sheet's clock, on Beginn
    ZeitTyp     EndeZeit{};         // end in the sheet's clock, on Ende (24:00 for an end at midnight)
    std::string Text;               // as TerminText makes it
    int32_t     Quelle = 0;         // which source of the request it came from (index)
    std::string Uid;                // the file's UID; a date list's: stable when read again
    std::string Wiederholung;       // the occurrence's recurrence identity, empty for a single event
};

// A line of a date list that gives no date, and why (German, e.g. "den 31.04.
// gibt es nicht").
struct TerminZeilenfehlerTyp {
    int32_t     Zeile;  // from 1
    std::string Grund;
};

// The dates of a list as editors save it: UTF-8 with or without a byte-order
// mark, UTF-16 with one (little or big end first), otherwise a line that is no
// UTF-8 is Windows-1252; lines end with CR, LF or CRLF. «TT.MM. Text» every
// year, «TT.MM.JJJJ Text» in that year; a line whose first non-blank character
// is «#» is a comment, blank lines are skipped. A line that gives no date is
// left out and goes into Fehler with its reason. Each date from Von to Bis
// (both included) is one span of a day, in the list's order; an every-year
// line gives one for each year of the range, a 29 February in leap years. Its
// UID (TerminUid) counts equal texts on one day, so that it stays the same
// when the list is read again.
std::vector<TerminSpanneTyp> TermineAusText(const std::string& Inhalt, const DatumTyp& Von, const DatumTyp& Bis,
                                            std::vector<TerminZeilenfehlerTyp>& Fehler);

// The UID of the Nummer-th (from 1) date with Text on Datum that has no UID of
// its own: "JJJJMMTT-termin-" and eight hex digits of the text's hash, "-Nummer"
// from the second on, and "@jahrbogen.ostrelin".
std::string TerminUid(const DatumTyp& Datum, std::string_view Text, int32_t Nummer = 1);

// Longer own-date texts are shortened when they are read: no line of a sheet
// shows this many characters.
constexpr std::size_t TerminTextHoechstens = 500;

// A read text as the sheet takes it: valid UTF-8 without control characters
// (GueltigesUtf8), blanks at its ends dropped, cut after TerminTextHoechstens
// characters and then ended with "…".
std::string TerminText(std::string_view Text);

// The texts of the spans that touch Datum, in their order. A day names a text
// of one series once: of its occurrences and moved ones (a recurrence identity,
// the same source, UID and text) the first.
std::vector<std::string> TermineAmTag(const std::vector<TerminSpanneTyp>& Termine, const DatumTyp& Datum);

// The spans of one year sorted by day once, so that a sheet or an export asks
// for each of its days without going through all spans.
struct TermineNachTagenTyp {
    std::array<std::array<std::vector<std::string>, 32>, 13> Texte;   // [Monat][Tag]
    std::array<std::array<std::vector<int32_t>, 32>, 13>     Spannen; // the spans of those texts, by index
    // What TermineAmTag gives for a date of the year of the sort.
    const std::vector<std::string>& AmTag(const DatumTyp& Datum) const;
    // The indices of the spans those texts come from.
    const std::vector<int32_t>& SpannenAmTag(const DatumTyp& Datum) const;
};

// The days of Jahr that the spans touch, each day's texts as TermineAmTag gives them.
TermineNachTagenTyp TermineNachTagen(const std::vector<TerminSpanneTyp>& Termine, uint16_t Jahr);

// The texts joined by ", ".
std::string TexteVerbinden(const std::vector<std::string>& Texte);

// The name of a day line with the own dates of the day: a public holiday of the
// region keeps its place in front, the own dates come before any other special
// day; all joined by ", ". Name: the special day the sheet names (may be empty);
// NameIstFeiertag: it is a holiday of the region.
std::string NameMitTerminen(const std::string& Name, bool NameIstFeiertag, const std::vector<std::string>& Termine);

// Text with every byte sequence that is no UTF-8 character replaced by "?"
// and control characters by blanks.
std::string GueltigesUtf8(const std::string& Text);
