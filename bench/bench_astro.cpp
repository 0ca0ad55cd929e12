// SPDX-License-Identifier: GPL-3.0-or-later
// A year of day lines as the year sheet computes them: for every day four moon
// searches from midnight and sunrise and sunset for Nürnberg, by the stepped
// search (which walks from 2010 once per year and phase kind, then looks up) or
// the exact one (second argument 1). A redraw asks for the same year again.
#include <benchmark/benchmark.h>

#include "astro/MondGenau.h"
#include "astro/Sonnauf2.h"
#include "calendar/L_CALEND.h"

namespace {

void JahrDerTageszeilen(benchmark::State& state) {
    const auto Jahr = static_cast<uint16_t>(state.range(0));
    const bool Genau = state.range(1) != 0;
    for (auto _ : state) {
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            DatumTyp Datum{1, Monat, Jahr};
            for (int32_t Tag = 1; Tag <= TageImMonat(Datum); ++Tag) {
                Datum.Tag = static_cast<uint8_t>(Tag);
                for (int32_t Phase = 1; Phase <= 4; ++Phase) {
                    DatumTyp PhaseDatum{};
                    ZeitTyp PhaseZeit{};
                    Mondphase(Datum, Uhr(0), 1, Phase, Genau, PhaseDatum, PhaseZeit);
                    benchmark::DoNotOptimize(PhaseZeit);
                }
                ZeitTyp Auf{};
                ZeitTyp Unter{};
                benchmark::DoNotOptimize(Sonnenaufgang(Auf, Datum, 1, 11.07L, 49.45L, -50.0L / 60.0L));
                benchmark::DoNotOptimize(Sonnenuntergang(Unter, Datum, 1, 11.07L, 49.45L, -50.0L / 60.0L));
            }
        }
        SonnenProtokollFreigeben();  // the sheet's 366 trace nodes
    }
}

}  // namespace

BENCHMARK(JahrDerTageszeilen)
    ->ArgsProduct({{2024, 1930, 9999}, {0, 1}})
    ->ArgNames({"Jahr", "genau"})
    ->Unit(benchmark::kMillisecond);
