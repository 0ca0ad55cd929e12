#pragma once
// The data of one day as the year sheet, the export's list of days and the
// flight diary show it: the sun times by sun mode (computed, or the official
// table), the moon phases that fall on the day, the year of the sheet's dates
// and the days the calendar change left out. No widgets here.
#include "calendar/L_CALEND.h"

#include <cstdint>

struct EinstellTyp;

// Where and how the sun times of a day are found.
struct SonnenOrtTyp {
    bool        Amtlich;    // the official table for Nürnberg; the other fields play no part
    int32_t     Zeitzone;   // whole hours east of UTC in winter
    long double Laenge;     // degrees, east positive
    long double Breite;     // degrees, north positive
    long double Hoehe;      // degrees of the sun's centre at rising and setting
};

// The sun times of the record's place, sun mode and time zone.
SonnenOrtTyp SonnenOrt(const EinstellTyp& Einstellung);

// False when the sun does not cross the horizon that day (never for the table).
bool     TagesAufgang(ZeitTyp& Zeit, const DatumTyp& Datum, const SonnenOrtTyp& Ort);
bool     TagesUntergang(ZeitTyp& Zeit, const DatumTyp& Datum, const SonnenOrtTyp& Ort);

// Whether moon phase Phase (1 new moon .. 4 last quarter) falls on Datum, and
// at what local time, by the method Genau (true moments) or the stepped one.
bool     MondphaseAmTag(const DatumTyp& Datum, int32_t Zeitzone, int32_t Phase, bool Genau, ZeitTyp& Zeit);
// The main moon phase of the day: the highest that falls on it, 0 for none
// (Zeit then stays as it was).
int32_t  HauptMondphase(const DatumTyp& Datum, int32_t Zeitzone, bool Genau, ZeitTyp& Zeit);

// The year of the sheet's dates for a stored year: its low 16 bits, read as a
// short year the way a typed date is (0..79 as 2000.., 80..99 as 1980..).
uint16_t BlattJahr(int32_t Jahr);
// The ten days, 5 to 14 October 1582, that the change to the Gregorian
// calendar left out.
bool     Kalenderluecke(const DatumTyp& Datum);
