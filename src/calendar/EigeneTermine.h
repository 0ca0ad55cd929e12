#pragma once
// The user's own dates (birthdays, club days): the lines of a date list, the
// texts that fall on a day, and how they join the day's special-day name. No
// files here: reading them is the settings' TerminDateien.
#include <array>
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

// A text in UTF-8 from a list of dates: «TT.MM. Text» every year, «TT.MM.JJJJ
// Text» in that year; a line whose first non-blank character is «#» is a
// comment, blank lines are skipped. A line that reads as neither (no such
// date, no text, not UTF-8) is left out and its number (from 1) goes into
// Fehlerzeilen.
std::vector<EigenerTerminTyp> TermineAusText(const std::string& Inhalt, std::vector<int32_t>& Fehlerzeilen);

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
