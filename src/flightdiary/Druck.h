// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flight diary: the print job, its page list (one entry per sheet) and the
// drawing of one sheet. No widgets here: the preview window and the printer
// reach the drawing through a Canvas, and the preview learns of each drawing
// through the small hook below.
#include "calendar/L_CALEND.h"
#include "model/Kalendermodell.h"
#include "model/Tagesdaten.h"
#include "platform/Canvas.h"
#include "platform/Druckdokument.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One sheet of the flight diary.
struct SeiteTyp {
    DatumTyp    SeitenDatum{};    // with counter numbering the day is the sheet counter
    ZeitTyp     AmtlAufgang{};    // official sun times, moved by the job's offsets
    ZeitTyp     AmtlUntergang{};
    std::string ZeitzoneText;     // "MESZ (Sommerzeit)" or "MEZ  (Winterzeit)"; not printed
    int32_t     Nummer = 0;       // 1 for the first entry made, counting up
    ZeitTyp     KolbenBeginn{};
    ZeitTyp     KolbenPauseBeginn{};
    ZeitTyp     KolbenPauseEnde{};
    ZeitTyp     KolbenEnde{};
    ZeitTyp     TurbineBeginn{};
    ZeitTyp     TurbinePauseBeginn{};
    ZeitTyp     TurbinePauseEnde{};
    ZeitTyp     TurbineEnde{};
    bool        SonnFeiertag = false;   // Sunday or holiday of "Bayern (katholisch)"
    std::string TagText;                // weekday, or "Fortsetzung (...)"
    std::string SonneText;              // official sunrise and sunset, padded to 11
    std::string KolbenText;             // padded to 23
    std::string TurbineText;            // padded to 23
    bool        HatFortsetzung = false; // main sheet of a doubled day
    bool        IstFortsetzung = false; // continuation sheet of a doubled day
    TagesdatenTyp Tagesdaten;           // the day at the airfield (sun times, name, moon), for dated sheets
};

// The print job. The page list is held in the order the entries were made;
// every lookup goes by Nummer.
struct FlugbuchDataTyp {
    std::vector<SeiteTyp> Seiten;
    int32_t     AktSeite = 0;           // number of the sheet on show or being printed
    bool        DatumDrucken = false;   // dated sheets; false: sheet counter
    bool        DatenDrucken = false;   // only the day's data ("Vorlage ausfüllen")
    bool        Doppelseitig = false;   // shift the print area for double-sided printing
    bool        DoppelWochenende = false;  // second sheet on weekends and holidays, April to October
    int32_t     AufgangVersatz = 0;     // minutes the official sunrise moves later
    int32_t     UntergangVersatz = 0;   // minutes the official sunset moves earlier
    bool        TabelleDrucken = false; // only the form ("Vorlage erstellen")
    std::string Gelaende;               // airfield name
    DatumTyp    DatumVon{};             // first day; its year is the year of the whole range
    DatumTyp    DatumBis{};             // last day; its year always equals DatumVon's
    bool        Rueckwaerts = false;    // sheet 1 is the last day of the range
    double      LinkerRand = 0.0;       // centimetres
    double      ObererRand = 0.0;
    double      GelaendeLaenge = 0.0;   // degrees, east positive
    double      GelaendeBreite = 0.0;   // degrees, north positive
    bool        AstroGenau = false;     // true moments of season starts and moon phases (the settings'
                                        // AstroGenau, set by whoever builds the page list; not stored)
};

// The program's job: the program's windows hand it to the setup dialog and the
// preview when they are made (the export has a job of its own); sets the
// airfield coordinates from Gelaende first. The page list, the drawing and the
// print take the job they work on from their caller.
FlugbuchDataTyp& FlugbuchDaten();
// Every field its default, the page list empty.
void             FlugbuchVorgabe(FlugbuchDataTyp& Job);
// The coordinates of the airfield named in Job.Gelaende.
void             GelaendeKoordinatenSetzen(FlugbuchDataTyp& Job);
// The airfield of a stored name as the setup dialog shows it and hands it to
// the print: "ROZUVIVI" when the name holds it (in any case), else "VIVUZEZADAVA".
std::string      GelaendeName(const std::string& Gelaende);

// ---- Page list ------------------------------------------------------------

// Rebuilds the list from the job's range, with the coordinates of the airfield
// named in Gelaende; AktSeite is left alone. A range the
// walk cannot finish (months outside 1..12, the from-month after the to-month,
// a counter range ending at day 0) gives an empty list.
void             SeitenErstellen(FlugbuchDataTyp& Job);
// What the page list asks the calendar model for the days Von..Bis: the
// airfield's sun times, the holidays of "Bayern (katholisch)" and the job's
// AstroGenau.
KalenderAnfrageTyp FlugbuchAnfrage(const FlugbuchDataTyp& Job, const DatumTyp& Von, const DatumTyp& Bis);
// One sheet of Datum; Tag: the day's record from the model, nullptr for a
// counter day beyond its month's end.
SeiteTyp         SeiteErzeugen(const FlugbuchDataTyp& Job, const DatumTyp& Datum, int32_t Nummer,
                               bool HatFortsetzung, bool IstFortsetzung, const TagesdatenTyp* Tag);
void             SeitenFreigeben(FlugbuchDataTyp& Job);
int32_t          SeitenAnzahl(const FlugbuchDataTyp& Job);
// nullptr when there is none.
const SeiteTyp*  SeiteSuchen(const FlugbuchDataTyp& Job, int32_t Nummer);
bool             SeiteVor(FlugbuchDataTyp& Job);
bool             SeiteZurueck(FlugbuchDataTyp& Job);
bool             SeiteGehe(FlugbuchDataTyp& Job, int32_t Nummer);

// ---- Sheet ----------------------------------------------------------------

// Width of an upright A4 page of the given height: the height divided by the
// square root of 2, truncated.
int32_t          SeitenBreite(int32_t Seitenhoehe);

// Lengths of a sheet in device units (pixels of the canvas), from the page
// height and the job; positions count from the page's top-left corner, the
// page taken as 20 cm wide and 29 cm high. The print area moves with the margins
// (and on double-sided sheets: odd ones by 1.2 times the left margin, even ones
// 0.1 cm lower and without it).
struct BlattMasseTyp {
    int32_t H;  // page height
    int32_t P;  // page width: SeitenBreite(H)
    int32_t L;  // left edge of the print area: left margin + 0.5 cm
    int32_t T;  // top edge of the print area: top margin + 0.5 cm
    int32_t R;  // right edge of the print area: P less (1.5 cm - left margin)
    int32_t B;  // bottom edge of the print area: H less (1.5 cm - top margin)
    int32_t r;  // row unit: (B - T) / 67, the height of a text row
    int32_t c;  // column unit: (R - L) / 79, the width of a character column
    int32_t h;  // half a row unit: r / 2
    int32_t w;  // line width of frames and rules: (R - L) / 400, at least 1
};
BlattMasseTyp    BlattMasse(const FlugbuchDataTyp& Job, int32_t Seitenhoehe);
// The largest left and top margins in centimetres that keep the whole sheet,
// the line below its frame included, PapierrandZentimeter from the paper's edge
// (the margin moves the print area, which keeps its size), for single and for
// double-sided print.
double           RandLinksHoechstens(bool Doppelseitig);
double           RandObenHoechstens(bool Doppelseitig);
// The range of a margin for messages, with a decimal comma: "0 bis 1,1 cm".
std::string      RandBereichText(double Hoechstens);
// A margin as the messages write it, with a decimal comma: "1,234 cm".
std::string      RandText(double Zentimeter);
// Why the margins have their limit: "damit das ganze Blatt 4 mm vom Papierrand bleibt".
std::string      RandGrundText();

// The text in the top right corner: the date, or "  Nr.: " and three digits.
std::string      NummerText(const FlugbuchDataTyp& Job, const SeiteTyp& Seite);
// The line under the frame: special day, sunrise and sunset at the airfield, moon phases.
std::string      SonneMondText(const SeiteTyp& Seite);

// Draws sheet AktSeite of Job on the canvas, for a page of the given height.
// Without such a sheet only the white page is drawn.
void             BlattZeichnen(Canvas& Leinwand, const FlugbuchDataTyp& Job, int32_t Seitenhoehe);
// The grey rules, as thick as the canvas pen; pen and brush stay as they were.
void             LinieWaagrecht(Canvas& Leinwand, int32_t X1, int32_t X2, int32_t Y);
void             LinieSenkrecht(Canvas& Leinwand, int32_t X, int32_t Y1, int32_t Y2);

// What a preview window wants to hear of every drawing, whatever the canvas:
// BildAnordnen before the drawing starts (lay out the preview image), SeiteMelden
// with the job's AktSeite once the sheet is looked up. Empty functions are not
// called.
struct VorschauHakenTyp {
    std::function<void()>        BildAnordnen;
    std::function<void(int32_t)> SeiteMelden;
};
void             VorschauHakenSetzen(VorschauHakenTyp Haken);
// Sets the hook for the drawings of its lifetime, then puts back the one set before.
class VorschauHakenLeihe {
public:
    explicit VorschauHakenLeihe(VorschauHakenTyp Haken);
    ~VorschauHakenLeihe();
    VorschauHakenLeihe(const VorschauHakenLeihe&) = delete;
    VorschauHakenLeihe& operator=(const VorschauHakenLeihe&) = delete;

private:
    VorschauHakenTyp Vorher;
};
