// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight diary on paper or in a PDF file, without a window.
#include <cstdint>
#include <string>

class Druckziel;
struct FlugbuchDataTyp;

// The name of the file a print to a file proposes: "Flugtagebuch-Rozuvivi-2024.pdf"
// (the airfield as a name, the year of the range).
std::string FlugbuchDateiname(const FlugbuchDataTyp& Job);

// The job title of the print.
inline constexpr const char* FlugbuchDruckTitel = "Flugtagebuch";

// Prints sheets Von to Bis of Job's page list as the document "Flugtagebuch" on
// Ziel (the printer, or a PDF file), one page per sheet, sheet Von on the first page. Numbers outside the list are
// brought into it; an empty list prints nothing. The current sheet is the same
// afterwards, also when the print fails: printing does not page.
void FlugbuchDrucken(Druckziel& Ziel, FlugbuchDataTyp& Job, int32_t Von, int32_t Bis);
