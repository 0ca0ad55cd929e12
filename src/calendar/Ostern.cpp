// SPDX-License-Identifier: GPL-3.0-or-later
// Easter Sunday by three published Gregorian rules and their vote, and by the
// Julian computus.
#include "calendar/L_CALEND.h"

#include "platform/checked.h"

namespace {

struct OsterTag {
    int32_t Tag;
    int32_t Monat;
    bool operator==(const OsterTag& o) const { return Tag == o.Tag && Monat == o.Monat; }
};

// Gauss with the constants 24 and 5 of the years 1900..2099.
OsterTag GaussFest(int32_t Y) {
    const int32_t a = Y % 19, b = Y % 4, c = Y % 7;
    const int32_t d = (19 * a + 24) % 30;
    const int32_t e = (2 * b + 4 * c + 6 * d + 5) % 7;
    OsterTag o = {22 + d + e, 3};
    if (o.Tag > 31) o = {d + e - 9, 4};
    if (o.Monat == 4 && o.Tag == 26) o.Tag = 19;
    if (o.Monat == 4 && o.Tag == 25 && d == 28 && e == 6 && a > 10) o.Tag = 18;
    return o;
}

// Gauss in the general form for the Gregorian calendar.
OsterTag GaussAllgemein(int32_t Y) {
    const int32_t k = Y / 100;
    const int32_t t = (3 * k + 3) / 4;
    const int32_t M = 15 + t - (8 * k + 13) / 25;
    const int32_t S = 2 - t;
    const int32_t a = Y % 19;
    const int32_t d = (19 * a + M) % 30;
    const int32_t R = (d + a / 11) / 29;
    const int32_t OG = 21 + d - R;                   // Easter full moon, day in March
    const int32_t SZ = 7 - (Y + Y / 4 + S) % 7;      // first Sunday in March
    const int32_t OS = OG + 7 - (OG - SZ) % 7;
    return OS > 31 ? OsterTag{OS - 31, 4} : OsterTag{OS, 3};
}

OsterTag Oudin(int32_t Y) {
    const int32_t G = Y % 19, C = Y / 100;
    const int32_t H = (C - C / 4 - (8 * C + 13) / 25 + 19 * G + 15) % 30;
    const int32_t I = H - (H / 28) * (1 - (H / 28) * (29 / (H + 1)) * ((21 - G) / 11));
    const int32_t J = (Y + Y / 4 + I + 2 - C + C / 4) % 7;
    const int32_t L = I - J;
    const int32_t Monat = 3 + (L + 40) / 44;
    return {L + 28 - 31 * (Monat / 4), Monat};
}

}  // namespace

void Ostersonntag(DatumTyp& Datum, int32_t Methode) {
    const int32_t Y = Datum.Jahr;
    OsterTag o;
    switch (Methode) {
        case 0: {
            const OsterTag g1 = GaussFest(Y), g2 = GaussAllgemein(Y);
            o = g1 == g2 ? g1 : g1 == Oudin(Y) ? g1 : g2;
            break;
        }
        case 1: o = GaussFest(Y); break;
        case 2: o = GaussAllgemein(Y); break;
        case 3: o = Oudin(Y); break;
        default: throw ERangeError();
    }
    Datum.Tag = checked_cast<uint8_t>(o.Tag);
    Datum.Monat = checked_cast<uint8_t>(o.Monat);
}

void JulianischerOstersonntag(DatumTyp& Datum) {
    const int32_t Y = Datum.Jahr;
    const int32_t d = (19 * (Y % 19) + 15) % 30;              // the Paschal full moon, days after 21 March
    const int32_t e = (2 * (Y % 4) + 4 * (Y % 7) - d + 34) % 7;  // days from it to the next Sunday, less one
    const int32_t TagImMaerz = 22 + d + e;
    const OsterTag o = TagImMaerz > 31 ? OsterTag{TagImMaerz - 31, 4} : OsterTag{TagImMaerz, 3};
    Datum.Tag = checked_cast<uint8_t>(o.Tag);
    Datum.Monat = checked_cast<uint8_t>(o.Monat);
}
