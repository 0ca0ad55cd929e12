// SPDX-License-Identifier: GPL-3.0-or-later
// The special-day and season lookups of the year sheet.
#include "calendar/L_CALEND.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<DatumTyp> TageDesJahres(uint16_t Jahr) {
    std::vector<DatumTyp> Tage;
    for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
        DatumTyp d = {1, Monat, Jahr};
        const int32_t Laenge = TageImMonat(d);
        for (int32_t Tag = 1; Tag <= Laenge; ++Tag) {
            d.Tag = static_cast<uint8_t>(Tag);
            Tage.push_back(d);
        }
    }
    return Tage;
}

// One year sheet's day lines: the name, the holiday shading for Bayern and the season colour.
void Tageszeilen(benchmark::State& State) {
    const std::vector<DatumTyp> Tage = TageDesJahres(2024);
    const ZeitTyp Mittag = Uhr(12);
    for (auto _ : State) {
        int32_t Summe = 0;
        for (const DatumTyp& d : Tage) {
            Summe += SondertagSuchen(d, 0, 1, false);
            Summe += SondertagSuchen(d, 2, 1, false);
            Summe += Jahreszeit(Mittag, d, 1, false);
        }
        benchmark::DoNotOptimize(Summe);
    }
    State.SetLabel("366 days x 3 lookups");
}
BENCHMARK(Tageszeilen)->Unit(benchmark::kMicrosecond);

// All four season starts of a year, the cache cold each time (the zone changes).
void JahreszeitenKalt(benchmark::State& State) {
    const int32_t Jahr = static_cast<int32_t>(State.range(0));
    int32_t Zeitzone = 0;
    for (auto _ : State) {
        Zeitzone = 1 - Zeitzone;
        for (int32_t s = 0; s < 4; ++s) {
            DatumTyp d;
            ZeitTyp t;
            benchmark::DoNotOptimize(JahreszeitBeginn(Jahr, s, Zeitzone, false, d, t));
            benchmark::DoNotOptimize(d);
        }
    }
}
BENCHMARK(JahreszeitenKalt)->Arg(1583)->Arg(9999)->Unit(benchmark::kMicrosecond);

}  // namespace
