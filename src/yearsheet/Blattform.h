// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shapes of the year sheet: the papers it is laid out for, how the months
// are shared out over the pages, and the rule by which its text and lines grow
// with the paper. Pure computation; the print and the export ask it.
#include "yearsheet/Jahresblatt.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct EinstellTyp;

// The papers offered, in the settings' order (the stored "Papier").
enum class PapierTyp : int32_t { A4 = 0, A3, A2, A1, A0, Letter, Legal, Tabloid };
constexpr int32_t PapierAnzahl = 8;

// A paper upright, in tenths of a millimetre, and its name as shown and typed.
struct PapierMassTyp {
    const char* Name;
    int32_t Breite, Hoehe;
};
// Raises ERangeError for a value outside the list.
const PapierMassTyp& PapierMass(PapierTyp Papier);
// The paper of a name ("A3", "letter": case does not count); none for another.
std::optional<PapierTyp> PapierAusName(const std::string& Name);

// How the months share the pages (the stored "Aufteilung"): the year on one
// page (6 x 2 boxes across a landscape page, 4 x 3 on an upright one), the year
// in 3 x 4 boxes on an upright page, or half a year on each of two pages (3 x 2).
enum class AufteilungTyp : int32_t { Jahr = 0, JahrDreiSpalten = 1, Halbjahr = 2 };
constexpr int32_t AufteilungAnzahl = 3;

// The sheet's shape: the page as it lies (landscape when wider than high), in
// tenths of a millimetre, how the months share it, and the first month.
struct BlattFormTyp {
    int32_t       SeitenBreite = 2970;
    int32_t       SeitenHoehe = 2100;
    AufteilungTyp Aufteilung = AufteilungTyp::Jahr;
    int32_t       AbMonat = 1;
};

// The shape the settings choose (Papier, Hochformat, Aufteilung, AbMonat).
BlattFormTyp BlattForm(const EinstellTyp& Einstellung);
// Whether the settings choose another shape than the year on one landscape A4 page.
bool EigeneBlattForm(const EinstellTyp& Einstellung);

// The grids of the pages of a shape, or why it cannot be drawn (a German
// sentence for the user; no pages then).
//
// The rule of the sizes: a line of the sheet is the page's height divided by
// the boxes down and by the lines of a box, and the text fills it, so text and
// icons grow with the paper in proportion and the layout stays the same. No
// text is smaller than on the landscape A4 page (2.1 dm / 68 lines): a box
// drops its blank lines (34 to 33 to 32) where that keeps the text as large,
// and a shape whose text would still be smaller is refused. The lines of the
// grid are the surface's thinnest line (0.25 pt on paper) times the text's
// size against the A4 sheet's, rounded, and never less than once.
struct BlattSeitenTyp {
    std::vector<BlattGitterTyp> Seiten;
    std::string                 Fehler;
};
BlattSeitenTyp BlattSeiten(const BlattFormTyp& Form);

// The years the pages show, for titles: empty for the sheet's year alone,
// " 2027/2028" when the months reach into the next year.
std::string BlattJahreText(int32_t Jahr, const std::vector<BlattGitterTyp>& Seiten);

// A poster printed on smaller pages: the part of the poster one page shows.
struct KachelTyp {
    int32_t Zeile, Spalte;  // from 0
    int32_t Links, Oben;    // the poster's point at the page's top left
};
struct KachelnTyp {
    int32_t Zeilen = 0, Spalten = 0;
    std::vector<KachelTyp> Seiten;  // row by row
};
// The pages of Breite x Hoehe that cover a poster of PosterBreite x
// PosterHoehe (in the same units), each overlapping its right and its lower
// neighbour by Ueberlappung to glue; as few as cover it, the last row and
// column reaching over the poster's edge. Raises ERangeError when a page is no
// larger than the overlap.
KachelnTyp Kacheln(int32_t PosterBreite, int32_t PosterHoehe, int32_t Breite, int32_t Hoehe, int32_t Ueberlappung);

// The page a poster of Gitter's paper is printed on in tiles of paper Seite,
// as it lies (tenths of a millimetre): upright or across, whichever needs
// fewer pages (upright when the same), the line below each part and 10 mm of
// the printer's margins counted.
std::pair<int32_t, int32_t> KachelSeite(const BlattGitterTyp& Gitter, PapierTyp Seite);

// A poster's name on its pages: "Jahrbogen 2027, A2 quer auf A4".
std::string PosterName(const EinstellTyp& Einstellung, PapierTyp Seite);
// Why the settings' sheet cannot be a poster on pages of Seite (a German
// sentence): its paper is not larger; empty when it can.
std::string PosterFehler(const EinstellTyp& Einstellung, PapierTyp Seite);
