// SPDX-License-Identifier: GPL-3.0-or-later
// Dates: leap years, month lengths, day of the year, the serial day number and
// what is counted on it (weekdays, the next day), day differences and Julian
// dates, Julian calendar up to 4 October 1582 and Gregorian after it.
#include "calendar/L_CALEND.h"

#include <ctime>

#include "platform/System.h"
#include "platform/checked.h"

namespace {

// The last date that Wochentag and JulianischesDatum treat as Julian.
constexpr int32_t LetzterJulianischerTag = 15821004;
// The serial day number of 15 October 1582, the first Gregorian day.
constexpr int32_t ErsterGregorianischerTag = 2299161;
constexpr int32_t ErsterTagDesJahresEins = 1721424;

// 365 Jahr + Schalttage + TagImJahr: the day count of Wochentag and of
// TageZwischen, which differ only in the leap days they count.
int32_t Tageszahl(const DatumTyp& Datum, int32_t Schalttage) {
    return 365 * int32_t{Datum.Jahr} + Schalttage + TagImJahr(Datum);
}

// From the count with the leap days of the date's own calendar to the Julian Day Number.
constexpr int32_t TagesnummerVersatz = 1721060;

}  // namespace

int32_t Datumscode(const DatumTyp& Datum) {
    return int32_t{Datum.Jahr} * 10000 + int32_t{Datum.Monat} * 100 + int32_t{Datum.Tag};
}

int32_t SchalttageGregorianisch(int32_t Jahr) {
    const int32_t v = checked_sub(Jahr, 1);
    return v / 4 - v / 100 + v / 400;
}

int32_t SchalttageJulianisch(int32_t Jahr) {
    return checked_sub(Jahr, 1) / 4 - 2;
}

bool IstSchaltjahr(int32_t Jahr) {
    if (Jahr <= 1582) return Jahr % 4 == 0;
    return Jahr % 4 == 0 && (Jahr % 100 != 0 || Jahr % 400 == 0);
}

int32_t TageImMonat(const DatumTyp& Datum) {
    switch (Datum.Monat) {
        case 2: return IstSchaltjahr(Datum.Jahr) ? 29 : 28;
        case 4: case 6: case 9: case 11: return 30;
        default: return 31;
    }
}

bool DatumGueltig(const DatumTyp& Datum) {
    return Datum.Monat >= 1 && Datum.Monat <= 12 && Datum.Tag >= 1 && Datum.Tag <= TageImMonat(Datum);
}

int32_t TagImJahr(const DatumTyp& Datum) {
    // The count of whole months before this one is a byte: month 0 has none to count.
    const uint8_t Vormonate = checked_cast<uint8_t>(int32_t{Datum.Monat} - 1);
    // Days of the first k months of a common year; months beyond 12 count 31 days.
    static constexpr int32_t TageVor[13] = {0,   31,  59,  90,  120, 151, 181,
                                            212, 243, 273, 304, 334, 365};
    const int32_t Schalttag = Vormonate >= 2 && IstSchaltjahr(Datum.Jahr) ? 1 : 0;
    const int32_t Tage = Vormonate <= 12 ? TageVor[Vormonate] : TageVor[12] + 31 * (Vormonate - 12);
    return Datum.Tag + Tage + Schalttag;
}

int32_t Tagesnummer(const DatumTyp& Datum) {
    const int32_t Schalttage = Datumscode(Datum) <= LetzterJulianischerTag ? SchalttageJulianisch(Datum.Jahr)
                                                                          : SchalttageGregorianisch(Datum.Jahr);
    return Tageszahl(Datum, Schalttage) + TagesnummerVersatz;
}

DatumTyp DatumAusTagesnummer(int32_t Nummer) {
    static const int32_t LetzterTag = Tagesnummer(DatumTyp{31, 12, 65535});
    if (Nummer < ErsterTagDesJahresEins || Nummer > LetzterTag) throw ERangeError();
    // Days since 1 March 4801 BC: whole 400-year cycles (Gregorian) first, then
    // four-year cycles, years and months counted from March, so that a leap day
    // ends its year.
    int32_t Zyklen = 0;
    int32_t Tage = Nummer + 32082;
    if (Nummer >= ErsterGregorianischerTag) {
        const int32_t a = Nummer + 32044;
        Zyklen = (4 * a + 3) / 146097;
        Tage = a - 146097 * Zyklen / 4;
    }
    const int32_t Jahre = (4 * Tage + 3) / 1461;
    const int32_t ImJahr = Tage - 1461 * Jahre / 4;
    const int32_t m = (5 * ImJahr + 2) / 153;
    const int32_t Jahr = (Nummer >= ErsterGregorianischerTag ? 100 * Zyklen : 0) + Jahre - 4800 + m / 10;
    return DatumTyp{static_cast<uint8_t>(ImJahr - (153 * m + 2) / 5 + 1), static_cast<uint8_t>(m + 3 - 12 * (m / 10)),
                    static_cast<uint16_t>(Jahr)};
}

DatumTyp Folgetag(const DatumTyp& Datum) {
    if (Datum.Jahr == 0) throw ERangeError();
    return DatumAusTagesnummer(Tagesnummer(Datum) + 1);
}

// The serial day number of 1 January 2000 (a Saturday) is 2451545, a multiple of 7 plus 5.
int32_t Wochentag(const DatumTyp& Datum) { return Tagesnummer(Datum) % 7 + 1; }

int32_t TageZwischen(const DatumTyp& Erstes, const DatumTyp& Zweites) {
    return Tageszahl(Zweites, SchalttageGregorianisch(Zweites.Jahr)) -
           Tageszahl(Erstes, SchalttageGregorianisch(Erstes.Jahr));
}

int32_t KalenderWoche(const DatumTyp& Datum) {
    if (Datumscode(Datum) <= LetzterJulianischerTag) return 0;
    // From here on the years count as Gregorian (1581 and 1582 have no leap day
    // under either rule), so that the Thursday of a week in October 1582 or of
    // the first week of 1583 lands on its proleptic date.
    const auto Tage = [](int32_t Jahr) { return IstSchaltjahr(Jahr) ? 366 : 365; };
    checked_index(Datum.Monat - 1, 12);  // a month beyond the year's raises
    int32_t Jahr = Datum.Jahr;
    int32_t Donnerstag = TagImJahr(Datum) + 4 - Wochentag(Datum);
    if (Donnerstag < 1) {
        --Jahr;
        Donnerstag += Tage(Jahr);
    } else if (Donnerstag > Tage(Jahr)) {
        Donnerstag -= Tage(Jahr);
        ++Jahr;
    }
    return (Donnerstag - 1) / 7 + 1;
}

void HeuteDatum(DatumTyp& Datum) {
    const std::time_t Jetzt = std::time(nullptr);
    const std::tm Lokal = SystemOrtszeit(Jetzt);
    Datum.Tag = checked_cast<uint8_t>(Lokal.tm_mday);
    Datum.Monat = checked_cast<uint8_t>(Lokal.tm_mon + 1);
    Datum.Jahr = checked_cast<uint16_t>(Lokal.tm_year + 1900);
}

long double JulianischesDatum(const DatumTyp& Datum, const ZeitTyp& Zeit) {
    const int32_t d = Datum.Tag;
    int32_t M = Datum.Monat;
    int32_t Y = Datum.Jahr;
    if (M == 1 || M == 2) {
        M += 12;
        Y -= 1;
    }
    // Compared with the shifted year and month: January and February 1583 are Gregorian.
    const int32_t B = Y * 10000 + M * 100 + d > LetzterJulianischerTag ? Y / 4 - Y / 100 + Y / 400
                                                                        : Y / 4 - 2;
    const long double Datumsteil =
        static_cast<long double>(365 * Y) + 1720996.5L + B + ((M + 1) * 306) / 10 + d;
    const long double Zeitteil = static_cast<long double>(Zeit.Stunde) / 24.0L +
                                 static_cast<long double>(Zeit.Minute) / 1440.0L +
                                 static_cast<long double>(Zeit.Sekunde) / 86400.0L;
    return Datumsteil + Zeitteil;
}

void DatumAusJulianisch(long double JD, DatumTyp& Datum, ZeitTyp& Zeit) {
    int32_t Y;
    int32_t R;
    long double F;
    const auto Vierjahre = [&](int32_t N, int32_t& Jahre) {
        const int32_t Q4 = N / 1461;
        R = N % 1461;
        int32_t Q1 = R / 365;
        R = R % 365;
        if (Q1 == 4) {
            Q1 = 3;
            R = 365;
        }
        Jahre = 4 * Q4 + Q1;
    };
    if (JD >= 2299160.5L) {
        const long double X = JD - 1721059.5L;  // days since 1 January of year 0, Gregorian
        const int32_t N = checked_cast<int32_t>(X);
        F = X - N;
        const int32_t Q400 = N / 146097;
        R = N % 146097;
        int32_t Q100 = R / 36524;
        R = R % 36524;
        if (Q100 == 4) {
            Q100 = 3;
            R = 36524;
        }
        int32_t Jahre;
        Vierjahre(R, Jahre);
        Y = 400 * Q400 + 100 * Q100 + Jahre;
    } else {
        const long double X = JD - 1721059.5L + 2;  // days since 1 January of year 0, Julian
        const int32_t N = checked_cast<int32_t>(X);
        F = X - N;
        Vierjahre(N, Y);
    }

    // D = 0 stands for the last day of the year before.
    int32_t D = R + (IstSchaltjahr(Y) ? 1 : 0);
    DatumTyp Ergebnis{};
    if (D == 0) {
        Ergebnis = {31, 12, checked_cast<uint16_t>(Y - 1)};
    } else {
        Ergebnis.Jahr = checked_cast<uint16_t>(Y);
        Ergebnis.Monat = 1;
        while (TageImMonat(Ergebnis) < D) {
            D -= TageImMonat(Ergebnis);
            Ergebnis.Monat = checked_cast<uint8_t>(Ergebnis.Monat + 1);
        }
        Ergebnis.Tag = checked_cast<uint8_t>(D);
    }

    // Truncated at every step: a fraction stored just below the exact value
    // comes back one second short.
    ZeitTyp Uhr{};
    const long double H = 24.0L * F;
    Uhr.Stunde = checked_cast<uint8_t>(H);
    const long double F1 = H - Uhr.Stunde;
    const long double Mi = 60.0L * F1;
    Uhr.Minute = checked_cast<uint8_t>(Mi);
    const long double F2 = Mi - Uhr.Minute;
    Uhr.Sekunde = checked_cast<uint8_t>(60.0L * F2);

    Datum = Ergebnis;
    Zeit = Uhr;
}
