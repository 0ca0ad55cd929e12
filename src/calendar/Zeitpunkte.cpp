// SPDX-License-Identifier: GPL-3.0-or-later
// Moments (date with time of day): adding hours, minutes and seconds with
// carries into the date, minutes between two moments, and summer time.
#include "calendar/L_CALEND.h"

#include "platform/checked.h"

namespace {

// Division rounding toward minus infinity, so that a negative step borrows whole days.
int64_t Abgerundet(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Leap years among the years 0 .. Jahr - 1 by the rule of IstSchaltjahr
// (Julian up to 1582, Gregorian from 1583); Jahr is 0..65536.
int32_t SchaltjahreVor(int32_t Jahr) {
    const auto Vielfache = [](int32_t y, int32_t k) { return (y + k - 1) / k; };
    if (Jahr <= 1583) return Vielfache(Jahr, 4);
    const auto Gregorianisch = [&](int32_t y) {
        return Vielfache(y, 4) - Vielfache(y, 100) + Vielfache(y, 400);
    };
    return Vielfache(1583, 4) + Gregorianisch(Jahr) - Gregorianisch(1583);
}

// Running day number of 1 January of a year, 0 for year 0; years have the
// length that IstSchaltjahr gives them, and October 1582 has all its 31 days.
int32_t Jahresanfang(int32_t Jahr) {
    return 365 * Jahr + SchaltjahreVor(Jahr);
}

// The date Tage days after Datum (before it for negative Tage) on that same
// running count; beyond the years 0..65535 the year does not fit its field.
void AddTage(DatumTyp& Datum, int64_t Tage) {
    const int64_t Ziel = int64_t{Jahresanfang(Datum.Jahr)} + TagImJahr(Datum) - 1 + Tage;
    if (Ziel < 0 || Ziel >= Jahresanfang(65536)) throw ERangeError();
    const int32_t t = static_cast<int32_t>(Ziel);
    int32_t Jahr = static_cast<int32_t>(Ziel * 400 / 146097);
    while (Jahresanfang(Jahr) > t) --Jahr;
    while (Jahresanfang(Jahr + 1) <= t) ++Jahr;
    DatumTyp Ergebnis{1, 1, static_cast<uint16_t>(Jahr)};
    int32_t Tag = t - Jahresanfang(Jahr) + 1;
    while (Tag > TageImMonat(Ergebnis)) {
        Tag -= TageImMonat(Ergebnis);
        ++Ergebnis.Monat;
    }
    Ergebnis.Tag = static_cast<uint8_t>(Tag);
    Datum = Ergebnis;
}

}  // namespace

// Steps outside one day's carry are carried in full.
void AddStunden(DatumTyp& Datum, ZeitTyp& Zeit, int32_t n) {
    if (Datum.Monat == 0) throw ERangeError();
    int64_t H = int64_t{Zeit.Stunde} + n;
    const int64_t Tage = Abgerundet(H, 24);
    H -= Tage * 24;
    if (Tage != 0) AddTage(Datum, Tage);
    Zeit.Stunde = static_cast<uint8_t>(H);
}

// Steps outside one hour's carry are carried in full.
void AddMinuten(DatumTyp& Datum, ZeitTyp& Zeit, int32_t n) {
    int64_t M = int64_t{Zeit.Minute} + n;
    const int64_t Stunden = Abgerundet(M, 60);
    M -= Stunden * 60;
    if (Stunden != 0) AddStunden(Datum, Zeit, static_cast<int32_t>(Stunden));
    Zeit.Minute = static_cast<uint8_t>(M);
}

void AddSekunden(DatumTyp& Datum, ZeitTyp& Zeit, int32_t n) {
    const bool Vorher = IstSommerzeit(Datum, Zeit);
    int64_t S = int64_t{Zeit.Stunde} * 3600 + int64_t{Zeit.Minute} * 60 + Zeit.Sekunde + n;
    const int64_t Tage = Abgerundet(S, 86400);
    S -= Tage * 86400;
    DatumTyp NeuDatum = Datum;
    if (Tage != 0) AddTage(NeuDatum, Tage);
    ZeitTyp NeuZeit = Uhr(static_cast<uint8_t>(S / 3600), static_cast<uint8_t>(S / 60 % 60),
                          static_cast<uint8_t>(S % 60));
    // Like a clock that is set forward in March and back in October.
    if (IstSommerzeit(NeuDatum, NeuZeit) != Vorher) AddStunden(NeuDatum, NeuZeit, Vorher ? -1 : 1);
    Datum = NeuDatum;
    Zeit = NeuZeit;
}

void SommerzeitAnwenden(DatumTyp& Datum, ZeitTyp& Zeit) {
    // IstSommerzeit reads the clock on the wall, whose October hour 2:00 is still
    // summer time: in standard time that is the hour 1:00.
    DatumTyp d = Datum;
    ZeitTyp z = Zeit;
    if (Datum.Monat == 10) AddStunden(d, z, 1);
    if (IstSommerzeit(d, z)) AddStunden(Datum, Zeit, 1);
}

int32_t MinutenZwischen(const DatumTyp& Datum1, const DatumTyp& Datum2, const ZeitTyp& Zeit1,
                        const ZeitTyp& Zeit2) {
    // The largest day count for which every result fits in 32 bits.
    constexpr int32_t Grenze = 1491307;
    const int32_t D = TageZwischen(Datum1, Datum2);
    if (D < -Grenze || D > Grenze) return -2147483647;
    return (D * 24 + Zeit2.Stunde - Zeit1.Stunde) * 60 + Zeit2.Minute - Zeit1.Minute;
}

bool IstSommerzeit(const DatumTyp& Datum, const ZeitTyp& Zeit) {
    const int32_t Monat = Datum.Monat;
    if (Monat >= 4 && Monat <= 9) return true;
    if (Monat != 3 && Monat != 10) return false;
    DatumTyp Letzter{0, Datum.Monat, Datum.Jahr};
    Letzter.Tag = static_cast<uint8_t>(TageImMonat(Letzter));
    // The last Sunday: back from the month's last day by its distance to Sunday.
    const int32_t Sonntag = Letzter.Tag - Wochentag(Letzter) % 7;
    const int32_t Umstellung = Monat == 3 ? 2 : 3;
    const bool Vorher = Datum.Tag < Sonntag || (Datum.Tag == Sonntag && Zeit.Stunde < Umstellung);
    return Monat == 3 ? !Vorher : Vorher;
}
