// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar operations that the seasons, sun and moon computations call in loops.
#include <benchmark/benchmark.h>

#include "calendar/L_CALEND.h"

namespace {

// One tropical year, the step between two season starts.
constexpr int32_t Jahresschritt = 31556941;

void BM_AddSekundenJahresschritt(benchmark::State& state) {
    DatumTyp Datum{20, 3, 2019};
    ZeitTyp Zeit = Uhr(21, 58);
    int32_t Richtung = Jahresschritt;
    for (auto _ : state) {
        AddSekunden(Datum, Zeit, Richtung);
        // Back and forth, so that the moment stays within the years.
        if (Datum.Jahr > 4000 || Datum.Jahr < 100) Richtung = -Richtung;
        benchmark::DoNotOptimize(Datum);
        benchmark::DoNotOptimize(Zeit);
    }
}
BENCHMARK(BM_AddSekundenJahresschritt);

void BM_JulianischesDatumHinUndZurueck(benchmark::State& state) {
    DatumTyp Datum{15, 6, 2000};
    ZeitTyp Zeit = Uhr(18, 30);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Datum);
        const long double JD = JulianischesDatum(Datum, Zeit);
        DatumTyp Zurueck;
        ZeitTyp ZeitZurueck;
        DatumAusJulianisch(JD, Zurueck, ZeitZurueck);
        benchmark::DoNotOptimize(Zurueck);
        benchmark::DoNotOptimize(ZeitZurueck);
    }
}
BENCHMARK(BM_JulianischesDatumHinUndZurueck);

void BM_Wochentag(benchmark::State& state) {
    DatumTyp Datum{25, 12, 2024};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Datum);
        benchmark::DoNotOptimize(Wochentag(Datum));
    }
}
BENCHMARK(BM_Wochentag);

}  // namespace
