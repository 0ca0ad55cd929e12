// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school holidays of the sixteen Länder, built into the program as a
// source of periods: the sheet's region names its Land ("Bayern (katholisch)"
// and "Thüringen (katholisch)" that of their Land), the table
// (SchulferienTabelle.cpp, generated from tools/schulferien.txt) its periods.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/L_CALEND.h"
#include "owndates/EigeneTermine.h"

// One period of one Land, its last day included.
struct SchulferienZeileTyp {
    const char* Land;      // "BW", "BY", ... "TH"
    int32_t     Schuljahr; // the year it begins in: 2025 for 2025/26
    const char* Name;      // as the Land names it: "Herbstferien", "Frühjahrsferien" ...
    DatumTyp    Beginn;
    DatumTyp    Ende;
};

extern const SchulferienZeileTyp SchulferienTabelle[];
extern const std::size_t         SchulferienZeilen;

// A school year of a Land whose rows miss periods the Land has published (found
// in one source only): the years it touches are known only in part.
struct SchulferienLueckeTyp {
    const char* Land;
    int32_t     Schuljahr;
};

extern const SchulferienLueckeTyp SchulferienLuecken[];
extern const std::size_t          SchulferienLueckenZahl;

// The Land of a region mask (its highest region, as RegionText names it):
// "BW" ... "TH", empty for none.
std::string SchulferienLand(int32_t Region);
// The Land's full name ("Baden-Württemberg"), empty for an unknown code.
std::string SchulferienLandName(const std::string& Land);

// The school years of the table for a Land, ascending (2025 for 2025/26).
std::vector<int32_t> SchulferienSchuljahre(const std::string& Land);

struct SchulferienErgebnisTyp {
    std::vector<TerminSpanneTyp> Termine;
    std::string                  Meldung;  // empty when the table covers every year asked
};

// The periods of the region's Land touching the days from Von to Bis, all-day
// spans with the UID "schulferien-<Land>-<Schuljahr>-<name>@jahrbogen". The
// message names the years of the range whose school holidays the table does
// not hold (a year is held when both school years it touches are, with no
// period missing).
SchulferienErgebnisTyp SchulferienLesen(int32_t Region, const DatumTyp& Von, const DatumTyp& Bis);
