// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The products of jahrbogen-export, written to their files. A file that cannot
// be written raises std::runtime_error with a German message; what was there
// before stays as it was.
#include <cstdint>
#include <functional>
#include <vector>

#include "owndates/EigeneTermine.h"

struct AufrufTyp;
struct EinstellTyp;

// The days of the year of Einstellung as CSV or iCalendar, with the own dates Termine.
void    TageSchreiben(const AufrufTyp& Aufruf, const EinstellTyp& Einstellung,
                      const std::vector<TerminSpanneTyp>& Termine);

// The year sheet of Einstellung: a PDF drawn as the print draws it (one A4
// page, landscape), or a PNG or BMP picture of the size asked for, drawn as the
// window draws its image; with the own dates Termine.
void    JahresblattSchreiben(const AufrufTyp& Aufruf, const EinstellTyp& Einstellung,
                             const std::vector<TerminSpanneTyp>& Termine);

// The flight diary job of the store (or its defaults) with the command line's
// fields and the exact mode of Einstellung, one portrait A4 page per sheet;
// Fortschritt hears of every sheet (its place in the print and the number of
// sheets). Returns the number of sheets; a range that gives none raises
// std::runtime_error.
int32_t FlugtagebuchSchreiben(const AufrufTyp& Aufruf, const EinstellTyp& Einstellung,
                              const std::function<void(int32_t, int32_t)>& Fortschritt);
