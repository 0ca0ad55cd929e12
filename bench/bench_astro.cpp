// A year of day lines as the year sheet computes them: for every day four moon
// searches from midnight and sunrise and sunset for Nürnberg. The moon search
// walks one table step per lunation from 2010, so far years cost in proportion.
#include <benchmark/benchmark.h>

#include "astro/L_AstroMoon.h"
#include "astro/Sonnauf2.h"
#include "calendar/L_CALEND.h"

namespace {

void JahrDerTageszeilen(benchmark::State& state) {
    const auto Jahr = static_cast<uint16_t>(state.range(0));
    for (auto _ : state) {
        for (uint8_t Monat = 1; Monat <= 12; ++Monat) {
            DatumTyp Datum{1, Monat, Jahr};
            for (int32_t Tag = 1; Tag <= TageImMonat(Datum); ++Tag) {
                Datum.Tag = static_cast<uint8_t>(Tag);
                for (int32_t Phase = 1; Phase <= 4; ++Phase) {
                    DatumTyp PhaseDatum{};
                    ZeitTyp PhaseZeit{};
                    MondphaseSuchen(Datum, ZeitTyp{0, 0, 0}, 1, Phase, PhaseDatum, PhaseZeit);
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

BENCHMARK(JahrDerTageszeilen)->Arg(2024)->Arg(1930)->Arg(9999)->Unit(benchmark::kMillisecond);
