// SPDX-License-Identifier: GPL-3.0-or-later
// Season starts, stepped by a fixed year length from one known moment each.
#include "calendar/L_CALEND.h"

#include "platform/checked.h"

namespace {

struct Moment {
    DatumTyp Datum;
    ZeitTyp  Zeit;
};

// March equinox, June solstice, September equinox, December solstice (UTC).
constexpr Moment Bezug[4] = {
    {{20, 3, 2019}, Uhr(21, 58)},
    {{21, 6, 2010}, Uhr(11, 28)},
    {{23, 9, 2010}, Uhr(3, 9)},
    {{21, 12, 2014}, Uhr(23, 3)},
};

// 365 days 5:49:01.
constexpr int32_t Jahresschritt = 31556941;

// Before this year the stepped starts fall outside their months (the December
// solstice into January); there the default mode takes the exact ones.
constexpr int32_t ErstesSchrittjahr = 628;

// One cache per method, so that switching the method never shows the other's moment.
JahreszeitEintragTyp Cache[2][4] = {
    {
        {-1, 0, {0, 0, 0}, {}},
        {-1, 0, {0, 0, 0}, {}},
        {-1, 0, {0, 0, 0}, {}},
        {-1, 0, {0, 0, 0}, {}},
    },
    {
        {-1, 0, {0, 0, 0}, {}},
        {-1, 0, {0, 0, 0}, {}},
        {-1, 0, {0, 0, 0}, {}},
        {-1, 0, {0, 0, 0}, {}},
    },
};

JahreszeitEintragTyp& Eintrag(int32_t Jahreszeit, bool Genau) {
    return Cache[Genau ? 1 : 0][checked_index(Jahreszeit, 4)];
}

}  // namespace

const JahreszeitEintragTyp& JahreszeitCache(int32_t Jahreszeit, bool Genau) {
    return Eintrag(Jahreszeit, Genau);
}

bool JahreszeitBeginn(int32_t Jahr, int32_t Jahreszeit, int32_t Zeitzone, bool Genau, DatumTyp& Datum,
                      ZeitTyp& Zeit) {
    JahreszeitEintragTyp& e = Eintrag(Jahreszeit, Genau);
    checked_cast<uint16_t>(Jahr);  // no date holds another year: no stepping towards it, no empty entry found
    if (e.Jahr != Jahr || e.Zeitzone != Zeitzone) {
        Moment m = Bezug[Jahreszeit];
        if (Genau || Jahr < ErstesSchrittjahr) {
            DatumAusJulianisch(JahreszeitGenauJD(Jahr, Jahreszeit), m.Datum, m.Zeit);
        } else {
            while (m.Datum.Jahr < Jahr) AddSekunden(m.Datum, m.Zeit, Jahresschritt);
            while (m.Datum.Jahr > Jahr) AddSekunden(m.Datum, m.Zeit, -Jahresschritt);
        }
        AddStunden(m.Datum, m.Zeit, Zeitzone);
        SommerzeitAnwenden(m.Datum, m.Zeit);
        e = {Jahr, Zeitzone, m.Datum, m.Zeit};
    }
    Datum = e.Datum;
    Zeit = e.Zeit;
    return true;
}

int32_t Jahreszeit(const ZeitTyp& Zeit, const DatumTyp& Datum, int32_t Zeitzone, bool Genau) {
    // Months in which a season begins: the old season and the new one.
    int32_t Alt, Neu;
    switch (Datum.Monat) {
        case 1: case 2: return 3;
        case 4: case 5: return 0;
        case 7: case 8: return 1;
        case 10: case 11: return 2;
        case 3: Alt = 3; Neu = 0; break;
        case 6: Alt = 0; Neu = 1; break;
        case 9: Alt = 1; Neu = 2; break;
        case 12: Alt = 2; Neu = 3; break;
        default: return -1;
    }
    DatumTyp BeginnDatum;
    ZeitTyp BeginnZeit;
    if (!JahreszeitBeginn(Datum.Jahr, Neu, Zeitzone, Genau, BeginnDatum, BeginnZeit)) return -1;
    return MinutenZwischen(BeginnDatum, Datum, BeginnZeit, Zeit) >= 1 ? Neu : Alt;
}
