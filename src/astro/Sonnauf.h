// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The low-precision solar theory behind sunrise and sunset: the sun's ecliptic
// longitude from a two-term series in the mean anomaly, declination and right
// ascension from the obliquity of the ecliptic, and the equation of time as the
// difference of a mean and the true right ascension. Its equation of time runs
// about a minute ahead of the true one. Extended precision throughout.

// An angle in radians brought into 0 <= x < 2 pi. A turn count outside 32 bits
// raises ERangeError.
long double WinkelNormieren(long double x);

// Obliquity of the ecliptic in degrees; T in Julian centuries since 1 January 2000, 12:00.
long double Ekliptikschiefe(long double T);

// Equation of time in hours (mean minus true solar time); gives the sun's
// ecliptic longitude Lambda and declination Delta in radians.
long double Zeitgleichung(long double T, long double& Lambda, long double& Delta);
