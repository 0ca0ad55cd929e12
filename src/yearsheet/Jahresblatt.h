// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year sheet: twelve months side by side, one line per day, drawn through a
// Canvas only, so that the screen image, the bitmap export, the printer page and
// any tool without windows get the same drawing at different sizes.
#include "calendar/L_CALEND.h"
#include "model/Kalendermodell.h"
#include "model/Tagesdaten.h"
#include "owndates/EigeneTermine.h"
#include "platform/Canvas.h"
#include "platform/checked.h"
#include "settings/Quellen.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct EinstellTyp;

// Pure blue marks the pixels of a moon icon that are not moon.
constexpr Farbe MondSymbolTransparent{0, 0, 255};

// One moon icon, 209 x 209 pixels, row by row.
struct MondSymbol {
    int32_t Breite = 209;
    int32_t Hoehe = 209;
    std::vector<Farbe> Pixel;
    // Outside the picture raises ERangeError.
    Farbe Punkt(int32_t X, int32_t Y) const;
};

// The four moon icons, drawn once when the object is made: the moon in greys
// and olive tones, everything else pure blue.
struct MondSymbole {
    MondSymbole();
    MondSymbol Neumond;         // the grey outline of the disc, a thin lit edge on the left
    MondSymbol ErstesViertel;   // lit on the right
    MondSymbol Vollmond;        // the whole disc
    MondSymbol LetztesViertel;  // lit on the left
    // Phase 1 new moon, 2 first quarter, 3 full moon, 4 last quarter; others raise ERangeError.
    const MondSymbol& Phase(int32_t Nummer) const;
    // MondBild of a phase's icon r pixels wide for a square of Einheit units
    // (Dichte r / Einheit), in greys (Graustufen) when Grau, sampled once for
    // each and kept: a large sheet's icons take longer to sample than the rest
    // of its drawing. The drawing's thread only.
    const Bild& Abbild(int32_t Nummer, int32_t r, int32_t Einheit, bool Grau) const;

private:
    mutable std::map<std::tuple<int32_t, int32_t, int32_t, bool>, Bild> Abbilder;
};

// The sheet's grid: MonateQuer x MonateHoch month boxes of ZeilenJeMonat lines
// each (the heading, a blank line, the days, a blank line; 32 or 33 drop the
// blank lines, the one above the days last), for a page of SeitenBreite x
// SeitenHoehe tenths of a millimetre as it lies (landscape when wider than
// high). The first box shows ErsterMonat of the sheet's year (13 to 24: of the
// next year) and the others the months after it, across and then down, into
// the next year after December. The lines are Strichfaktor times the
// surface's thinnest line. The default is the year on one landscape A4 page.
struct BlattGitterTyp {
    int32_t MonateQuer = 6;
    int32_t MonateHoch = 2;
    int32_t ZeilenJeMonat = 34;
    int32_t SeitenBreite = 2970;
    int32_t SeitenHoehe = 2100;
    int32_t ErsterMonat = 1;
    int32_t Strichfaktor = 1;
};

// The grid of a sheet of Breite x Hoehe: Gitter.MonateQuer month boxes side by
// side, Gitter.MonateHoch rows of them, Gitter.ZeilenJeMonat lines of
// Zeilenhoehe in each box, the rest of a box's height below its last line.
struct BlattRasterTyp {
    int32_t MonatsBreite, MonatsHoehe, Zeilenhoehe;
};
BlattRasterTyp BlattRaster(int32_t Breite, int32_t Hoehe, const BlattGitterTyp& Gitter = {});

// The line of a box that day 1 stands on: 2 below the heading and a blank line,
// 1 in a grid of 32 lines.
int32_t ErsteTageszeile(const BlattGitterTyp& Gitter);

// The point of a sheet of NeuBreite x NeuHoehe that shows what (X, Y) shows on a
// sheet of Breite x Hoehe: the same month box, the same line in it and the same
// share of that line, so that a zoom around the point keeps its day where it is.
void BlattstelleUmrechnen(int32_t Breite, int32_t Hoehe, int32_t NeuBreite, int32_t NeuHoehe, int32_t& X,
                          int32_t& Y, const BlattGitterTyp& Gitter = {});

// What the sheet of Einstellung in the grid Gitter asks the calendar model:
// the days of its boxes' months (JahresAnfrage's place and modes).
KalenderAnfrageTyp BlattAnfrage(const EinstellTyp& Einstellung, const BlattGitterTyp& Gitter = {});

// The day whose line (number, weekday and content) holds the point (X, Y) of a
// sheet of Breite x Hoehe drawn for the stored year Jahr in the grid Gitter:
// false beside the lines (a heading, the blank lines, the days 5 to 14 October
// 1582, outside the boxes).
bool BlattTag(int32_t Breite, int32_t Hoehe, int32_t Jahr, int32_t X, int32_t Y, DatumTyp& Datum,
              const BlattGitterTyp& Gitter = {});

// Where the line of Datum stands on that sheet: its month box's width and its
// row (Oben .. Unten - 1, the row line included); false for a day not on it.
struct BlattZeileTyp {
    int32_t Links, Oben, Rechts, Unten;  // Rechts and Unten exclusive
};
bool BlattZeile(int32_t Breite, int32_t Hoehe, int32_t Jahr, const DatumTyp& Datum, BlattZeileTyp& Zeile,
                const BlattGitterTyp& Gitter = {});

// Draws the whole sheet of Einstellung.Jahr in the grid Gitter on a surface of
// Breite x Hoehe pixels, with the own dates the caller has read (those of the
// years shown stand on their days): the calendar model of BlattAnfrage, drawn.
// The drawing reads no file. Leaves the canvas with the sheet's font, a black
// pen and a white brush.
void JahresblattZeichnen(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung,
                         const MondSymbole& Symbole, const std::vector<TerminSpanneTyp>& Termine = {},
                         const BlattGitterTyp& Gitter = {});
// The same with the model's answer at hand: each of its days on its line in
// the box of its month, and the bands of the sheet (BlattTermine) in their
// lanes; Einstellung gives the headings' year and what the lines show.
struct BandTyp;
void JahresblattZeichnenAusModell(Canvas& Leinwand, int32_t Breite, int32_t Hoehe, const EinstellTyp& Einstellung,
                                  const MondSymbole& Symbole, const KalendermodellTyp& Modell,
                                  const BlattGitterTyp& Gitter = {}, const std::vector<BandTyp>& Baender = {});

// Where the day numbers of a sheet stand in their column, and in which font:
// the same for every number, chosen once for the widest one.
struct TagesnummerSchriftTyp {
    int32_t Ende;   // where a number ends, from the column's left
    int32_t Hoehe;  // the font's cell height; below Zellenhoehe in a column too narrow for the lines' font
    int32_t Oben;   // the number's top from the row's top
};

// The numbers' place and font in a column Spaltenbreite wide (from the number's
// left to the weekday column), measured in the canvas's current font, the day
// lines' of cell height Zellenhoehe (on screen the row's height), which it
// leaves set.
TagesnummerSchriftTyp TagesnummerSchrift(Canvas& Leinwand, int32_t Spaltenbreite, int32_t Zellenhoehe);

// A day number ("10.") in its column from Links, right-aligned at Schrift.Ende
// (from TagesnummerSchrift for the lines' font of Zellenhoehe). Leaves that font set.
void TagesnummerZeichnen(Canvas& Leinwand, const std::string& Nummer, int32_t Links, int32_t ZeileOben,
                         int32_t Zellenhoehe, const TagesnummerSchriftTyp& Schrift);

// Whether the day's content area is shaded silver: a Sunday or Saturday when
// those are marked, a holiday of the region (IstFeiertag) when holidays are.
bool TagMarkiert(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung);

// The parts of a day line, each with its text: the day's number and weekday in
// their columns; in the content area the times (sunrise and sunset «8:21-16:17»,
// "--.--.--" without sunrise or sunset, or the times of jet flight «9:47-15:47»,
// the start padded to five places), the moon phase's time on a day without
// name or own date, the name's part (the day's name and its own dates: before
// the name of a special day, after a holiday of the region, also when names
// are off), the week, the moon icon. The layout measures and places them.
struct TageszeilenTeileTyp {
    std::string Nummer;                 // "1." .. "31."
    std::string Wochentag;              // "Mo" .. "So"
    bool        MitZeiten = false;      // the times lead the content, from its left
    int32_t     ZeitenVorlauf = 1;      // blanks before them (one, and the jet-flight start's padding)
    std::string Zeiten;
    int32_t     MondAbstand = 0;        // blanks before the moon's time, as far as the line has room
    std::string Mondzeit;               // «17:30»; empty on other days
    bool        NameZeigen = false;     // the name's part is shown (names on, or own dates)
    std::string Name;                   // the special day named; empty for none or with names off
    std::string Termine;                // the day's own dates, joined by ", "
    bool        TermineHinten = false;  // they follow the name, a holiday of the region
    std::string Woche;                  // KalenderwochenText
    int32_t     Mondphase = 0;          // the icon: 1 new moon .. 4 last quarter, 0 none
};
TageszeilenTeileTyp TageszeilenTeile(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung);

// The content's text of a day line, its parts joined with one blank in front
// and one behind, the moon's time after 17 blanks and its own.
std::string TageszeileText(const TageszeilenTeileTyp& Teile);
std::string TageszeileText(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung);

// "KW 1" .. "KW 53" on a Monday when the week numbers are switched on; empty
// otherwise and in the Julian calendar.
std::string KalenderwochenText(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung);

// Background of a day line by season (0 spring .. 3 winter); red for no season.
Farbe JahreszeitFarbe(int32_t Jahreszeit);

// The shading of a marked day: silver, or in black and white a grey dark
// enough that a laser printer's raster does not lose it.
constexpr Farbe FarbeMarkiertSchwarzweiss{160, 160, 160};
Farbe MarkierFarbe(const EinstellTyp& Einstellung);
// A day line's background: the marking, else the season's colour (none, white,
// in black and white).
Farbe TageszeileHintergrund(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung);
// The picture's pixels as greys of the same brightness, transparency kept.
void Graustufen(Bild& b);

// A moon icon point-sampled at the centre of each pixel of an r x r square;
// its transparent pixels get alpha 0. Empty for r < 1.
Bild MondBild(const MondSymbol& Symbol, int32_t r);

// ---- Periods as bands -----------------------------------------------------

// An own date of two days or more as the sheet draws it: a narrow bar in one of
// the lanes at the right end of the content area of every day it covers.
constexpr int32_t BandSpuren = 3;
struct BandTyp {
    int32_t     Beginn = 0;  // Tagesnummer of its first day on the sheet
    int32_t     Ende = 0;    // of its last day on the sheet
    std::string Text;
    int32_t     Quelle = 0;  // the source it came from
    Farbe       Farbton{};   // its source's colour
    int32_t     Spur = 0;    // its lane, 0 the leftmost; BandSpuren and more are not drawn
};

// Whether an own date is drawn as a band: it covers two days or more, or the
// dates of its source (Quellen, as QuellenDerEinstellung gives them) are periods.
bool IstBand(const TerminSpanneTyp& Termin, const std::vector<TerminQuelleTyp>& Quellen = {});

// The own dates of a sheet from Von to Bis: the bands, each in the lowest lane
// free on all its days (the earlier first, of two that begin together the
// longer), and what the day lines show: the dates of one day, each band's text
// on its first day and again on the first of a month it runs on into for three
// days or more, and "+n weitere" where a band begins that no lane holds.
struct BlattTermineTyp {
    std::vector<TerminSpanneTyp> Zeilen;
    std::vector<BandTyp>         Baender;
};
BlattTermineTyp BlattTermine(const std::vector<TerminSpanneTyp>& Termine, const DatumTyp& Von, const DatumTyp& Bis,
                             const std::vector<TerminQuelleTyp>& Quellen = {});

// What a page of the sheet in the grid Gitter shows, reckoned once for drawing it
// in parts (a picture in strips, a poster's pages): the model of BlattAnfrage
// with the dates of the lines, and the bands (BlattTermine of the shown sources).
struct BlattInhaltTyp {
    KalendermodellTyp    Modell;
    std::vector<BandTyp> Baender;
};
BlattInhaltTyp BlattInhalt(const EinstellTyp& Einstellung, const std::vector<TerminSpanneTyp>& Termine,
                           const BlattGitterTyp& Gitter);

// The bands in the lanes of each day from Erster to Letzter (Tagesnummer): the
// index of the band in each lane, -1 for a free one.
class BandbelegungTyp {
public:
    BandbelegungTyp(const std::vector<BandTyp>& Baender, int32_t Erster, int32_t Letzter);
    const std::array<int32_t, BandSpuren>& AmTag(int32_t Nummer) const;

private:
    int32_t Erster;
    std::vector<std::array<int32_t, BandSpuren>> Spuren;
};

// The name of the source Quelle of Quellen; empty for none.
std::string TerminQuellenName(const std::vector<TerminQuelleTyp>& Quellen, int32_t Quelle);
// The sources of the bands, each once, in order.
std::vector<int32_t> BlattQuellen(const std::vector<BandTyp>& Baender);
// The colour of the bands of source Quelle of Quellen: its own, or the one a
// source at that place is given until it has one.
Farbe BandFarbe(const std::vector<TerminQuelleTyp>& Quellen, int32_t Quelle);
// The width of the lanes at the right end of a content area in rows of Zeilenhoehe.
int32_t BandStreifenBreite(int32_t Zeilenhoehe);
// The rectangle (l..r-1, o..u-1) in the colour Farbton, in black and white in
// the hatching of source Quelle (solid, framed, striped, dotted).
void BandFlaeche(Canvas& Leinwand, int32_t l, int32_t o, int32_t r, int32_t u, Farbe Farbton, int32_t Quelle,
                 bool Schwarzweiss);
// The lanes of the day Nummer from Links in its line: the line's background
// Grund, and a bar for each band of Belegung (narrowed where it begins and
// ends), in its source's colour, in black and white in its hatching.
void BaenderZeichnen(Canvas& Leinwand, const std::vector<BandTyp>& Baender,
                     const std::array<int32_t, BandSpuren>& Belegung, int32_t Nummer, int32_t Links,
                     int32_t ZeileOben, int32_t Zeilenhoehe, Farbe Grund, const EinstellTyp& Einstellung);

// One entry of the legend: a square of the colour Flaeche, or the moon icon of
// Mondphase (1..4), and what it stands for.
struct LegendenEintragTyp {
    Farbe       Flaeche{};
    int32_t     Mondphase = 0;
    std::string Text;
    int32_t     Quelle = -1;  // 0..: the bands' colour or hatching of this source in place of Flaeche
};
// The legend's entries for the sheet of these settings: the season colours
// (not in black and white), the shading of the marked days, the moon icons,
// and each source of Quellen (those with bands on the sheet) by its name.
std::vector<LegendenEintragTyp> LegendenEintraege(const EinstellTyp& Einstellung,
                                                  const std::vector<int32_t>& Quellen = {});
// The legend in one line of Zeilenhoehe from (Links, Oben), the entries side by
// side; where the next does not fit before Rechts, "…" ends the line. Leaves
// the brush white and the pen black, of the thinnest line's width.
void LegendeZeichnen(Canvas& Leinwand, int32_t Links, int32_t Oben, int32_t Rechts, int32_t Zeilenhoehe,
                     const EinstellTyp& Einstellung, const MondSymbole& Symbole,
                     const std::vector<int32_t>& Quellen = {});

// Text as it fits into Breite units in the canvas's current font: whole, or cut
// after a whole character and ended with "…" (blanks before the mark dropped);
// only "…", or empty, when not even one character fits. For a day line's text
// that must end where the moon icon or another entry begins.
std::string TextGekuerzt(Canvas& Leinwand, const std::string& Text, int32_t Breite);

// The content's text of a day line as it fits into Breite units: a line with
// times first gives up the blanks before its moon's time (down to one), then
// its other spare blanks; then it is cut (TextGekuerzt), but own dates that
// stand behind the region's holiday keep a part of the width: both are seen,
// the holiday first, each cut with "…" where needed.
std::string TageszeileGekuerzt(Canvas& Leinwand, const TageszeilenTeileTyp& Teile, int32_t Breite);

// Fills the content area (InhaltLinks..InhaltRechts - 1, ZeileOben..ZeileOben +
// Zeilenhoehe - 2) of one day line: background, text and the moon icon at its
// right end. Changes the brush colour. A week number stands right-aligned
// before the icon; the text ends with "…" before the week or the icon.
// Background by the season in which the day ends, or silver when marked.
void TageszeileFuellen(Canvas& Leinwand, const TagesdatenTyp& Tag, int32_t ZeileOben, int32_t InhaltLinks,
                       int32_t InhaltRechts, int32_t Zeilenhoehe, const EinstellTyp& Einstellung,
                       const MondSymbole& Symbole);
// The same with the day's parts at hand.
void TageszeileFuellen(Canvas& Leinwand, const TagesdatenTyp& Tag, const TageszeilenTeileTyp& Teile,
                       int32_t ZeileOben, int32_t InhaltLinks, int32_t InhaltRechts, int32_t Zeilenhoehe,
                       const EinstellTyp& Einstellung, const MondSymbole& Symbole);

// What the sheet shows of a day, in words, for the window's status line and a
// screen reader: the date with its weekday, sunrise and sunset, the special
// days (a holiday of the region named so), the own dates, the moon phase with
// its time, the season (the line's colour) and the calendar week, joined by " · ".
std::string TagesAuskunft(const TagesdatenTyp& Tag, const EinstellTyp& Einstellung);
