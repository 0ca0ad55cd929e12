// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data of one day as the year sheet, the export's list of days and the
// flight diary show it: the record of a day (Tagesdaten), from which each of
// them only formats its text; its parts (the sun times by sun mode, computed or
// the official table, and the moon phases that fall on the day); the days the
// calendar change left out. No widgets here.
#include "calendar/L_CALEND.h"
#include "platform/Zahlart.h"

#include <cstdint>
#include <string>
#include <vector>

struct EinstellTyp;

// The numbers of a place and of a day, each of its own kind, so that the
// records below cannot be given them swapped.
using LaengeTyp = Zahlart<struct LaengeArt, long double>;  // degrees, east positive
using BreiteTyp = Zahlart<struct BreiteArt, long double>;  // degrees, north positive
using HoeheTyp = Zahlart<struct HoeheArt, long double>;    // degrees of the sun's centre at rising and setting
using WochentagTyp = Zahlart<struct WochentagArt>;          // 1 Monday .. 7 Sunday
using MondphaseTyp = Zahlart<struct MondphaseArt>;          // 0 none, 1 new moon .. 4 last quarter
using JahreszeitTyp = Zahlart<struct JahreszeitArt>;        // 0 spring .. 3 winter, -1 none
using KalenderwocheTyp = Zahlart<struct KalenderwocheArt>;  // ISO 8601; 0 in the Julian calendar

// Where and how the sun times of a day are found.
struct SonnenOrtTyp {
    bool        Amtlich;    // the official table for Nürnberg; the other fields play no part
    int32_t     Zeitzone;   // whole hours east of UTC in winter
    LaengeTyp   Laenge;
    BreiteTyp   Breite;
    HoeheTyp    Hoehe;
};

// The sun times of the record's place, sun mode and time zone.
SonnenOrtTyp SonnenOrt(const EinstellTyp& Einstellung);

// False when the sun does not cross the horizon that day (never for the table).
bool     TagesAufgang(ZeitTyp& Zeit, const DatumTyp& Datum, const SonnenOrtTyp& Ort);
bool     TagesUntergang(ZeitTyp& Zeit, const DatumTyp& Datum, const SonnenOrtTyp& Ort);

// Whether moon phase Phase (1 new moon .. 4 last quarter) falls on Datum, and
// at what local time, by the method Genau (true moments) or the stepped one.
// The day runs from its 00:00 to the next day's 00:00 (23 or 25 hours on the
// clock-change Sundays), the time is in the clock in force at the phase.
bool     MondphaseAmTag(const DatumTyp& Datum, int32_t Zeitzone, int32_t Phase, bool Genau, ZeitTyp& Zeit);
// The next moon phase Phase from Datum's 00:00 on, as MondphaseAmTag finds it:
// its day and time in the clock in force at the moment.
void     MondphaseAb(const DatumTyp& Datum, int32_t Zeitzone, int32_t Phase, bool Genau, DatumTyp& Tag, ZeitTyp& Zeit);
// The main moon phase of the day: the highest that falls on it, 0 for none
// (Zeit then stays as it was).
int32_t  HauptMondphase(const DatumTyp& Datum, int32_t Zeitzone, bool Genau, ZeitTyp& Zeit);

// The main moon phase of a day as its record holds it: the phase (0 none, 1 new
// moon .. 4 last quarter) and its time in the clock in force at the moment.
struct TagesMondphaseTyp {
    MondphaseTyp Phase{};
    ZeitTyp Zeit{};
};

// One special day of a date. Feiertag: its row is a public holiday, in the
// date's year, of a region of the mask asked for (mask 0: every row, as
// SondertagSuchen reads it).
struct SondertagEintragTyp {
    int32_t     Nummer;    // the row of the table
    std::string Name;      // SondertagName, the season rows with their start time
    bool        Feiertag;
};

// Everything shown of one date.
struct TagesdatenTyp {
    DatumTyp    Datum{};
    WochentagTyp Wochentag{};
    bool        AufgangGefunden = false; // false: the sun does not cross the horizon of the sun mode
    ZeitTyp     Aufgang{};               // written even then (TagesAufgang)
    bool        UntergangGefunden = false;
    ZeitTyp     Untergang{};
    std::vector<SondertagEintragTyp> Sondertage;  // in the table's order: the first names the day
    MondphaseTyp Mondphase{};            // the main phase
    ZeitTyp     MondphaseZeit{};         // local time in the clock in force at the moment
    JahreszeitTyp Jahreszeit{};          // the season in which the day ends
    std::vector<std::string> EigeneTermine;  // the user's own dates of the day
    KalenderwocheTyp Kalenderwoche{};
};

// The record of Datum for a place and sun mode, the holiday mask Regionen, the
// method of the moments (Genau), the day's own dates and its main moon phase
// (HauptMondphase, or as the calendar model found it for its range).
TagesdatenTyp Tagesdaten(const DatumTyp& Datum, const SonnenOrtTyp& Ort, int32_t Regionen, bool Genau,
                         std::vector<std::string> Termine, const TagesMondphaseTyp& Mond);
// The same, the moon phase searched for the day alone.
TagesdatenTyp Tagesdaten(const DatumTyp& Datum, const SonnenOrtTyp& Ort, int32_t Regionen, bool Genau,
                         const std::vector<std::string>& Termine);
// The same for the settings record: its place and sun mode (SonnenOrt), Region,
// Zeitzone and AstroGenau.
TagesdatenTyp Tagesdaten(const DatumTyp& Datum, const EinstellTyp& Einstellung, const std::vector<std::string>& Termine);

// A holiday of the region: one of the day's special days is.
bool     IstFeiertag(const TagesdatenTyp& Tag);
// The day's name: its first special day's; empty without one.
std::string Tagesname(const TagesdatenTyp& Tag);

// The ten days, 5 to 14 October 1582, that the change to the Gregorian
// calendar left out.
bool     Kalenderluecke(const DatumTyp& Datum);
