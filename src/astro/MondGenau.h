// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The true moments of the moon's main phases after Meeus, Astronomical
// Algorithms (2nd ed.), chapter 49 (with the planetary arguments and the
// corrections), in universal time through Delta T (DeltaTSekunden). Meeus gives
// the moments to a few seconds for the centuries around 2000; Delta T adds its
// own uncertainty further away. Also the search of the method asked for.
#include <cstdint>

#include "calendar/L_CALEND.h"

// Phase kinds as in MondphaseSuchen: 1 new moon, 2 first quarter, 3 full moon, 4 last quarter.
// The phase moment in universal time as a Julian Day; Delta T for the decimal
// year of the moment itself.
long double MeeusPhaseJD(long k, int Phase);

// The lunation number k of the phase of the given kind nearest to the Julian Day.
long MeeusLunation(long double JD, int Phase);

// As MondphaseSuchen (the next phase of the kind Phase at or after the local
// moment, the zone plus an hour when the start lies in summer time, the result
// local and truncated to the second), but at the true moment. Another Phase
// searches as MondphaseSuchen does.
void MondphaseGenau(const DatumTyp& Datum, const ZeitTyp& Zeit, int32_t Zeitzone, int32_t Phase,
                    DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit);

// The years of a start in which the default mode keeps the walk's moments.
// Further from 2010 the walk drifts so far that phases of two kinds meet on one
// day; and at these two changes of method the walk's moments and the true ones
// lie close enough that each phase still comes once, 25 to 34 days after the one
// before (measured in every zone).
constexpr int32_t ErstesWanderjahr = 1404;
constexpr int32_t LetztesWanderjahr = 4082;

// MondphaseGenau when Genau or for a start outside the walk's years, MondphaseSuchen otherwise.
void Mondphase(const DatumTyp& Datum, const ZeitTyp& Zeit, int32_t Zeitzone, int32_t Phase, bool Genau,
               DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit);
