// SPDX-License-Identifier: GPL-3.0-or-later
// Every year 1 to 9999 of the sheet, in both modes: each main moon phase on 12
// or 13 days, one lunation after the one before, never two phases on one day,
// and each season start on one day in its month. The default mode takes the
// exact moments where its own would lose or double one.
#include <gtest/gtest.h>

#include <string>

#include "calendar/L_CALEND.h"
#include "model/Tagesdaten.h"

namespace {

constexpr int32_t Zeitzone = 1;

// Days from one phase of a kind to the next on the sheet: a lunation of 29.3 to
// 29.8 days, by more only where the default mode changes method (up to 4.5 days).
constexpr long double KuerzesteLunation = 25.0L;
constexpr long double LaengsteLunation = 34.0L;

void MondphasenPruefen(bool Genau) {
    long double Zuletzt[5] = {};
    int32_t Vorige = 0;
    int Fehler = 0;
    for (int32_t Jahr = 1; Jahr <= 9999 && Fehler < 20; ++Jahr) {
        int32_t Anzahl[5] = {};
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            DatumTyp Datum{1, Monat, static_cast<uint16_t>(Jahr)};
            const int32_t Tage = TageImMonat(Datum);
            for (int32_t Tag = 1; Tag <= Tage; ++Tag) {
                Datum.Tag = static_cast<uint8_t>(Tag);
                if (Kalenderluecke(Datum)) continue;
                int32_t AmTag = 0;
                for (int32_t Phase = 1; Phase <= 4; ++Phase) {
                    ZeitTyp Zeit{};
                    if (!MondphaseAmTag(Datum, Zeitzone, Phase, Genau, Zeit)) continue;
                    const long double JD = JulianischesDatum(Datum, Uhr(0));
                    const std::string Wo = std::to_string(Tag) + "." + std::to_string(Monat) + "." +
                                           std::to_string(Jahr) + " phase " + std::to_string(Phase);
                    if (AmTag != 0) {
                        ADD_FAILURE() << "two phases on " << Wo;
                        ++Fehler;
                    }
                    if (Vorige != 0 && Phase != Vorige % 4 + 1) {
                        ADD_FAILURE() << "out of order on " << Wo << " after phase " << Vorige;
                        ++Fehler;
                    }
                    if (Zuletzt[Phase] != 0.0L &&
                        (JD - Zuletzt[Phase] < KuerzesteLunation || JD - Zuletzt[Phase] > LaengsteLunation)) {
                        ADD_FAILURE() << static_cast<double>(JD - Zuletzt[Phase]) << " days before " << Wo;
                        ++Fehler;
                    }
                    Zuletzt[Phase] = JD;
                    Vorige = Phase;
                    AmTag = Phase;
                    ++Anzahl[Phase];
                }
            }
        }
        for (int32_t Phase = 1; Phase <= 4; ++Phase)
            if (Anzahl[Phase] < 12 || Anzahl[Phase] > 13) {
                ADD_FAILURE() << Jahr << ": phase " << Phase << " " << Anzahl[Phase] << " times";
                ++Fehler;
            }
    }
}

void JahreszeitenPruefen(bool Genau) {
    int Fehler = 0;
    for (int32_t Jahr = 1; Jahr <= 9999 && Fehler < 20; ++Jahr)
        for (int32_t Jahreszeit = 0; Jahreszeit < 4; ++Jahreszeit) {
            DatumTyp Datum{};
            ZeitTyp Zeit{};
            ASSERT_TRUE(JahreszeitBeginn(Jahr, Jahreszeit, Zeitzone, Genau, Datum, Zeit));
            // The season row falls on the day of its start: once, when that day is of the sheet's year.
            if (Datum.Jahr != Jahr || Datum.Monat != 3 * Jahreszeit + 3) {
                ADD_FAILURE() << Jahr << ": season " << Jahreszeit << " begins " << int{Datum.Tag} << "."
                              << int{Datum.Monat} << "." << Datum.Jahr;
                ++Fehler;
            }
        }
}

}  // namespace

TEST(AlleJahre, EachMainPhaseOncePerLunationInEveryYearByTheDefaultMethod) { MondphasenPruefen(false); }

TEST(AlleJahre, EachMainPhaseOncePerLunationInEveryYearExactly) { MondphasenPruefen(true); }

TEST(AlleJahre, EachSeasonStartOnceInItsMonthInEveryYearInBothModes) {
    JahreszeitenPruefen(false);
    JahreszeitenPruefen(true);
}
