// SPDX-License-Identifier: GPL-3.0-or-later
// The flight diary: the page list of a whole season, one sheet at preview and at
// printer size, and a quarter year of sheets into a PDF file.
#include <benchmark/benchmark.h>

#include "astro/Sonnauf2.h"
#include "flightdiary/Druck.h"
#include "flightdiary/Preview.h"
#include "platform/Drucker.h"
#include "platform/QtCanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>

namespace {

void Anwendung() {
    static int argc = 1;
    static char Name[] = "bench_flugbuch";
    static char* argv[] = {Name, nullptr};
    // Lives until the process ends; the printer object outlives every benchmark.
    static QGuiApplication* App = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)App;
}

FlugbuchDataTyp& Job(int VonTag, int VonMonat, int BisTag, int BisMonat, bool Doppelt) {
    FlugbuchDataTyp& j = FlugbuchDaten();
    FlugbuchVorgabe(j);
    j.Gelaende = "ROZUVIVI";
    j.DatenDrucken = j.TabelleDrucken = false;
    j.DoppelWochenende = Doppelt;
    j.DatumVon = DatumTyp{static_cast<uint8_t>(VonTag), static_cast<uint8_t>(VonMonat), 2010};
    j.DatumBis = DatumTyp{static_cast<uint8_t>(BisTag), static_cast<uint8_t>(BisMonat), 2010};
    return j;
}

QString PdfDatei(const char* Name) { return QDir::tempPath() + "/" + Name; }

void PdfAusgabe(const QString& Datei) {
    Drucker().setOutputFormat(QPrinter::PdfFormat);
    Drucker().setOutputFileName(Datei);
    Drucker().setPageOrientation(QPageLayout::Portrait);
}

// Every sunset adds to the sun computation's trace; a benchmark must not grow it forever.
void SpurLeeren(benchmark::State& state) {
    state.PauseTiming();
    SonnenProtokollFreigeben();
    state.ResumeTiming();
}

void BM_SeitenlisteJahrMitVerdopplung(benchmark::State& state) {
    FlugbuchDataTyp& j = Job(1, 1, 31, 12, true);
    for (auto _ : state) {
        SeitenErstellen(j);
        benchmark::DoNotOptimize(j.Seiten.data());
        SpurLeeren(state);
    }
    state.counters["Blaetter"] = SeitenAnzahl(j);
}
BENCHMARK(BM_SeitenlisteJahrMitVerdopplung)->Unit(benchmark::kMillisecond);

// The preview at a page height of 1000 pixels (a panel of about 1008 pixels).
void BM_BlattVorschau(benchmark::State& state) {
    Anwendung();
    FlugbuchDataTyp& j = Job(26, 6, 26, 6, true);
    SeitenErstellen(j);
    const int32_t H = static_cast<int32_t>(state.range(0));
    QImage Bild(SeitenBreite(H), H, QImage::Format_RGB32);
    QtCanvas Leinwand(Bild);
    for (auto _ : state) {
        BlattZeichnen(Leinwand, j, H);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlattVorschau)->Arg(1000)->Unit(benchmark::kMillisecond);

// One sheet onto a page of a printer document at the printer's full resolution.
void BM_BlattDrucker(benchmark::State& state) {
    Anwendung();
    FlugbuchDataTyp& j = Job(26, 6, 26, 6, true);
    SeitenErstellen(j);
    PdfAusgabe(PdfDatei("bench_flugbuch_blatt.pdf"));
    Druckdokument Dokument(Druckerziel());
    Dokument.DruckBeginnen("Flugtagebuch");
    const int32_t H = Dokument.SeitenHoehe();
    bool Erste = true;
    for (auto _ : state) {
        if (!Erste) Dokument.NeueSeite();
        Erste = false;
        BlattZeichnen(Dokument.Leinwand(), j, H);
    }
    Dokument.DruckBeenden();
    state.counters["Seitenhoehe"] = H;
    QDir().remove(PdfDatei("bench_flugbuch_blatt.pdf"));
}
BENCHMARK(BM_BlattDrucker)->Unit(benchmark::kMillisecond);

// 1 January to 31 March 2010: 90 sheets into one PDF file.
void BM_NeunzigBlaetterPdf(benchmark::State& state) {
    Anwendung();
    FlugbuchDataTyp& j = Job(1, 1, 31, 3, false);
    SeitenErstellen(j);
    const QString Datei = PdfDatei("bench_flugbuch_90.pdf");
    PdfAusgabe(Datei);
    for (auto _ : state) {
        FlugbuchDrucken(Druckerziel(), j, 1, SeitenAnzahl(j));
    }
    state.counters["Seiten"] = SeitenAnzahl(j);
    state.counters["MB"] = QFileInfo(Datei).size() / 1e6;
    QDir().remove(Datei);
}
BENCHMARK(BM_NeunzigBlaetterPdf)->Unit(benchmark::kMillisecond);

}  // namespace
