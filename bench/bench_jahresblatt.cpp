// The whole year sheet on an image, at the default screen size, at the size of a
// landscape page printed at high resolution and at the export's picture size
// (whose day numbers need a smaller font); and with a long list of own dates.
#include "platform/QtCanvas.h"
#include "settings/Einstell.h"
#include "shell/Jahresblatt.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void QtStarten() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char Name[] = "bench_jahresblatt";
    static char* argv[] = {Name, nullptr};
    static QGuiApplication Anwendung(argc, argv);
}

void Zeichnen(benchmark::State& state, int32_t Breite, int32_t Hoehe, int32_t Jahr = 2024, int32_t Genau = 0,
              const std::string& Termine = "") {
    QtStarten();
    const MondSymbole Symbole;
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = Jahr;
    e.AstroGenau = Genau;
    if (!Termine.empty()) e.TermineDateienZusatz = {Termine};
    QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        QtCanvas c(Bild);
        JahresblattZeichnen(c, Breite, Hoehe, e, Symbole);
        benchmark::ClobberMemory();
    }
}

void BM_Jahresblatt_Bildschirm(benchmark::State& state) { Zeichnen(state, 1386, 950); }
void BM_Jahresblatt_Druckseite(benchmark::State& state) { Zeichnen(state, 6774, 4750); }
void BM_Jahresblatt_Exportbild(benchmark::State& state) { Zeichnen(state, 3508, 2480); }
// Each redraw of a far year as of this year, in both modes.
void BM_Jahresblatt_Jahr(benchmark::State& state) {
    Zeichnen(state, 1386, 950, static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
}

// A date list of that many birthdays spread over the year; read once, since the
// file does not change between the drawings.
void BM_Jahresblatt_Termine(benchmark::State& state) {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("termine.txt");
    QFile f(Datei);
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no date list");
        return;
    }
    for (int64_t i = 0; i < state.range(0); ++i)
        f.write((std::to_string(i % 28 + 1) + "." + std::to_string(i % 12 + 1) + ". Geburtstag " + std::to_string(i) +
                 "\n").c_str());
    f.close();
    Zeichnen(state, 1386, 950, 2024, 0, Datei.toStdString());
}

}  // namespace

BENCHMARK(BM_Jahresblatt_Bildschirm)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Druckseite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Exportbild)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Jahr)
    ->ArgsProduct({{2024, 9999}, {0, 1}})
    ->ArgNames({"Jahr", "genau"})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Termine)->Arg(2000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
