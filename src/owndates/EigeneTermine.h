#pragma once
// The user's own dates (birthdays, club days): the lines of a date list, the
// texts that fall on a day, and how they join the day's special-day name. No
// files here: reading them is TerminDateien's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/L_CALEND.h"

struct EigenerTerminTyp {
    uint8_t     Tag;
    uint8_t     Monat;
    uint16_t    Jahr;  // 0: every year
    std::string Text;  // UTF-8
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
// left out and goes into Fehler with its reason.
std::vector<EigenerTerminTyp> TermineAusText(const std::string& Inhalt, std::vector<TerminZeilenfehlerTyp>& Fehler);

// Longer own-date texts are shortened when they are read: no line of a sheet
// shows this many characters.
constexpr std::size_t TerminTextHoechstens = 500;

// A read text as the sheet takes it: valid UTF-8 without control characters
// (GueltigesUtf8), blanks at its ends dropped, cut after TerminTextHoechstens
// characters and then ended with "…".
std::string TerminText(const std::string& Text);

// The texts of the dates that fall on Datum, in the list's order.
std::vector<std::string> TermineAmTag(const std::vector<EigenerTerminTyp>& Termine, const DatumTyp& Datum);

// The texts of the dates of one year sorted by day once, so that a sheet or an
// export asks for each of its days without going through the whole list.
struct TermineNachTagenTyp {
    std::array<std::array<std::vector<std::string>, 32>, 13> Texte;  // [Monat][Tag]
    // What TermineAmTag gives for a date of the year of the sort.
    const std::vector<std::string>& AmTag(const DatumTyp& Datum) const;
};

// The dates of Jahr (those of every year and those of Jahr) by month and day,
// each day's texts in the list's order.
TermineNachTagenTyp TermineNachTagen(const std::vector<EigenerTerminTyp>& Termine, uint16_t Jahr);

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
