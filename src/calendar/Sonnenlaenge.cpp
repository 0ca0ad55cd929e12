// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's apparent longitude from the Earth's heliocentric longitude of
// VSOP87 (Bretagnon and Francou 1988, series D, referred to the mean equinox of
// date), in the truncation of Meeus, Astronomical Algorithms (2nd ed.),
// appendix III, with the conversion to FK5, the main terms of nutation and the
// aberration (chapters 22 and 25).
#include <cmath>
#include <iterator>

#include "calendar/L_CALEND.h"

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double Grad = Pi / 180.0L;

// A term A cos(B + C tau): A in 1e-8 radians, B in radians, C in radians per
// Julian millennium.
struct Glied {
    long double A, B, C;
};

constexpr Glied L0[] = {
    {175347046, 0, 0},           {3341656, 4.6692568L, 6283.0758500L}, {34894, 4.62610L, 12566.15170L},
    {3497, 2.7441L, 5753.3849L}, {3418, 2.8289L, 3.5231L},           {3136, 3.6277L, 77713.7715L},
    {2676, 4.4181L, 7860.4194L}, {2343, 6.1352L, 3930.2097L},        {1324, 0.7425L, 11506.7698L},
    {1273, 2.0371L, 529.6910L},  {1199, 1.1096L, 1577.3435L},        {990, 5.233L, 5884.927L},
    {902, 2.045L, 26.298L},      {857, 3.508L, 398.149L},            {780, 1.179L, 5223.694L},
    {753, 2.533L, 5507.553L},    {505, 4.583L, 18849.228L},          {492, 4.205L, 775.523L},
    {357, 2.920L, 0.067L},       {317, 5.849L, 11790.629L},          {284, 1.899L, 796.298L},
    {271, 0.315L, 10977.079L},   {243, 0.345L, 5486.778L},           {206, 4.806L, 2544.314L},
    {205, 1.869L, 5573.143L},    {202, 2.458L, 6069.777L},           {156, 0.833L, 213.299L},
    {132, 3.411L, 2942.463L},    {126, 1.083L, 20.775L},             {115, 0.645L, 0.980L},
    {103, 0.636L, 4694.003L},    {102, 0.976L, 15720.839L},          {102, 4.267L, 7.114L},
    {99, 6.21L, 2146.17L},       {98, 0.68L, 155.42L},               {86, 5.98L, 161000.69L},
    {85, 1.30L, 6275.96L},       {85, 3.67L, 71430.70L},             {80, 1.81L, 17260.15L},
    {79, 3.04L, 12036.46L},      {75, 1.76L, 5088.63L},              {74, 3.50L, 3154.69L},
    {74, 4.68L, 801.82L},        {70, 0.83L, 9437.76L},              {62, 3.98L, 8827.39L},
    {61, 1.82L, 7084.90L},       {57, 2.78L, 6286.60L},              {56, 4.39L, 14143.50L},
    {56, 3.47L, 6279.55L},       {52, 0.19L, 12139.55L},             {52, 1.33L, 1748.02L},
    {51, 0.28L, 5856.48L},       {49, 0.49L, 1194.45L},              {41, 5.37L, 8429.24L},
    {41, 2.40L, 19651.05L},      {39, 6.17L, 10447.39L},             {37, 6.04L, 10213.29L},
    {37, 2.57L, 1059.38L},       {36, 1.71L, 2352.87L},              {36, 1.78L, 6812.77L},
    {33, 0.59L, 17789.85L},      {30, 0.44L, 83996.85L},             {30, 2.74L, 1349.87L},
    {25, 3.16L, 4690.48L},
};
constexpr Glied L1[] = {
    {628331966747.0L, 0, 0},   {206059, 2.678235L, 6283.075850L}, {4303, 2.6351L, 12566.1517L},
    {425, 1.590L, 3.523L},     {119, 5.796L, 26.298L},            {109, 2.966L, 1577.344L},
    {93, 2.59L, 18849.23L},    {72, 1.14L, 529.69L},              {68, 1.87L, 398.15L},
    {67, 4.41L, 5507.55L},     {59, 2.89L, 5223.69L},             {56, 2.17L, 155.42L},
    {45, 0.40L, 796.30L},      {36, 0.47L, 775.52L},              {29, 2.65L, 7.11L},
    {21, 5.34L, 0.98L},        {19, 1.85L, 5486.78L},             {19, 4.97L, 213.30L},
    {17, 2.99L, 6275.96L},     {16, 0.03L, 2544.31L},             {16, 1.43L, 2146.17L},
    {15, 1.21L, 10977.08L},    {12, 2.83L, 1748.02L},             {12, 3.26L, 5088.63L},
    {12, 5.27L, 1194.45L},     {12, 2.08L, 4694.00L},             {11, 0.77L, 553.57L},
    {10, 1.30L, 6286.60L},     {10, 4.24L, 1349.87L},             {9, 2.70L, 242.73L},
    {9, 5.64L, 951.72L},       {8, 5.30L, 2352.87L},              {6, 2.65L, 9437.76L},
    {6, 4.67L, 4690.48L},
};
constexpr Glied L2[] = {
    {52919, 0, 0},          {8720, 1.0721L, 6283.0758L}, {309, 0.867L, 12566.152L}, {27, 0.05L, 3.52L},
    {16, 5.19L, 26.30L},    {16, 3.68L, 155.42L},        {10, 0.76L, 18849.23L},    {9, 2.06L, 77713.77L},
    {7, 0.83L, 775.52L},    {5, 4.66L, 1577.34L},        {4, 1.03L, 7.11L},         {4, 3.44L, 5573.14L},
    {3, 5.14L, 796.30L},    {3, 6.05L, 5507.55L},        {3, 1.19L, 242.73L},       {3, 6.12L, 529.69L},
    {3, 0.31L, 398.15L},    {3, 2.28L, 553.57L},         {2, 4.38L, 5223.69L},      {2, 3.75L, 0.98L},
};
constexpr Glied L3[] = {
    {289, 5.844L, 6283.076L}, {35, 0, 0},           {17, 5.49L, 12566.15L}, {3, 5.20L, 155.42L},
    {1, 4.72L, 3.52L},        {1, 5.30L, 18849.23L}, {1, 5.97L, 242.73L},
};
constexpr Glied L4[] = {{114, 3.142L, 0}, {8, 4.13L, 6283.08L}, {1, 3.84L, 12566.15L}};
constexpr Glied L5[] = {{1, 3.14L, 0}};

template <std::size_t N>
long double Reihe(const Glied (&g)[N], long double tau) {
    long double s = 0.0L;
    for (const Glied& t : g) s += t.A * std::cos(t.B + t.C * tau);
    return s;
}

}  // namespace

long double SonnenlaengeScheinbar(long double JDE) {
    const long double tau = (JDE - 2451545.0L) / 365250.0L;  // Julian millennia
    const long double T = tau * 10.0L;                       // Julian centuries
    // L0 + L1 tau + L2 tau^2 + ... by Horner's scheme, in radians.
    const long double Summen[] = {Reihe(L0, tau), Reihe(L1, tau), Reihe(L2, tau),
                                  Reihe(L3, tau), Reihe(L4, tau), Reihe(L5, tau)};
    long double L = 0.0L;
    for (std::size_t i = std::size(Summen); i-- > 0;) L = L * tau + Summen[i];
    L /= 1.0e8L;
    // Nutation in longitude, in seconds of arc: the terms above 0.1".
    const long double Omega = (125.04452L - 1934.136261L * T) * Grad;
    const long double LSonne = (280.4665L + 36000.7698L * T) * Grad;
    const long double LMond = (218.3165L + 481267.8813L * T) * Grad;
    const long double Nutation = -17.20L * std::sin(Omega) - 1.32L * std::sin(2.0L * LSonne) -
                                 0.23L * std::sin(2.0L * LMond) + 0.21L * std::sin(2.0L * Omega);
    // Geocentric: the opposite direction; then FK5 (-0.09033"), nutation and aberration (-20.4898").
    const long double Grade = L / Grad + 180.0L + (-0.09033L + Nutation - 20.4898L) / 3600.0L;
    return Grade - 360.0L * std::floor(Grade / 360.0L);
}
