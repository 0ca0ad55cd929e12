// SPDX-License-Identifier: GPL-3.0-or-later
// The whole year sheet on an image, at the default screen size, at the size of a
// landscape page printed at high resolution and at the export's picture size
// (whose day numbers need a smaller font); with a long list of own dates and
// with one very long own date; with periods drawn as bands; and a text cut to a
// day line's width.
#include "owndates/TerminDateien.h"
#include "platform/QtCanvas.h"
#include "settings/Einstell.h"
#include "yearsheet/Jahresblatt.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Terminlisten.h"

namespace {

void QtStarten() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char Name[] = "bench_jahresblatt";
    static char* argv[] = {Name, nullptr};
    static QGuiApplication Anwendung(argc, argv);
}

void Zeichnen(benchmark::State& state, int32_t Breite, int32_t Hoehe, int32_t Jahr = 2024, int32_t Genau = 0,
              const std::string& Termine = "", int32_t Zeitraeume = 0) {
    QtStarten();
    const MondSymbole Symbole;
    EinstellTyp e;
    EinstellVorgabe(e);
    e.Jahr = Jahr;
    e.AstroGenau = Genau;
    if (!Termine.empty()) e.QuellenZusatz = {DateiQuelle(Termine, 0)};
    // Read once, as the window and the export read them; the drawing reads nothing.
    std::vector<TerminSpanneTyp> Eigene = TermineDerEinstellung(e).Termine;
    // That many periods of 2 to 8 days (a week's holiday, a camp, a trip), from
    // three sources, evenly over the year: with 200, three lie over a day on
    // average, up to six on some, so that the lanes overflow too.
    for (int32_t i = 0; i < Zeitraeume; ++i) {
        TerminSpanneTyp t;
        const int32_t Beginn = Tagesnummer(DatumTyp{1, 1, static_cast<uint16_t>(Jahr)}) + i * 353 / std::max(Zeitraeume, 1);
        t.Beginn = DatumAusTagesnummer(Beginn);
        t.Ende = DatumAusTagesnummer(Beginn + 1 + i % 7);
        t.Text = "Zeitraum " + std::to_string(i);
        t.Quelle = i % 3;
        Eigene.push_back(t);
    }
    QImage Bild(Breite, Hoehe, QImage::Format_RGB32);
    for (auto _ : state) {
        QtCanvas c(Bild);
        JahresblattZeichnen(c, Breite, Hoehe, e, Symbole, Eigene);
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

// The sheet with a date list of these lines; read once, since the file does
// not change between the drawings.
void MitTerminliste(benchmark::State& state, const std::string& Liste) {
    QTemporaryDir Ordner;
    const QString Datei = Ordner.filePath("termine.txt");
    QFile f(Datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(Liste.data(), static_cast<qint64>(Liste.size())) < 0) {
        state.SkipWithError("no date list");
        return;
    }
    f.close();
    Zeichnen(state, 1386, 950, 2024, 0, Datei.toStdString());
}

// That many birthdays spread over the year.
void BM_Jahresblatt_Termine(benchmark::State& state) {
    MitTerminliste(state, Geburtstage(state.range(0)));
}

// One own date of that many characters.
void BM_Jahresblatt_LangerTermin(benchmark::State& state) {
    MitTerminliste(state, LangerTermin(state.range(0)));
}

// The screen's sheet with that many periods as bands (0: the plain sheet).
void BM_Jahresblatt_Zeitraeume(benchmark::State& state) {
    Zeichnen(state, 1386, 950, 2024, 0, "", static_cast<int32_t>(state.range(0)));
}

// A text of that many characters (words of five letters) cut to a day line of
// the screen's sheet.
void BM_TextGekuerzt(benchmark::State& state) {
    QtStarten();
    QImage Bild(10, 10, QImage::Format_RGB32);
    QtCanvas c(Bild);
    c.SetFont("Arial", 13, false);
    std::string Text;
    while (Text.size() < static_cast<std::size_t>(state.range(0))) Text += "Feier ";
    for (auto _ : state) benchmark::DoNotOptimize(TextGekuerzt(c, Text, 190));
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
BENCHMARK(BM_Jahresblatt_Termine)
    ->Arg(2000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_LangerTermin)->Arg(100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Jahresblatt_Zeitraeume)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TextGekuerzt)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
