#include "astro/L_AstroMoon.h"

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
        {{1, 1, 2000}, {0, 0, 0}},     // mean lunations
        {{15, 1, 2010}, {0, 11, 7}},   // new moon
        {{23, 1, 2010}, {0, 53, 10}},  // first quarter
        {{30, 1, 2010}, {0, 18, 6}},   // full moon
        {{5, 2, 2010}, {0, 49, 23}},   // last quarter
    };
    const Moment& m = Referenz[Phase >= 1 && Phase <= 4 ? Phase : 0];
    return JulianischesDatum(m.Datum, m.Zeit);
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

}  // namespace

long double LunationDauer(int32_t Zeile, int32_t gemittelt, int32_t Phase) {
    return Dauer(Zeile, gemittelt, Phase);
}

void MondphaseSuchen(const DatumTyp& Datum, const ZeitTyp& Zeit, int32_t Zeitzone, int32_t Phase,
                     DatumTyp& PhaseDatum, ZeitTyp& PhaseZeit) {
    if (IstSommerzeit(Datum, Zeit)) Zeitzone = checked_add(Zeitzone, 1);
    const long double x = JulianischesDatum(Datum, Zeit) - Zeitzone / 24.0L;
    long double m = ReferenzJD(Phase);

    if (m < x) {
        // Forward: the plain lengths for the first double saros, averaged ones for every later pass.
        int32_t i = 0;
        int32_t j = 0;
        while (m < x) {
            m += Dauer(i, j, Phase);
            if (++i == Doppelsaros) {
                i = 0;
                j = checked_add(j, 1);
            }
        }
    } else {
        // Backward with averaged lengths, rows 445 down to 0, then on from 444;
        // one step too far, then one forward again.
        long double d = Dauer(Doppelsaros - 1, 1, Phase);
        int32_t g = Doppelsaros - 1;
        while (m > x) {
            d = Dauer(g, 1, Phase);
            g = g == 0 ? Doppelsaros - 2 : g - 1;
            m -= d;
        }
        m += d;
    }
    DatumAusJulianisch(m + Zeitzone / 24.0L, PhaseDatum, PhaseZeit);
}
