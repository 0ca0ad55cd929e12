// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar model: the records of a sheet's year, by the stepped moments
// and the exact ones (second argument 1), with no own dates and with a date
// list of 2000 birthdays; the flight diary's range of a season.
#include <benchmark/benchmark.h>

#include "Terminlisten.h"
#include "astro/Sonnauf2.h"
#include "model/Kalendermodell.h"
#include "owndates/EigeneTermine.h"
#include "settings/Einstell.h"

namespace {

EinstellTyp Einstellung(int32_t Jahr, bool Genau) {
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = Jahr;
    e.AstroGenau = Genau;
    return e;
}

void BM_TageDesJahres(benchmark::State& state) {
    const EinstellTyp e = Einstellung(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(TageDesJahres(e).data());
    SonnenProtokollFreigeben();
}
BENCHMARK(BM_TageDesJahres)
    ->ArgsProduct({{2024, 1930, 9999}, {0, 1}})
    ->ArgNames({"Jahr", "genau"})
    ->Unit(benchmark::kMillisecond);

void BM_TageDesJahresMitTerminen(benchmark::State& state) {
    const EinstellTyp e = Einstellung(2024, false);
    std::vector<TerminZeilenfehlerTyp> Fehler;
    const auto Termine = TermineAusText(Geburtstage(2000), {1, 1, 2024}, {31, 12, 2024}, Fehler);
    for (auto _ : state) benchmark::DoNotOptimize(TageDesJahres(e, Termine).data());
    SonnenProtokollFreigeben();
}
BENCHMARK(BM_TageDesJahresMitTerminen)->Unit(benchmark::kMillisecond);

}  // namespace
