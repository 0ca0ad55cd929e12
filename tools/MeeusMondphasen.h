#pragma once
// The true moments of the moon's main phases after Meeus, Astronomical
// Algorithms (2nd ed.), chapter 49, and Delta T after Espenak and Meeus (2006).
// A reference computation for the table generators and the accuracy tests; not
// part of the program. Meeus gives the moments to a few seconds for the
// centuries around 2000; Delta T adds its own uncertainty further away.

// Phase kinds as in the program: 1 new moon, 2 first quarter, 3 full moon, 4 last quarter.
// The Julian Ephemeris Day (dynamical time) of the phase of lunation k, where
// k = 0 is the new moon of 6 January 2000.
long double MeeusPhaseJDE(long k, int Phase);

// Delta T = TT - UT in seconds for a decimal year (year + (month - 0.5) / 12).
long double DeltaTSekunden(long double Jahr);

// The phase moment in universal time as a Julian Day; Delta T for the decimal
// year of the moment itself.
long double MeeusPhaseJD(long k, int Phase);

// The lunation number k of the phase of the given kind nearest to the Julian Day.
long MeeusLunation(long double JD, int Phase);
