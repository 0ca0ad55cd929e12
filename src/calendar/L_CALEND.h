// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calendar core: dates and times of day, leap years and weekdays across the
// 1582 change (Julian up to 4 October 1582, Gregorian from 15 October 1582), day
// counts and Julian dates, time arithmetic and summer time, special days,
// seasons, and the text form of dates and times.
//
// Integer arithmetic is 32-bit and checked (platform/checked.h): a month of 0
// where a month length is summed, or a Julian date whose year leaves 0..65535,
// raises ERangeError.
#include <cstdint>
#include <string>
#include <vector>

// ---- Dates and times of day ----------------------------------------------

struct DatumTyp {
    uint8_t Tag;     // 1..31
    uint8_t Monat;   // 1..12
    uint16_t Jahr;   // 0..65535
};

struct ZeitTyp;
// A time of day in reading order, the hour first: Uhr(20) is 20:00, Uhr(23, 59,
// 59) the last second of a day. The one way to make a time other than 0:00.
constexpr ZeitTyp Uhr(uint8_t Stunde, uint8_t Minute = 0, uint8_t Sekunde = 0);

// The record keeps its order of fields, the second first; a time is made by Uhr
// only, so that no initialiser can give its fields backwards. Empty: 0:00:00.
struct ZeitTyp {
    uint8_t Sekunde;  // 0..59
    uint8_t Minute;   // 0..59
    uint8_t Stunde;   // 0..23

    constexpr ZeitTyp() : Sekunde(0), Minute(0), Stunde(0) {}

private:
    constexpr ZeitTyp(uint8_t s, uint8_t m, uint8_t h) : Sekunde(s), Minute(m), Stunde(h) {}
    friend constexpr ZeitTyp Uhr(uint8_t Stunde, uint8_t Minute, uint8_t Sekunde);
};

constexpr ZeitTyp Uhr(uint8_t Stunde, uint8_t Minute, uint8_t Sekunde) { return ZeitTyp(Sekunde, Minute, Stunde); }

inline bool operator==(const DatumTyp& a, const DatumTyp& b) {
    return a.Tag == b.Tag && a.Monat == b.Monat && a.Jahr == b.Jahr;
}
inline bool operator!=(const DatumTyp& a, const DatumTyp& b) { return !(a == b); }
inline bool operator==(const ZeitTyp& a, const ZeitTyp& b) {
    return a.Sekunde == b.Sekunde && a.Minute == b.Minute && a.Stunde == b.Stunde;
}
inline bool operator!=(const ZeitTyp& a, const ZeitTyp& b) { return !(a == b); }

// Jahr * 10000 + Monat * 100 + Tag; 15821004 is the last Julian date.
int32_t     Datumscode(const DatumTyp& Datum);
// Gregorian leap years from year 1 to year y - 1.
int32_t     SchalttageGregorianisch(int32_t Jahr);
// The Julian leap-day count less 2, so that day numbers run on from 4 to 15 October 1582.
int32_t     SchalttageJulianisch(int32_t Jahr);

bool        IstSchaltjahr(int32_t Jahr);
int32_t     TageImMonat(const DatumTyp& Datum);
// A day its month has: Monat 1..12, Tag 1..TageImMonat (the ten days October
// 1582 left out count as days here).
bool        DatumGueltig(const DatumTyp& Datum);
int32_t     TagImJahr(const DatumTyp& Datum);
// 1 = Monday ... 7 = Sunday.
int32_t     Wochentag(const DatumTyp& Datum);
// Days from Erstes to Zweites (positive when Zweites is later), Gregorian count throughout.
int32_t     TageZwischen(const DatumTyp& Erstes, const DatumTyp& Zweites);
// The serial day number, the hub of date arithmetic: the Julian Day Number of the
// day's noon (1 January 2000 is 2451545), counted on the calendar of Wochentag, so
// that 4 and 15 October 1582 follow each other. The days 5..14 October 1582 count
// by the Gregorian rule; year 0 follows the formula, whose truncated leap count
// gives 31 December 0 the number of 1 January 1.
int32_t     Tagesnummer(const DatumTyp& Datum);
// The date of a serial day number, Julian below 15 October 1582 (2299161); a number
// outside 1 January 1 (1721424) .. 31 December 65535 raises ERangeError.
DatumTyp    DatumAusTagesnummer(int32_t Nummer);
// The day after Datum on that calendar (15 October 1582 after the 4th); for a day
// of year 0 or 31 December 65535 it raises ERangeError.
DatumTyp    Folgetag(const DatumTyp& Datum);
void        HeuteDatum(DatumTyp& Datum);
// The ISO 8601 calendar week (1..53; week 1 holds the year's first Thursday) of a
// Gregorian date; 0 for a Julian one (up to 4 October 1582), which has none.
int32_t     KalenderWoche(const DatumTyp& Datum);
// Extended precision (64-bit mantissa); x.5 is midnight.
long double JulianischesDatum(const DatumTyp& Datum, const ZeitTyp& Zeit);
void        DatumAusJulianisch(long double JD, DatumTyp& Datum, ZeitTyp& Zeit);

// ---- Time arithmetic and summer time --------------------------------------

void        AddStunden(DatumTyp& Datum, ZeitTyp& Zeit, int32_t n);
void        AddMinuten(DatumTyp& Datum, ZeitTyp& Zeit, int32_t n);
// Any n, by day arithmetic; corrected by an hour where summer time begins or ends.
void        AddSekunden(DatumTyp& Datum, ZeitTyp& Zeit, int32_t n);
// Minutes from the first moment to the second; -2147483647 when they lie too far apart.
int32_t     MinutenZwischen(const DatumTyp& Datum1, const DatumTyp& Datum2, const ZeitTyp& Zeit1, const ZeitTyp& Zeit2);
// Central European summer time, last Sunday of March 2:00 to last Sunday of October 2:59.
bool        IstSommerzeit(const DatumTyp& Datum, const ZeitTyp& Zeit);
// A moment given in standard time (no summer hour) as the clock in force at it
// shows it: an hour later from the last Sunday of March 2:00 to the last Sunday
// of October 2:00, both in standard time (3:00 summer time).
void        SommerzeitAnwenden(DatumTyp& Datum, ZeitTyp& Zeit);

// ---- Date and time text ---------------------------------------------------

// Indexed 1..12 and 1..7 (Wochentag); index 0 is empty.
extern const std::string Monatsnamen[13];
extern const std::string Wochentagsnamen[8];

// «07.03.24»
std::string DatumText(const DatumTyp& Datum);
// «    7:05», «   17:30»
std::string ZeitText(const ZeitTyp& Zeit);
// At least four digits: «0800», «2024».
std::string JahrText(const DatumTyp& Datum);
// Fields separated by any one character, each clamped into its range («7.3.2024»,
// «13:00:30»); a number beyond 32 bits reads as the nearest 32-bit bound.
void        TextZuDatum(DatumTyp& Datum, const std::string& Text);
void        TextZuZeit(ZeitTyp& Zeit, const std::string& Text);

// ---- Seasons and special days ---------------------------------------------

// Seasons: 0 spring, 1 summer, 2 autumn, 3 winter. A season number outside 0..3
// raises ERangeError.
struct JahreszeitEintragTyp {
    int32_t  Jahr;      // -1: not computed yet
    int32_t  Zeitzone;
    DatumTyp Datum;     // local date and clock time (summer time applied) of the start
    ZeitTyp  Zeit;
};

// Genau, here and in the searches below: false (the default) finds season starts
// and moon phases as stepped from known moments, true their true moments. The
// caller passes it with each request (Einstellung.AstroGenau).

// The start last computed for each season by the method Genau; only
// JahreszeitBeginn writes it.
const JahreszeitEintragTyp& JahreszeitCache(int32_t Jahreszeit, bool Genau);
// The local start of a season in Jahr, Zeitzone in whole hours east of UTC: stepped
// by a fixed year length from one known start (from the year 628 on, where each
// stepped start falls in its month), or the exact one with Genau and before 628.
bool        JahreszeitBeginn(int32_t Jahr, int32_t Jahreszeit, int32_t Zeitzone, bool Genau, DatumTyp& Datum,
                             ZeitTyp& Zeit);
// The season of a local moment; the minute in which a season begins still belongs
// to the old one. -1 for a month outside 1..12.
int32_t     Jahreszeit(const ZeitTyp& Zeit, const DatumTyp& Datum, int32_t Zeitzone, bool Genau);

// ---- Exact moments ---------------------------------------------------------

// Delta T = TT - UT in seconds for a decimal year, after the polynomials of
// Espenak and Meeus (2006) for -500..2150 and -20 + 32 u^2 (u in centuries from
// 1820) outside. Uncertain by about 0.8 u^2 seconds far from the present.
long double DeltaTSekunden(long double Jahr);
// The decimal year of a Julian Day (1 January 2000 0:00 is JD 2451544.5).
long double DezimaljahrJD(long double JD);
// A Julian Day in dynamical time (JDE) in universal time, through Delta T.
long double WeltzeitJD(long double JDE);
// The sun's apparent longitude in degrees (0 up to 360) at a Julian Ephemeris
// Day: VSOP87 in Meeus' truncation, nutation and aberration; within about a
// second of arc around 2000 and of the modern theories' spread to 9999.
long double SonnenlaengeScheinbar(long double JDE);
// The moment of the season's start in Jahr as a Julian Day in universal time:
// Meeus' equinoxes and solstices (chapter 27, with the periodic terms; within a
// minute from 1000 to 3000), after 3000 refined by his correction step on the
// sun's apparent longitude until it is a multiple of 90 degrees; and Delta T.
long double JahreszeitGenauJD(int32_t Jahr, int32_t Jahreszeit);

// The region bits of the holiday masks, bit i for region i of the settings'
// list; the program's masks (Einstellung.Region, the table's rows) are made of these.
constexpr int32_t RegionBW = 1 << 0;             // Baden-Württemberg
constexpr int32_t RegionBY = 1 << 1;             // Bayern
constexpr int32_t RegionBYKatholisch = 1 << 2;   // Bayern (katholisch)
constexpr int32_t RegionBE = 1 << 3;             // Berlin
constexpr int32_t RegionBB = 1 << 4;             // Brandenburg
constexpr int32_t RegionHB = 1 << 5;             // Bremen
constexpr int32_t RegionHH = 1 << 6;             // Hamburg
constexpr int32_t RegionHE = 1 << 7;             // Hessen
constexpr int32_t RegionMV = 1 << 8;             // Mecklenburg-Vorpommern
constexpr int32_t RegionNI = 1 << 9;             // Niedersachsen
constexpr int32_t RegionNW = 1 << 10;            // Nordrhein-Westfalen
constexpr int32_t RegionRP = 1 << 11;            // Rheinland-Pfalz
constexpr int32_t RegionSL = 1 << 12;            // Saarland
constexpr int32_t RegionSN = 1 << 13;            // Sachsen
constexpr int32_t RegionST = 1 << 14;            // Sachsen-Anhalt
constexpr int32_t RegionSH = 1 << 15;            // Schleswig-Holstein
constexpr int32_t RegionTH = 1 << 16;            // Thüringen
constexpr int32_t RegionTHKatholisch = 1 << 17;  // Thüringen (katholisch)
constexpr int32_t RegionAnzahl = 18;
constexpr int32_t RegionAlle = (1 << RegionAnzahl) - 1;

// From AbJahr on a row's region mask is Regionen (a change of the holiday law).
struct RegionenAbTyp {
    int32_t  AbJahr;
    uint32_t Regionen;
};

// The kinds of a row: what its Code counts from.
constexpr int32_t ArtKeine = -1;                  // the empty row 0
constexpr int32_t ArtFestesDatum = 0;             // none: Code is Tag * 100 + Monat
constexpr int32_t ArtOstern = 1;                  // Easter Sunday
constexpr int32_t ArtAdvent = 2;                  // the first Sunday of Advent
constexpr int32_t ArtLetzterSonntagMaerz = 3;
constexpr int32_t ArtLetzterSonntagOktober = 4;
constexpr int32_t ArtErsterSonntagOktober = 5;
// The start of a season (0 spring .. 3 winter), the kinds 6..9.
constexpr int32_t ArtJahreszeit(int32_t Jahreszeit) { return 6 + Jahreszeit; }

struct SondertagTyp {
    int32_t     Code;      // ArtFestesDatum: Tag * 100 + Monat; otherwise days from the reference day
    int32_t     Art;       // one of the kinds above
    std::string Name;
    uint32_t    Regionen;  // bit i: public holiday in region i (0 Baden-Württemberg ... 17 Thüringen (katholisch))
    std::vector<RegionenAbTyp> Gesetze;  // later masks, by year, ascending
};

constexpr int32_t SondertagAnzahl = 63;
// Rows 1..63; a lower row wins over a higher one on the same date. Index 0 is empty.
extern const SondertagTyp Sondertage[SondertagAnzahl + 1];

// The region mask of row Nummer for a date in Jahr.
uint32_t    SondertagRegionen(int32_t Nummer, int32_t Jahr);
// The first row that falls on Datum, among the public holidays of the regions in
// Regionen (0: among all rows); 0 when none does.
int32_t     SondertagSuchen(const DatumTyp& Datum, int32_t Regionen, int32_t Zeitzone, bool Genau);
// Every row that falls on Datum, in the table's order; the sheet names the first.
std::vector<int32_t> SondertageAmTag(const DatumTyp& Datum, int32_t Zeitzone, bool Genau);
// The row's name, for the season rows followed by the start time held in the season
// cache of the method Genau («Frühlingsanfang 4:03»); empty outside 1..63.
std::string SondertagName(int32_t Nummer, bool Genau);
// Easter Sunday of Datum.Jahr by the Gregorian rules into Tag and Monat.
// Methode 0 vote, 1 Gauss with fixed constants (right for 1900..2099 only),
// 2 Gauss general, 3 Oudin; another method raises ERangeError.
void        Ostersonntag(DatumTyp& Datum, int32_t Methode);
// Easter Sunday of Datum.Jahr by the Julian computus (the 19-year cycle of the
// Alexandrian tables, Easter between 22 March and 25 April of the Julian
// calendar) into Tag and Monat. The special days take it up to 1582, while the
// sheet follows the Julian calendar, and Ostersonntag from 1583.
void        JulianischerOstersonntag(DatumTyp& Datum);
