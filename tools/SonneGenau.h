// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moment at which the sun's centre passes a given altitude, computed
// precisely: the sun's apparent position after Meeus (chapter 25, with
// nutation and aberration, about 0.01 degree), apparent sidereal time
// (chapter 12), and an iteration on the hour angle at the moment itself
// (chapter 15) in place of the noon values. A reference for the accuracy
// tests of the program's low-precision method; not part of the program.

// The sun's apparent right ascension and declination in degrees at the Julian
// Ephemeris Day JDE.
void SonneScheinbar(long double JDE, long double& Alpha, long double& Delta);

// The moment, as a Julian Day in universal time, at which the sun's centre
// passes the altitude Hoehe (degrees) rising (Richtung -1) or setting (+1)
// nearest to the start value Naeherung (a Julian Day of universal time near
// local noon of the day). Laenge east positive, Breite north positive, in
// degrees. False when the sun does not reach the altitude.
bool SonneGenauEreignis(long double Naeherung, int Richtung, long double Laenge, long double Breite,
                        long double Hoehe, long double& Moment);
