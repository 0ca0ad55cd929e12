// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sunrise and sunset: the local clock time, in whole minutes, at which the
// centre of the sun passes a given altitude, from the solar theory of Sonnauf.
// Central European summer time (decided at noon) adds an hour to the zone.
// The sun's position is taken at noon; for Nürnberg the times lie within about
// two minutes of a precise computation, on average a minute early.
// Sunrise and sunset of one day share that position, and the days of one place
// its horizon: the last of each is kept, so a sheet computes each once.
//
// Units: Zeitzone in hours east of UTC of the place's standard time; Laenge in
// degrees, east positive; Breite in degrees, north positive; Hoehe the sun's
// altitude in degrees at which it counts as risen or set (negative below the
// horizon). Valid for longitudes -180..180, latitudes -90..90 and zones -11..+12,
// where every result is a time of day; a longitude outside -180..180, or a zone
// so far outside that the time leaves the day, raises ERangeError.
//
// The result is false when the sun does not cross the altitude that day (polar
// day or night); Zeit then holds the time of the sun's transit. A moment in the
// last half minute before midnight comes out as 24:00.
//
// Every sunset computation also records its intermediate values in a trace
// list in memory, newest first; nothing in the program reads it. Each year
// sheet and each flight-diary page list starts it afresh, so it holds the last
// one's sunsets.
#include <cstdint>
#include <memory>

#include "calendar/L_CALEND.h"

struct SonnenProtokoll {
    DatumTyp Datum;
    long double Lambda;  // ecliptic longitude of the sun, radians
    long double Delta;   // declination of the sun, radians
    long double T;       // Julian centuries since 1 January 2000, 12:00
    std::unique_ptr<SonnenProtokoll> Naechster;  // the node recorded before this one
};

// Richtung -1 for sunrise, +1 for sunset.
bool SonnenEreignis(ZeitTyp& Zeit, const DatumTyp& Datum, long double Zeitzone, int32_t Richtung,
                    long double Laenge, long double Breite, long double Hoehe);
bool Sonnenaufgang(ZeitTyp& Zeit, const DatumTyp& Datum, long double Zeitzone, long double Laenge,
                   long double Breite, long double Hoehe);
bool Sonnenuntergang(ZeitTyp& Zeit, const DatumTyp& Datum, long double Zeitzone, long double Laenge,
                     long double Breite, long double Hoehe);

// The trace starts empty. Start and Freigeben both leave it empty and free what it held.
void SonnenProtokollStart();
void SonnenProtokollFreigeben();
// The newest node, or nullptr when the list is empty.
const SonnenProtokoll* SonnenProtokollKopf();
