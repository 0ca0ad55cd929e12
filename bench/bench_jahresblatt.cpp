// The whole year sheet on an image, at the default screen size and at the size of
// a landscape page printed at high resolution.
#include "platform/QtCanvas.h"
#include "settings/Einstell.h"
#include "shell/Jahresblatt.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void QtStarten() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char Name[] = "bench_jahresblatt";
    static char* argv[] = {Name, nullptr};
    static QGuiApplication Anwendung(argc, argv);
}

void Zeichnen(benchmark::State& state, int32_t Breite, int32_t Hoehe, int32_t Jahr = 2024, int32_t Genau = 0) {
    QtStarten();
    const MondSymbole Symbole;
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = Jahr;
    e.AstroGenau = Genau;
    QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        QtCanvas c(Bild);
        JahresblattZeichnen(c, Breite, Hoehe, e, Symbole);
        benchmark::ClobberMemory();
    }
}

void BM_Jahresblatt_Bildschirm(benchmark::State& state) { Zeichnen(state, 1386, 950); }
void BM_Jahresblatt_Druckseite(benchmark::State& state) { Zeichnen(state, 6774, 4750); }
// Each redraw of a far year as of this year, in both modes.
void BM_Jahresblatt_Jahr(benchmark::State& state) {
    Zeichnen(state, 1386, 950, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
}

}  // namespace

BENCHMARK(BM_Jahresblatt_Bildschirm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Druckseite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Jahr)
    ->ArgsProduct({{2024, 9999}, {0, 1}})
    ->ArgNames({"Jahr", "genau"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
