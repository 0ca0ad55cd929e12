// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/L_AstroMoon.h"

#include <algorithm>
#include <vector>

#include "platform/checked.h"

namespace {

constexpr int32_t Zeilen = 500;
constexpr int32_t Saros = 223;
// Rows walked in the first pass (a double saros); the search never reads beyond.
constexpr int32_t Doppelsaros = 446;
constexpr long double MittlereLunation = 29.530589L;

// The reference moments of the phases in universal time; index 0 for any other phase.
long double ReferenzJD(int32_t Phase) {
    struct Moment {
        DatumTyp Datum;
        ZeitTyp Zeit;
    };
    static const Moment Referenz[5] = {
        {{1, 1, 2000}, Uhr(0)},         // mean lunations
        {{15, 1, 2010}, Uhr(7, 11)},   // new moon
        {{23, 1, 2010}, Uhr(10, 53)},  // first quarter
        {{30, 1, 2010}, Uhr(6, 18)},   // full moon
        {{5, 2, 2010}, Uhr(23, 49)},   // last quarter
    };
    static const long double JD[5] = {
        JulianischesDatum(Referenz[0].Datum, Referenz[0].Zeit), JulianischesDatum(Referenz[1].Datum, Referenz[1].Zeit),
        JulianischesDatum(Referenz[2].Datum, Referenz[2].Zeit), JulianischesDatum(Referenz[3].Datum, Referenz[3].Zeit),
        JulianischesDatum(Referenz[4].Datum, Referenz[4].Zeit),
    };
    return JD[Phase >= 1 && Phase <= 4 ? Phase : 0];
}

// The walk takes one length per lunation; kept inline so a search costs little more than its additions.
inline long double Dauer(int32_t Zeile, int32_t gemittelt, int32_t Phase) {
    if (Phase < 1 || Phase > 4) return MittlereLunation;
    const std::size_t k = static_cast<std::size_t>(Phase - 1);
    long double v = MondTabelle[checked_index(Zeile, Zeilen)][k];
    if (gemittelt >= 1) {
        const int32_t Partner = Zeile < Saros ? Zeile + Saros : Zeile - Saros;
        v = (v + MondTabelle[checked_index(Partner, Zeilen)][k]) / 2.0L;
    }
    return v;
}

// The walk in both directions, one step at a time, exactly as the search takes it.
struct Vorwaerts {
    long double m;
    int32_t i = 0;
    int32_t j = 0;
    // The plain lengths for the first double saros, averaged ones for every later pass.
    void Schritt(int32_t Phase) {
        m += Dauer(i, j, Phase);
        if (++i == Doppelsaros) {
            i = 0;
            j = checked_add(j, 1);
        }
    }
};

struct Rueckwaerts {
    long double m;
    long double d;  // the length of the last step, for the step forward again
    int32_t g = Doppelsaros - 1;
    // Averaged lengths, rows 445 down to 0, then on from 444.
    void Schritt(int32_t Phase) {
        d = Dauer(g, 1, Phase);
        g = g == 0 ? Doppelsaros - 2 : g - 1;
        m -= d;
    }
};

long double Wandern(long double x, int32_t Phase) {
    const long double Referenz = ReferenzJD(Phase);
    if (Referenz < x) {
        Vorwaerts w{Referenz};
        while (w.m < x) w.Schritt(Phase);
        return w.m;
    }
    // One step too far, then one forward again.
    Rueckwaerts w{Referenz, Dauer(Doppelsaros - 1, 1, Phase)};
    while (w.m > x) w.Schritt(Phase);
    return w.m + w.d;
}

// Where the walk of one phase kind has passed: the moments it reached, in walking
// order, from one short of the last asked moment on, and the walk's state at the
// last of them. A search near an earlier one is then a lookup, and a search a
// little further on walks only the rest. The moments are those of the walk itself,
// so a result is bit for bit the walk's.
// A sheet asks for one year at a time; no more is kept than several years of lunations.
constexpr std::size_t Hoechstens = 1024;
// How far short of the asked moment the kept moments begin, in days.
constexpr long double Vorlauf = 400.0L;

struct VorwaertsStrecke {
    std::vector<long double> Momente;
    Vorwaerts Stand{0.0L};
    bool Begonnen = false;
};

struct RueckwaertsStrecke {
    std::vector<long double> Momente;
    std::vector<long double> Schritte;  // the step that led to each moment
    Rueckwaerts Stand{0.0L, 0.0L};
    bool Begonnen = false;
};

struct Gedaechtnis {
    VorwaertsStrecke Vor;
    RueckwaertsStrecke Rueck;
};

// The first moment at or after x, walking forward from the reference (which lies before x).
long double VorwaertsMerken(VorwaertsStrecke& s, long double x, long double Referenz, int32_t Phase) {
    if (!s.Begonnen || !(s.Momente.front() < x)) {
        s.Stand = Vorwaerts{Referenz};
        s.Momente.assign(1, Referenz);
        s.Begonnen = true;
    }
    if (s.Momente.back() < x) {
        if (s.Momente.size() > Hoechstens) s.Momente.erase(s.Momente.begin(), s.Momente.end() - 1);
        while (s.Stand.m < x) {
            s.Stand.Schritt(Phase);
            // Far short of x only the latest moment is kept, so a long walk keeps nothing.
            if (s.Stand.m < x - Vorlauf) {
                s.Momente.resize(1);
                s.Momente[0] = s.Stand.m;
            } else
                s.Momente.push_back(s.Stand.m);
        }
        return s.Momente.back();
    }
    return *std::lower_bound(s.Momente.begin(), s.Momente.end(), x);
}

// The backward walk's result for x before the reference: the first moment at or
// before x, plus the step that led to it.
long double RueckwaertsMerken(RueckwaertsStrecke& s, long double x, long double Referenz, int32_t Phase) {
    if (!s.Begonnen || !(s.Momente.front() > x)) {
        s.Stand = Rueckwaerts{Referenz, Dauer(Doppelsaros - 1, 1, Phase)};
        s.Momente.assign(1, Referenz);
        s.Schritte.assign(1, s.Stand.d);
        s.Begonnen = true;
    }
    if (s.Momente.back() > x) {
        if (s.Momente.size() > Hoechstens) {
            s.Momente.erase(s.Momente.begin(), s.Momente.end() - 1);
            s.Schritte.erase(s.Schritte.begin(), s.Schritte.end() - 1);
        }
        while (s.Stand.m > x) {
            s.Stand.Schritt(Phase);
            if (s.Stand.m > x + Vorlauf) {
                s.Momente.resize(1);
                s.Schritte.resize(1);
                s.Momente[0] = s.Stand.m;
                s.Schritte[0] = s.Stand.d;
            } else {
                s.Momente.push_back(s.Stand.m);
                s.Schritte.push_back(s.Stand.d);
            }
        }
        return s.Momente.back() + s.Schritte.back();
    }
    // Descending moments: the first one not above x.
    const auto p = std::lower_bound(s.Momente.begin(), s.Momente.end(), x,
                                    [](long double Moment, long double Ziel) { return Moment > Ziel; });
    const std::size_t n = static_cast<std::size_t>(p - s.Momente.begin());
    return s.Momente[n] + s.Schritte[n];
}

// Index 0 for any phase kind other than 1..4 (they all walk by mean lunations).
Gedaechtnis Gemerkt[5];

long double Suchen(long double x, int32_t Phase) {
    const long double Referenz = ReferenzJD(Phase);
    Gedaechtnis& g = Gemerkt[Phase >= 1 && Phase <= 4 ? Phase : 0];
    if (Referenz < x) return VorwaertsMerken(g.Vor, x, Referenz, Phase);
    if (Referenz > x) return RueckwaertsMerken(g.Rueck, x, Referenz, Phase);
    return Referenz + Dauer(Doppelsaros - 1, 1, Phase);  // no step back, still one forward
}

}  // namespace

long double LunationDauer(int32_t Zeile, int32_t gemittelt, int32_t Phase) {
    return Dauer(Zeile, gemittelt, Phase);
}

namespace {

// A day's four searches start at the same moment, and the days of a sheet find
// the same phase for weeks: the last start and the last result turned into a
// date are kept.
struct Start {
    DatumTyp Datum{0, 0, 0};
    ZeitTyp Zeit = Uhr(0);
    int32_t Zeitzone = 0;
    int32_t Zone = 0;  // with summer time
    long double x = 0.0L;
};
Start LetzterStart;

struct Ergebnis {
    long double JD = -1.0L;  // none yet
    DatumTyp Datum{0, 0, 0};
    ZeitTyp Zeit = Uhr(0);
};
Ergebnis LetztesErgebnis[5];

}  // namespace

void MondphaseMit(long double (*Suche)(long double JD, int32_t Phase), const DatumTyp& Datum, const ZeitTyp& Zeit,
                  int32_t Zeitzone, int32_t Phase, DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit) {
    Start& s = LetzterStart;
    if (!(s.Datum == Datum) || !(s.Zeit == Zeit) || s.Zeitzone != Zeitzone || s.Datum.Monat == 0) {
        // The zone at the start is the zone of the result.
        const int32_t Zone = IstSommerzeit(Datum, Zeit) ? checked_add(Zeitzone, 1) : Zeitzone;
        s = {Datum, Zeit, Zeitzone, Zone, JulianischesDatum(Datum, Zeit) - Zone / 24.0L};
    }
    const long double Lokal = Suche(s.x, Phase) + s.Zone / 24.0L;
    Ergebnis& e = LetztesErgebnis[Phase >= 1 && Phase <= 4 ? Phase : 0];
    if (e.JD != Lokal) {
        DatumTyp d{};
        ZeitTyp z{};
        DatumAusJulianisch(Lokal, d, z);
        e = {Lokal, d, z};
    }
    PhaseDatum = e.Datum;
    PhaseZeit = e.Zeit;
}

void MondphaseSuchen(const DatumTyp& Datum, const ZeitTyp& Zeit, int32_t Zeitzone, int32_t Phase,
                     DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit) {
    MondphaseMit(Suchen, Datum, Zeit, Zeitzone, Phase, PhaseDatum, PhaseZeit);
}

void MondphaseWandern(const DatumTyp& Datum, const ZeitTyp& Zeit, int32_t Zeitzone, int32_t Phase,
                      DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit) {
    MondphaseMit(Wandern, Datum, Zeit, Zeitzone, Phase, PhaseDatum, PhaseZeit);
}

std::string MondphasenName(int32_t Phase) {
    switch (Phase) {
        case 1: return "Neumond";
        case 2: return "zunehmender Mond";
        case 3: return "Vollmond";
        case 4: return "abnehmender Mond";
        default: return "";
    }
}
